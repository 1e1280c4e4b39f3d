#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "streams/streamable.h"

// Validator states (TValidator::Status).
enum : uint16_t {
    vsOk = 0,      // ready for use
    vsSyntax = 1,  // built from a description it could not understand
};

// Validator options (TValidator::Options).
enum : uint16_t {
    voFill = 0x0001,      // a picture fills in the literal characters it expects
    voTransfer = 0x0002,  // the validator moves the line's data itself (Transfer)
    voOnAppend = 0x0004,  // the input is checked only while typing at its end
    voReserved = 0x00F8,
};

// What Transfer is asked to do.
enum class TVTransfer { vtDataSize, vtSetData, vtGetData };

// Checks the text of an input line: while it is typed (IsValidInput, which
// may also complete or correct it) and when the line is left or its dialog
// closes (Valid). A validator that transfers (voTransfer) gives the line a
// data record of its own in place of the text. On a stream a validator
// stores its Options word; each kind adds its own description.
class TValidator : public TStreamable {
public:
    TValidator() = default;
    TValidator(const TValidator&) = delete;
    TValidator& operator=(const TValidator&) = delete;

    uint16_t Status = vsOk;
    uint16_t Options = 0;

    // Tells the user that a text was refused; this one says nothing.
    virtual void Error();
    // Whether a text being typed can still become valid. It may change
    // text (fill in or correct characters) unless suppressFill is true.
    virtual bool IsValidInput(std::string& text, bool suppressFill);
    // Whether text is acceptable as it stands.
    virtual bool IsValid(const std::string& text);
    // Moves the line's data to or from rec and returns its size in bytes,
    // or 0 when the line keeps its own text record (the default).
    virtual size_t Transfer(std::string& text, void* rec, TVTransfer flag);
    // IsValid, with Error when text is refused.
    bool Valid(const std::string& text);

    // Writes Options.
    void Store(TStream& stream) const override;

protected:
    // Reads what Store writes; false when the stream is not in order.
    bool LoadFields(TStream& stream);
};
