/*
 * Judges text by Lookup, which here accepts every string.
 */
#include "views/lookup_validator.h"

bool TLookupValidator::IsValid(const std::string& text) { return Lookup(text); }

bool TLookupValidator::Lookup(const std::string&) { return true; }
