#pragma once

#include <cstdint>

#include "views/input_line.h"

// A field of a record form that holds a whole number between Min and Max:
// text on the screen, a 32-bit signed little-endian integer in the record.
class TNumberInputLine : public TInputLine {
public:
    TNumberInputLine(const TRect& bounds, int maxLen, int32_t min, int32_t max);
    // Reads a plain input line, then Min and Max (stream type 10061).
    explicit TNumberInputLine(TStream& stream);

    int32_t Min;
    int32_t Max;

    size_t DataSize() override { return 4; }
    // Stores the text's value, 0 when the text is not a number.
    void GetData(void* rec) override;
    // Shows the record's number and selects it, so typing replaces it.
    void SetData(const void* rec) override;
    // For every command but cmValid and cmCancel: an empty text becomes
    // "0"; a text that is not a number between Min and Max is refused with
    // a message and selected.
    bool Valid(uint16_t command) override;
    // Whether the text would pass Valid, without a word to the user.
    bool HoldsValidInput() const;

    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;
};
