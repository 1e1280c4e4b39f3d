#pragma once

#include "views/validator.h"

// A validator that accepts the texts its Lookup finds. This one finds every
// text; a derived class says where it looks.
class TLookupValidator : public TValidator {
public:
    bool IsValid(const std::string& text) override;
    virtual bool Lookup(const std::string& text);
};
