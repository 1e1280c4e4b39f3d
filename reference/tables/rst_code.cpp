/*
 * Lays out a fixed table on RST reports as lines of text for a reference page. The explanation
 * comes first, then a heading, a rule and the rows, all set to matching widths so that the bars
 * meet the crossings. The text stays UTF-8 until the layout is done, because the padding is
 * counted in UTF-8 characters, and is converted to code page 850 last.
 */
#include "reference/tables/rst_code.h"

#include <string>

namespace {

constexpr std::string_view kExplanation[] = {
    "The RST-code is used for the standardised transmission of your reception",
    "conditions. Here R stands for Readability, S for Signal Strength and",
    "T stands for Tone.",
    "",
};

// clang-format off
constexpr std::string_view kHeading[] = {"R  Readability", "S  Signal Strength", "T  Tone"};

// The rows below the rule; the empty cells keep their column blank.
constexpr std::string_view kRows[][3] = {
    {"R1 not readable",       "S1 almost no signal",     "T1 extremely rough"},
    {"R2 partly readable",    "S2 very low signal",      "   AC tone"},
    {"R3 readable with some", "S3 low signal",           "T2 very rough and"},
    {"   difficulties",       "S4 normal signal",        "   sounding AC tone"},
    {"R4 readable without",   "S5 satisfying signal",    "T3 rough AC tone,"},
    {"   difficulties",       "S6 well readable signal", "   light sounding"},
    {"R5 readable clearly",   "S7 good clean signal",    "T4 light rough AC tone"},
    {"",                      "S8 strong signal",        "   middle sounding"},
    {"",                      "S9 very strong signal",   "T5 modulated AC tone"},
    {"",                      "",                        "T6 modulated tone with"},
    {"",                      "",                        "   little quaver"},
    {"",                      "",                        "T7 unconstant DC tone"},
    {"",                      "",                        "T8 filtered DC tone"},
    {"",                      "",                        "T9 clear DC tone"},
    {"",                      "",                        ""},
};
// clang-format on

constexpr TColumn kColumns[] = {{23, TAlign::Left, 2}, {25, TAlign::Left, 1}, {0, TAlign::Left, 1}};
constexpr TGridFrame kFrame{"", "│", ""};
// The last width of kColumns is 0 and would give no rule there, so the widths stand here on their
// own. The last 23 is the indent of 1 plus the 22 characters of "T4 light rough AC tone"; the
// first two must equal those in kColumns.
constexpr int kRule[] = {23, 25, 23};

}  // namespace

TTableLines RstLines() {
    TTableLines lines(std::begin(kExplanation), std::end(kExplanation));
    lines.push_back(GridRow(kColumns, kHeading, kFrame));
    lines.push_back(GridRule(kRule, {"", "┼", ""}));
    for (const auto& row : kRows) lines.push_back(GridRow(kColumns, row, kFrame));
    return FillReferenceLines(Cp850Lines(lines));
}
