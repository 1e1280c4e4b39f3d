/*
 * Turns a constant table of metre bands into the rows of a text grid. DxScheduleLines hands the
 * fixed texts and seasons to DxScheduleLayout, which assembles the rows in UTF-8 with the shared
 * grid helpers and converts the finished grid to code page 850. The row count follows from the
 * data: three rows on top, 5 + 5 + 6 for the seasons, the closing rule and one lone blank make 21.
 */
#include "reference/tables/dx_schedule.h"

#include <string>
#include <vector>

namespace {

// clang-format off
constexpr TDxSeason kSeasons[] = {
    //  Europe N-Amer S-Amer Africa S-Asia E-Asia Austr
    {{"Summer:", ""}, {{
        {41,    31,    31,    19,    16,    19,    25},   // morning
        {31,    25,    19,    16,    16,    19,    16},   // daytime
        {41,    25,    16,    19,    19,    19,    16},   // night
    }}},
    {{"Winter:", ""}, {{
        {31,    49,    31,    16,    13,    19,    13},
        {25,    13,    11,    13,    25,    41,    16},
        {49,    31,    31,    41,    41,    49,    25},
    }}},
    {{"Spring /", "fall time:"}, {{
        {41,    31,    31,    19,    19,    19,    16},
        {25,    16,    13,    16,    16,    25,    16},
        {41,    25,    25,    25,    25,    31,    25},
    }}},
};

// The columns have no indent, so the leading blanks in these texts are what keeps them off the
// line to their left.
constexpr TDxScheduleTexts kTexts{
    {"   Season", " Europe", " N-Amer", " S-Amer", " Africa", " S-Asia", " E-Asia", " Austr"},
    {"  morning", "  daytime", "  night"},
};
// clang-format on

// Every column, the last included, is followed by its vertical line.
constexpr TColumn kColumns[] = {{11}, {8}, {8}, {8}, {8}, {9}, {9}, {7}};
constexpr TGridFrame kFrame{"", "│", "│"};

// The rules run one character past the last vertical line.
std::string Rule(std::string_view cross) { return GridRule(ColumnWidths(kColumns), {"", cross, cross}) + "─"; }

std::string BandCell(int metres) { return "  " + std::to_string(metres) + " m"; }

}  // namespace

std::span<const TDxSeason> DxScheduleSeasons() { return kSeasons; }

TTableLines DxScheduleLayout(const TDxScheduleTexts& texts, std::span<const TDxSeason> seasons) {
    TTableLines lines;
    lines.push_back(GridRow(kColumns, texts.Headings, kFrame));
    lines.push_back(Rule("┼"));
    const std::string blankRow = GridRow(kColumns, {}, kFrame);
    lines.push_back(blankRow);
    for (const TDxSeason& season : seasons) {
        for (std::string_view label : season.Labels) {
            if (label.empty()) continue;
            // A label fills the season column alone; GridRow blanks the seven missing cells, so
            // the verticals still run through the row.
            const std::string_view cells[] = {label};
            lines.push_back(GridRow(kColumns, cells, kFrame));
        }
        for (int time = 0; time < DxTimeOfDayCount; ++time) {
            std::array<std::string, 1 + DxRegionCount> cellTexts;
            cellTexts[0] = texts.TimesOfDay[time];
            for (int region = 0; region < DxRegionCount; ++region) {
                cellTexts[region + 1] = BandCell(season.Bands[time][region]);
            }
            // The views point into cellTexts, so they are taken only once its strings are final;
            // changing a string afterwards could leave its view dangling.
            const std::vector<std::string_view> cells(cellTexts.begin(), cellTexts.end());
            lines.push_back(GridRow(kColumns, cells, kFrame));
        }
        lines.push_back(blankRow);
    }
    lines.push_back(Rule("┴"));
    // Conversion comes last because the grid helpers measure their text as UTF-8.
    return Cp850Lines(lines);
}

TTableLines DxScheduleLines() {
    TTableLines lines = DxScheduleLayout(kTexts, kSeasons);
    // The window writes a lone blank under the closing rule.
    lines.push_back(" ");
    return FillReferenceLines(lines);
}
