/*
 * Accepts text only if each character is in a set of allowed characters. The same test serves
 * input while it is typed and the finished text, and an empty text passes both. On a stream the
 * set is a fixed block of 32 bytes, one bit per character, after the fields of the base class.
 */
#include "views/filter_validator.h"

#include <array>
#include <memory>

#include "streams/stream.h"
#include "views/message_box.h"

const TStreamRec TFilterValidator::Registration = {81, "TFilterValidator", &TFilterValidator::Load,
                                                   &typeid(TFilterValidator)};

TCharSet CharSetOf(std::string_view chars) {
    TCharSet set;
    // The cast keeps characters from 0x80 up from becoming negative indexes where char is signed.
    for (char c : chars) set.set(static_cast<unsigned char>(c));
    return set;
}

TCharSet CharRange(unsigned char first, unsigned char last) {
    TCharSet set;
    // The counter is wider than a char: with last = 255 an unsigned char would wrap to 0 and never
    // end the loop.
    for (unsigned c = first; c <= last; ++c) set.set(c);
    return set;
}

TFilterValidator::TFilterValidator(const TCharSet& validChars) : ValidChars(validChars) {}

void TFilterValidator::Error() { MessageBox("Invalid character in input", mfError | mfOKButton); }

bool TFilterValidator::AllValid(std::string_view text) const {
    for (char c : text)
        if (!ValidChars.test(static_cast<unsigned char>(c))) return false;
    return true;
}

bool TFilterValidator::IsValidInput(std::string& text, bool) { return AllValid(text); }

bool TFilterValidator::IsValid(const std::string& text) { return AllValid(text); }

void TFilterValidator::Store(TStream& stream) const {
    TValidator::Store(stream);
    std::array<uint8_t, 32> bytes{};
    // 'A' is 65, so it is bit 1 of byte 8.
    for (size_t c = 0; c < 256; ++c)
        if (ValidChars.test(c)) bytes[c / 8] |= static_cast<uint8_t>(1u << (c % 8));
    stream.Write(bytes.data(), bytes.size());
}

bool TFilterValidator::LoadFields(TStream& stream) {
    if (!TValidator::LoadFields(stream)) return false;
    std::array<uint8_t, 32> bytes{};
    stream.Read(bytes.data(), bytes.size());
    ValidChars.reset();
    for (size_t c = 0; c < 256; ++c)
        if (bytes[c / 8] & (1u << (c % 8))) ValidChars.set(c);
    return stream.Status == stOk;
}

TStreamable* TFilterValidator::Load(TStream& stream) {
    // Held by a unique_ptr so that a failed load frees it; on success the caller owns it.
    auto validator = std::make_unique<TFilterValidator>(TCharSet());
    if (!validator->LoadFields(stream)) return nullptr;
    return validator.release();
}
