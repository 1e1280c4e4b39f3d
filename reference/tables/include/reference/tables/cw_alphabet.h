#pragma once

#include <span>
#include <string>
#include <string_view>

#include "reference/tables/table_layout.h"

// One character of the Morse code: the signal as dots and dashes (".-").
struct TMorseSign {
    std::string_view Character;
    std::string_view Signal;
};

// The 46 characters of the CW alphabet window in table order, column by
// column; "!", "@", "#", "$" and "=" carry the procedure signals AS, AR, KN,
// SK and KA.
std::span<const TMorseSign> CwAlphabetSigns();

// A signal spoken: "DIT" for each dot and "DAH" for each dash, separated by
// single blanks.
std::string CwSpokenCode(std::string_view signal);

// The 21 lines of the CW alphabet window: the code in three columns and the
// legend of the procedure signals, in code page 850.
TTableLines CwAlphabetLines();
