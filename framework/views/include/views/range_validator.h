#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "views/filter_validator.h"

// Accepts a whole number from Min to Max (stream type 82). While it is typed
// only digits and signs pass, and no minus sign when Min is not negative.
// With voTransfer the line's data record is the value as a 32-bit integer.
// On a stream: the filter validator's data, then Min and Max as Longints.
class TRangeValidator : public TFilterValidator {
public:
    TRangeValidator(int32_t aMin, int32_t aMax);

    int32_t Min;
    int32_t Max;

    // "Value not in the range Min to Max".
    void Error() override;
    bool IsValid(const std::string& text) override;
    size_t Transfer(std::string& text, void* rec, TVTransfer flag) override;

    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    // Reads a TRangeValidator written by Store; nullptr when it is damaged.
    static TStreamable* Load(TStream& stream);

    static const TStreamRec Registration;
};

// The value of a decimal text with an optional sign, or nothing when the
// text is not one or lies outside the 32-bit range.
std::optional<int32_t> ParseDecimal(std::string_view text);
