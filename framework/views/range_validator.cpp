/*
 * Validates decimal input against a range from Min to Max and moves the number between text and a
 * data record. The filter base class limits the characters, with the set built by RangeChars;
 * ParseDecimal then turns the whole text into a number for IsValid and Transfer.
 */
#include "views/range_validator.h"

#include <memory>
#include <string>

#include "streams/stream.h"
#include "views/message_box.h"

const TStreamRec TRangeValidator::Registration = {82, "TRangeValidator", &TRangeValidator::Load,
                                                  &typeid(TRangeValidator)};

namespace {
TCharSet RangeChars(int32_t min) {
    TCharSet set = CharRange('0', '9') | CharSetOf("+");
    // A minus sign is let in only when the range reaches below zero.
    if (min < 0) set.set('-');
    return set;
}
}  // namespace

// Takes one optional sign and then digits only; empty text or a lone sign gives no value.
std::optional<int32_t> ParseDecimal(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // One more than INT32_MAX passes here so that "-2147483648" parses; without the minus sign
        // the check after the loop turns it down. Leaving early also keeps value from overflowing
        // on long input.
        if (value > int64_t{INT32_MAX} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

TRangeValidator::TRangeValidator(int32_t aMin, int32_t aMax)
    : TFilterValidator(RangeChars(aMin)), Min(aMin), Max(aMax) {}

void TRangeValidator::Error() {
    std::string text = "Value not in the range " + std::to_string(Min) + " to " + std::to_string(Max);
    MessageBox(text, mfError | mfOKButton);
}

bool TRangeValidator::IsValid(const std::string& text) {
    if (!TFilterValidator::IsValid(text)) return false;
    std::optional<int32_t> value = ParseDecimal(text);
    return value && *value >= Min && *value <= Max;
}

// Returns the record size, or 0 when voTransfer is off. For vtDataSize rec is not touched.
size_t TRangeValidator::Transfer(std::string& text, void* rec, TVTransfer flag) {
    if (!(Options & voTransfer)) return 0;
    // The record holds the value as a little-endian Longint.
    auto* bytes = static_cast<uint8_t*>(rec);
    int32_t value = 0;
    switch (flag) {
        case TVTransfer::vtDataSize: break;
        case TVTransfer::vtGetData:
            // Text that does not parse is stored as 0. The value 258 is written as the bytes 2, 1,
            // 0, 0.
            value = ParseDecimal(text).value_or(0);
            for (int i = 0; i < 4; ++i) bytes[i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
            break;
        case TVTransfer::vtSetData:
            value =
                static_cast<int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24);
            text = std::to_string(value);
            break;
    }
    return sizeof(int32_t);
}

void TRangeValidator::Store(TStream& stream) const {
    TFilterValidator::Store(stream);
    stream.WriteLongint(Min);
    stream.WriteLongint(Max);
}

TStreamable* TRangeValidator::Load(TStream& stream) {
    auto validator = std::make_unique<TRangeValidator>(0, 0);
    if (!validator->LoadFields(stream)) return nullptr;
    // The reads must keep the order in which Store writes. On failure the unique_ptr frees the
    // object; on success the caller takes ownership.
    validator->Min = stream.ReadLongint();
    validator->Max = stream.ReadLongint();
    if (stream.Status != stOk) return nullptr;
    return validator.release();
}
