#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The building blocks the reference tables are laid out with. They work on
// UTF-8 text as written in our sources and count widths in characters, so a
// box character or an accented letter takes one column, as it will on the
// screen once the finished lines are converted to code page 850.

// Every reference table is written into the 21 interior rows of its window.
inline constexpr int ReferenceLineCount = 21;

// Lines of a table, one string per row; an empty string leaves its row blank.
using TTableLines = std::vector<std::string>;

enum class TAlign { Left, Right };

// One column of a grid. Its cell is Indent blanks, the text aligned in what
// is left of Width after Indent and Trail, then Trail blanks. A Width of 0
// makes an open column (the last one, without a right border): its text is
// written after the indent as it stands, and an empty cell writes nothing.
struct TColumn {
    int Width = 0;
    TAlign Align = TAlign::Left;
    int Indent = 0;
    int Trail = 0;
};

// The strings around and between the cells of a grid line.
struct TGridFrame {
    std::string_view Left;
    std::string_view Between;
    std::string_view Right;
};

// Where a line of a boxed grid stands; it decides whether the verticals reach
// the line from above and from below.
enum class TBoxEdge { Top, Inside, Bottom };

// One cell of a boxed grid line: text laid out in its column, or a rule.
struct TBoxCell {
    std::string_view Text;
    bool IsRule = false;
};

// A rule across a cell of a boxed grid line.
inline constexpr TBoxCell BoxRule{{}, true};

// The number of characters in UTF-8 text.
int TextWidth(std::string_view utf8);

// Text repeated count times.
std::string Repeat(std::string_view text, int count);

// count blanks.
std::string Blanks(int count);

// Text followed by blanks up to width characters; longer text stays whole.
std::string PadRight(std::string_view text, int width);

// Text preceded by blanks up to width characters; longer text stays whole.
std::string PadLeft(std::string_view text, int width);

// A cell's text laid out in its column.
std::string LayoutCell(const TColumn& column, std::string_view text);

// A grid line of text cells: frame.Left, the cells in their columns joined by
// frame.Between, frame.Right. Missing cells are blank.
std::string GridRow(std::span<const TColumn> columns, std::span<const std::string_view> cells, const TGridFrame& frame);

// A rule: frame.Left, each width in "─" joined by frame.Between, frame.Right.
std::string GridRule(std::span<const int> widths, const TGridFrame& frame);

// The line-drawing character whose arms point the given ways; a blank for none.
std::string_view BoxJunction(bool up, bool down, bool left, bool right);

// A line of a grid closed on all sides, with a vertical line before, between
// and after the columns. Each cell holds text or a rule; the character on a
// vertical line joins the rules beside it (├ ┼ ┤ inside, ┌ ┬ ┐ on top,
// └ ┴ ┘ at the bottom) and stays │ between text cells.
std::string BoxedGridLine(std::span<const TColumn> columns, std::span<const TBoxCell> cells, TBoxEdge edge);

// A rule of length characters between two grids whose vertical lines stand
// at the given positions: ┴ where only a line above meets it, ┬ where only
// a line below does, ┼ where both do.
std::string JoiningRule(int length, std::span<const int> upperVerticals, std::span<const int> lowerVerticals);

// The positions of the vertical lines after each of the columns of the given
// widths, when a line starts with the first column at position 0 and one
// vertical line stands between neighbouring columns.
std::vector<int> VerticalPositions(std::span<const int> widths);

// The widths of the columns, in order.
std::vector<int> ColumnWidths(std::span<const TColumn> columns);

// The lines converted from UTF-8 to code page 850.
TTableLines Cp850Lines(const TTableLines& utf8Lines);

// The lines filled up with empty lines to ReferenceLineCount.
TTableLines FillReferenceLines(TTableLines lines);
