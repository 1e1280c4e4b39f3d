/*
 * Builds a boxed table of the SINPO ratings below a short explanation, as lines in code page 850.
 * The widths in kColumns serve both the rows and the rules, so a change there moves bars and
 * crossings together.
 */
#include "reference/tables/sinpo_code.h"

#include <string>

namespace {

constexpr std::string_view kExplanation[] = {
    " The SINPO-Code is an internationally used key for giving a quick and",
    " standardised reception report.",
    " S stands for Signal Strength, I for Interference, N for Noise, P stands",
    " for Propagation and O for the Overall Merit of the reception.",
    " ",
    " Usage: Just write \"SINPO xxxxx\"; xxxxx stands for your valuation which",
    " should be given by the following criteria:",
    "",
};

// clang-format off
constexpr std::string_view kGrid[][6] = {
    {"",                 "    5",      "    4",     "    3",     "    2",     "    1"},
    {" S Signal",        " excellent", "   good",   "   fair",   "   poor",   "  v.poor"},
    {" I Interference",  "   nil",     "  slight",  " moderate", "  severe",  "  extreme"},
    {" N Noise",         "   nil",     "  slight",  " moderate", "  severe",  "  extreme"},
    {" P Propagation",   "   nil",     "  slight",  " moderate", "  severe",  "  extreme"},
    {" O Overall merit", " excellent", "   good",   "   fair",   "   poor",   " unusable"},
};
// clang-format on

constexpr TColumn kColumns[] = {{16}, {10}, {10}, {10}, {10}, {10}};

}  // namespace

TTableLines SinpoLines() {
    TTableLines lines(std::begin(kExplanation), std::end(kExplanation));
    // The grid stands one blank in from the left, like the explanation.
    const std::vector<int> widths = ColumnWidths(kColumns);
    // The leading blank is part of the frame and not of any width: 2 + 16 + 5 * 11 + 1 gives a
    // line of 74 columns.
    lines.push_back(GridRule(widths, {" ┌", "┬", "┐"}));
    for (const auto& row : kGrid) {
        // Comparing addresses works only while row is a reference into kGrid. The first row is
        // left out because the top edge already stands above it, so six rows get five inner rules.
        if (&row != &kGrid[0]) lines.push_back(GridRule(widths, {" ├", "┼", "┤"}));
        lines.push_back(GridRow(kColumns, row, {" │", "│", "│"}));
    }
    lines.push_back(GridRule(widths, {" └", "┴", "┘"}));
    return FillReferenceLines(Cp850Lines(lines));
}
