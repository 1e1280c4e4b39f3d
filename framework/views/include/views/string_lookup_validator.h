#pragma once

#include <memory>

#include "streams/string_collection.h"
#include "views/lookup_validator.h"

// Accepts exactly the texts of a string collection it owns (stream type 83);
// without a collection it accepts nothing. On a stream: the validator's
// Options, then the collection with Put (0 for none).
class TStringLookupValidator : public TLookupValidator {
public:
    explicit TStringLookupValidator(std::unique_ptr<TStringCollection> strings);

    std::unique_ptr<TStringCollection> Strings;

    // "Input not in valid-list".
    void Error() override;
    bool Lookup(const std::string& text) override;
    // Replaces the list of texts.
    void NewStringList(std::unique_ptr<TStringCollection> strings);

    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    // Reads a TStringLookupValidator written by Store; nullptr when it is
    // damaged or its list is not a string collection.
    static TStreamable* Load(TStream& stream);

    static const TStreamRec Registration;
};
