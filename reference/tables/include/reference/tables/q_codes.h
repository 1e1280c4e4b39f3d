#pragma once

#include <array>
#include <span>
#include <string_view>

#include "reference/tables/table_layout.h"

// One Q-code with its meaning sent as an answer and sent as a question, each
// over up to three lines; unused lines are empty.
struct TQCode {
    std::string_view Code;
    std::array<std::string_view, 3> Answer;
    std::array<std::string_view, 3> Question;
};

// The heading cells of the three columns, with their leading blanks.
struct TQCodeHeadings {
    std::string_view Code;
    std::string_view Answer;
    std::string_view Question;
};

// The Q-codes of the on-screen table, in line order.
std::span<const TQCode> QCodes();

// The codes laid out: heading, rule, eighteen rows (each code over as many
// rows as its longer meaning, blank rows after the last), closing rule; in
// code page 850.
TTableLines QCodesLayout(const TQCodeHeadings& headings, std::span<const TQCode> codes);

// The 21 lines of the Q-codes window, in code page 850.
TTableLines QCodesLines();
