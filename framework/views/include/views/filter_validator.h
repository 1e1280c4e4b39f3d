#pragma once

#include <bitset>
#include <string_view>

#include "views/validator.h"

// The characters a filter validator lets through, one bit per byte value.
using TCharSet = std::bitset<256>;

// The set of the given characters.
TCharSet CharSetOf(std::string_view chars);
// The set of the characters from first to last.
TCharSet CharRange(unsigned char first, unsigned char last);

// Accepts a text whose characters all belong to ValidChars (stream type 81).
// On a stream the set follows the validator's Options as 32 bytes: bit
// c mod 8 of byte c div 8 stands for the character c.
class TFilterValidator : public TValidator {
public:
    explicit TFilterValidator(const TCharSet& validChars);

    TCharSet ValidChars;

    // "Invalid character in input".
    void Error() override;
    bool IsValidInput(std::string& text, bool suppressFill) override;
    bool IsValid(const std::string& text) override;

    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    // Reads a TFilterValidator written by Store; nullptr when it is damaged.
    static TStreamable* Load(TStream& stream);

    static const TStreamRec Registration;

protected:
    bool LoadFields(TStream& stream);
    // Whether every character of text is in ValidChars.
    bool AllValid(std::string_view text) const;
};
