/*
 * A base validator that accepts everything; Valid joins the check in IsValid with the report in
 * Error, which runs only on failure.
 */
#include "views/validator.h"

#include "streams/stream.h"

void TValidator::Error() {}

bool TValidator::IsValidInput(std::string&, bool) { return true; }

bool TValidator::IsValid(const std::string&) { return true; }

size_t TValidator::Transfer(std::string&, void*, TVTransfer) { return 0; }

bool TValidator::Valid(const std::string& text) {
    if (IsValid(text)) return true;
    Error();
    return false;
}

void TValidator::Store(TStream& stream) const { stream.WriteWord(Options); }

// False when the stream has failed.
bool TValidator::LoadFields(TStream& stream) {
    Options = stream.ReadWord();
    return stream.Status == stOk;
}
