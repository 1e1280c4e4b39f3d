#pragma once

#include "views/input_line.h"

// A text field of a record form that may not be left empty. A text of
// blanks counts as filled in.
class TRequiredInputLine : public TInputLine {
public:
    TRequiredInputLine(const TRect& bounds, int maxLen);
    // Reads exactly what a plain input line stores (stream type 10060).
    explicit TRequiredInputLine(TStream& stream) : TInputLine(stream) {}

    // Refuses an empty text for every command but cmValid and cmCancel:
    // the line takes the focus and says so.
    bool Valid(uint16_t command) override;
    // Whether the text would pass Valid, without a word to the user.
    bool HoldsValidInput() const { return !Data.empty(); }

    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;
};
