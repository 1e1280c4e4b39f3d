/*
 * Provides the building blocks for text tables: padding, cells, rows, rules and box junctions, and
 * the final conversion of the lines. Widths count characters, not bytes, so the layout has to be
 * finished in UTF-8 before Cp850Lines runs. Nothing here cuts text: a cell that is too long pushes
 * the rest of its line to the right.
 */
#include "reference/tables/table_layout.h"

#include <algorithm>

#include "core/codepage.h"

// Counts one column per decoded character, so "ÁL-FA" is 5 wide although it takes 6 bytes.
int TextWidth(std::string_view utf8) {
    int width = 0;
    while (!utf8.empty()) {
        char32_t ch = 0;
        int length = DecodeUtf8(utf8, ch);
        // A broken sequence still takes its byte's column, so widths never
        // run short on bad text.
        if (length <= 0) length = 1;
        utf8.remove_prefix(static_cast<size_t>(length));
        ++width;
    }
    return width;
}

std::string Repeat(std::string_view text, int count) {
    std::string result;
    for (int i = 0; i < count; ++i) result += text;
    return result;
}

// A negative count arises when text is wider than its column; without the clamp the cast would
// turn it into a huge length.
std::string Blanks(int count) { return std::string(static_cast<size_t>(std::max(count, 0)), ' '); }

std::string PadRight(std::string_view text, int width) { return std::string(text) + Blanks(width - TextWidth(text)); }

std::string PadLeft(std::string_view text, int width) { return Blanks(width - TextWidth(text)) + std::string(text); }

// Width covers indent, text and trail together. Width 0 marks an open column: it gets no padding,
// ignores Align and Trail, and stays wholly empty for empty text.
std::string LayoutCell(const TColumn& column, std::string_view text) {
    if (column.Width == 0) {
        return text.empty() ? std::string() : Blanks(column.Indent) + std::string(text);
    }
    int inner = column.Width - column.Indent - column.Trail;
    std::string aligned = column.Align == TAlign::Right ? PadLeft(text, inner) : PadRight(text, inner);
    return Blanks(column.Indent) + aligned + Blanks(column.Trail);
}

// Missing cells are laid out as empty ones, so the bars stay in place; cells beyond the columns
// are ignored.
std::string GridRow(std::span<const TColumn> columns, std::span<const std::string_view> cells,
                    const TGridFrame& frame) {
    std::string line(frame.Left);
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) line += frame.Between;
        line += LayoutCell(columns[i], i < cells.size() ? cells[i] : std::string_view());
    }
    line += frame.Right;
    return line;
}

std::string GridRule(std::span<const int> widths, const TGridFrame& frame) {
    std::string line(frame.Left);
    for (size_t i = 0; i < widths.size(); ++i) {
        if (i > 0) line += frame.Between;
        line += Repeat("─", widths[i]);
    }
    line += frame.Right;
    return line;
}

std::string_view BoxJunction(bool up, bool down, bool left, bool right) {
    // Indexed by the arms as bits: up 8, down 4, left 2, right 1.
    static constexpr std::string_view junctions[16] = {
        " ", "─", "─", "─", "│", "┌", "┐", "┬", "│", "└", "┘", "┴", "│", "├", "┤", "┼",
    };
    // Up, down and right give 8 + 4 + 1 = 13, which is "├". A single arm is drawn as a full line.
    return junctions[(up ? 8 : 0) | (down ? 4 : 0) | (left ? 2 : 0) | (right ? 1 : 0)];
}

// Draws a junction before each column and one after the last. A rule cell lends its arm to the
// junctions on both sides, so between a rule and a text cell an inner line gets "┤". The text of a
// rule cell is not used.
std::string BoxedGridLine(std::span<const TColumn> columns, std::span<const TBoxCell> cells, TBoxEdge edge) {
    const bool up = edge != TBoxEdge::Top;
    const bool down = edge != TBoxEdge::Bottom;
    auto isRule = [&](size_t i) { return i < cells.size() && cells[i].IsRule; };
    std::string line;
    for (size_t i = 0; i <= columns.size(); ++i) {
        bool ruleLeft = i > 0 && isRule(i - 1);
        bool ruleRight = i < columns.size() && isRule(i);
        line += BoxJunction(up, down, ruleLeft, ruleRight);
        if (i == columns.size()) break;
        if (ruleRight) {
            line += Repeat("─", columns[i].Width);
        } else {
            line += LayoutCell(columns[i], i < cells.size() ? cells[i].Text : std::string_view());
        }
    }
    return line;
}

// Left and right are set at both ends too, so the line never ends in a corner.
std::string JoiningRule(int length, std::span<const int> upperVerticals, std::span<const int> lowerVerticals) {
    auto contains = [](std::span<const int> positions, int position) {
        return std::find(positions.begin(), positions.end(), position) != positions.end();
    };
    std::string line;
    for (int position = 0; position < length; ++position) {
        line += BoxJunction(contains(upperVerticals, position), contains(lowerVerticals, position), true, true);
    }
    return line;
}

// Positions count from 0 with no left frame, and one follows the last column as well: widths 36
// and 37 give 36 and 74.
std::vector<int> VerticalPositions(std::span<const int> widths) {
    std::vector<int> positions;
    int position = 0;
    for (int width : widths) {
        position += width;
        positions.push_back(position);
        ++position;
    }
    return positions;
}

std::vector<int> ColumnWidths(std::span<const TColumn> columns) {
    std::vector<int> widths;
    for (const TColumn& column : columns) widths.push_back(column.Width);
    return widths;
}

TTableLines Cp850Lines(const TTableLines& utf8Lines) {
    TTableLines lines;
    for (const std::string& line : utf8Lines) lines.push_back(Cp850FromUtf8(line));
    return lines;
}

// Adds empty lines up to ReferenceLineCount; a longer table is kept whole.
TTableLines FillReferenceLines(TTableLines lines) {
    if (lines.size() < ReferenceLineCount) lines.resize(ReferenceLineCount);
    return lines;
}
