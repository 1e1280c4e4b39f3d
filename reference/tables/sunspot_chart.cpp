#include "reference/tables/sunspot_chart.h"

#include <string>
#include <vector>

namespace {

// clang-format off
constexpr int kHeights[] = {
    4,  3,  2,  2,  1,  1,  1,  2,  4,  6,     // positions  5-14
    8, 10,  7,  3,  1,  1,  2,  5,  8,  6,     // positions 15-24
    2,  1,  3,  5,  7, 11,  9,  6,  3,  1,     // positions 25-34
    1,  6, 13, 16, 14,  7,  5,  2,  1,  3,     // positions 35-44
    6, 14, 17, 11,  8,  3,  2,  2,  5,  8,     // positions 45-54
   10,  7,  5,  3,  3,  2,  6, 10, 14, 12,     // positions 55-64
    9,  5,  1,  1,  5, 12, 16,  8,  3,  1,     // positions 65-74
};
// clang-format on

constexpr std::string_view kCaption = "    Number of sunspots from 1910 until today ";
constexpr std::string_view kYearAxis = "      1910    1920    1930    1940    1950    1960    1970    1980    1990  ";

constexpr int kTopLine = 1;
constexpr int kZeroLine = 19;
constexpr int kValueAxis = 3;
constexpr int kRightEdge = 75;
constexpr int kLineWidth = 76;

// Every fourth position after the value axis carries a vertical grid line.
bool IsGridColumn(int position) {
    return position > kValueAxis && position < kRightEdge && (position - kValueAxis) % 4 == 0;
}

// The grid character at a position of a chart line, before any bar.
std::string_view GridCharacter(int line, int position) {
    const bool ruled = line % 2 == 1;
    if (!ruled) {
        bool vertical = position == kValueAxis || position == kRightEdge || IsGridColumn(position);
        return vertical ? "│" : " ";
    }
    const bool top = line == kTopLine;
    const bool bottom = line == kZeroLine;
    if (position == kValueAxis) return top ? "┌" : bottom ? "└" : "├";
    if (position == kRightEdge) return top ? "┐" : bottom ? "┘" : "┤";
    if (IsGridColumn(position)) return top ? "┬" : bottom ? "┴" : "┼";
    return "─";
}

// The value label of a chart line: every ruled line counts 20 sunspots less
// than the one above; 180 stands on the top line.
std::string ValueLabel(int line) {
    if (line % 2 == 0) return Blanks(kValueAxis);
    return PadLeft(std::to_string((kZeroLine - line) * 10), kValueAxis);
}

bool BarCovers(int line, int position) {
    int index = position - SunspotFirstBar;
    if (index < 0 || index >= static_cast<int>(std::size(kHeights))) return false;
    // A bar stands on the line just above the zero line and reaches up its height.
    return line >= kZeroLine - kHeights[index] && line < kZeroLine;
}

std::string ChartLine(int line) {
    std::string text = ValueLabel(line);
    for (int position = kValueAxis; position < kLineWidth; ++position) {
        text += BarCovers(line, position) ? "█" : GridCharacter(line, position);
    }
    return text;
}

}  // namespace

std::span<const int> SunspotHeights() { return kHeights; }

TTableLines SunspotChartLayout(std::string_view caption) {
    TTableLines lines{std::string(caption)};
    for (int line = kTopLine; line <= kZeroLine; ++line) lines.push_back(ChartLine(line));
    lines.emplace_back(kYearAxis);
    return Cp850Lines(lines);
}

TTableLines SunspotChartLines() { return FillReferenceLines(SunspotChartLayout(kCaption)); }
