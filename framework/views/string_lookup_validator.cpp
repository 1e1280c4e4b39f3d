/*
 * Accepts only text found in a string collection that the validator owns. Without a collection
 * Lookup rejects everything.
 */
#include "views/string_lookup_validator.h"

#include "streams/stream.h"
#include "views/message_box.h"

const TStreamRec TStringLookupValidator::Registration = {83, "TStringLookupValidator", &TStringLookupValidator::Load,
                                                         &typeid(TStringLookupValidator)};

TStringLookupValidator::TStringLookupValidator(std::unique_ptr<TStringCollection> strings)
    : Strings(std::move(strings)) {}

void TStringLookupValidator::Error() { MessageBox("Input not in valid-list", mfError | mfOKButton); }

bool TStringLookupValidator::Lookup(const std::string& text) {
    if (!Strings) return false;
    int index = 0;
    // Search takes a pointer to a changeable string, so it gets a copy.
    std::string key = text;
    return Strings->Search(&key, index);
}

// The previous collection is destroyed here.
void TStringLookupValidator::NewStringList(std::unique_ptr<TStringCollection> strings) { Strings = std::move(strings); }

void TStringLookupValidator::Store(TStream& stream) const {
    TValidator::Store(stream);
    stream.Put(Strings.get());
}

// Reads in the order Store writes. The unique_ptr frees a half-read validator on failure; on
// success the caller takes ownership.
TStreamable* TStringLookupValidator::Load(TStream& stream) {
    auto validator = std::make_unique<TStringLookupValidator>(nullptr);
    if (!validator->LoadFields(stream)) return nullptr;
    validator->Strings = stream.GetAs<TStringCollection>();
    if (stream.Status != stOk) return nullptr;
    return validator.release();
}
