#pragma once

#include <span>
#include <string_view>

#include "reference/tables/table_layout.h"

// One abbreviation of the QSO and what it means.
struct TQsoAbbreviation {
    std::string_view Abbreviation;
    std::string_view Meaning;
};

// The 36 abbreviations of the on-screen table: the left pair of columns takes
// the first half, the right pair the second.
std::span<const TQsoAbbreviation> QsoAbbreviations();

// The abbreviations laid out in a closed box of two column pairs, top border,
// one line per row, bottom border; in code page 850.
TTableLines QsoAbbreviationsLayout(std::span<const TQsoAbbreviation> abbreviations);

// The 21 lines of the QSO abbreviations window, in code page 850.
TTableLines QsoAbbreviationsLines();
