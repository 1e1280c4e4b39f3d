/*
 * Sets a flat list of abbreviations in a closed box, reading down the left half and then down the
 * right. QsoAbbreviationsLayout works out the row count from the length of the list, picks the
 * entries of each row and converts the box to code page 850. QsoAbbreviationsLines adds a row of
 * blanks below, which brings 18 entry rows and two borders to 21 lines.
 */
#include "reference/tables/qso_abbreviations.h"

#include <string>
#include <vector>

namespace {

// clang-format off
constexpr TQsoAbbreviation kAbbreviations[] = {
    {"abt",    "about"},
    {"ac",     "alternating current (AC)"},
    {"ant",    "antenna"},
    {"bk",     "break-in"},
    {"bpm",    "letters per minute"},
    {"cl",     "close"},
    {"conds",  "conditions"},
    {"cpi",    "copy"},
    {"dk",     "danke (thanks)"},
    {"dr",     "dear"},
    {"excus",  "excuse"},
    {"fb",     "fine biz"},
    {"frd",    "friend"},
    {"hi",     "laugh"},
    {"hw?",    "how is my reception ?"},
    {"inpt",   "input power"},
    {"nil",    "none"},
    {"nw",     "now"},

    {"om",     "old man (HAM profi)"},
    {"output", "output power"},
    {"pse",    "please"},
    {"rig",    "equipment"},
    {"rprt",   "report"},
    {"rpt",    "repeat"},
    {"rx",     "receiver"},
    {"sigs",   "signals"},
    {"sked",   "schedule"},
    {"tnx",    "thanks"},
    {"tx",     "transmitter"},
    {"trx",    "transceiver"},
    {"u",      "you"},
    {"wx",     "weather"},
    {"55",     "good luck"},
    {"73",     "many greetings"},
    {"88",     "love & kisses"},
    {"99",     "buzz off!"},
};
// clang-format on

// An abbreviation is right-aligned in 7 with two blanks after; a meaning
// follows one blank.
constexpr TColumn kAbbreviationColumn{9, TAlign::Right, 0, 2};
// The indent leaves 25 characters for a meaning; the longest at present, "alternating current
// (AC)", takes 24.
constexpr TColumn kMeaningColumn{26, TAlign::Left, 1};
constexpr TColumn kColumns[] = {kAbbreviationColumn, kMeaningColumn, kAbbreviationColumn, kMeaningColumn};

}  // namespace

std::span<const TQsoAbbreviation> QsoAbbreviations() { return kAbbreviations; }

TTableLines QsoAbbreviationsLayout(std::span<const TQsoAbbreviation> abbreviations) {
    const std::vector<int> widths = ColumnWidths(kColumns);
    // Rounds up, so with an odd count the left half gets the extra entry and GridRow blanks the
    // right pair of the last row.
    const size_t rowCount = (abbreviations.size() + 1) / 2;
    TTableLines lines;
    lines.push_back(GridRule(widths, {"┌", "┬", "┐"}));
    for (size_t row = 0; row < rowCount; ++row) {
        std::vector<std::string_view> cells;
        // Steps from the left half to the right: with 36 entries, row 0 takes indexes 0 and 18,
        // "abt" and "om". An empty list gives no rows, so this loop is never entered with a step
        // of 0.
        for (size_t index = row; index < abbreviations.size(); index += rowCount) {
            cells.push_back(abbreviations[index].Abbreviation);
            cells.push_back(abbreviations[index].Meaning);
        }
        lines.push_back(GridRow(kColumns, cells, {"│", "│", "│"}));
    }
    lines.push_back(GridRule(widths, {"└", "┴", "┘"}));
    return Cp850Lines(lines);
}

TTableLines QsoAbbreviationsLines() {
    TTableLines lines = QsoAbbreviationsLayout(kAbbreviations);
    // Blanks the width of the box under its bottom border.
    lines.push_back(Blanks(static_cast<int>(lines.front().size())));
    return FillReferenceLines(lines);
}
