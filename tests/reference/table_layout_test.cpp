/*
 * Checks the text-table helpers by comparing their output with literal strings. Widths and padding
 * come first, then single cells, whole rows and rules, box-drawing junctions, boxed lines, and the
 * rule that joins two tables. The last test takes finished lines on to code page 850 bytes and a
 * fixed number of lines. The tests share no state, so each can run alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "reference/tables/table_layout.h"

TEST(TableLayout, WidthsCountCharactersNotBytes) {
    // In UTF-8 Á takes two bytes and │ three, so these 7 characters are 10 bytes long.
    EXPECT_EQ(TextWidth("ÁL-FA │"), 7);
    EXPECT_EQ(TextWidth(""), 0);
    // A broken sequence counts a column per byte instead of hiding text.
    EXPECT_EQ(TextWidth("a\xC3"), 2);
    EXPECT_EQ(PadRight("ÉX", 5), "ÉX   ");
    EXPECT_EQ(PadLeft("ÉX", 5), "   ÉX");
    // Text wider than its field stays whole rather than being cut, and a negative count of blanks
    // gives an empty string.
    EXPECT_EQ(PadLeft("too long", 3), "too long");
    EXPECT_EQ(Blanks(-2), "");
}

TEST(TableLayout, CellsTakeIndentAlignmentAndTrail) {
    struct Case {
        TColumn Column;
        std::string_view Text;
        std::string_view Cell;
    };
    // The column fields are width, alignment, indent and trail. Both margins count inside the
    // width: for "abt" it is 4 blanks + 3 characters + 2 of trail = 9.
    const Case cases[] = {
        {{9, TAlign::Right, 0, 2}, "abt", "    abt  "},
        {{9, TAlign::Right, 0, 1}, "DL,DH,DC", "DL,DH,DC "},
        {{26, TAlign::Left, 1}, "about", " about                    "},
        {{13, TAlign::Left, 3}, "Region 1", "   Region 1  "},
        {{7, TAlign::Left, 3, 1}, "", "       "},
        {{23, TAlign::Right, 0, 4}, "Usage", "              Usage    "},
        // An open column writes its text as it stands, and nothing when empty.
        {{0, TAlign::Left, 2}, "7  DAH", "  7  DAH"},
        {{0, TAlign::Left, 1}, "", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(LayoutCell(c.Column, c.Text), c.Cell) << c.Text;
}

TEST(TableLayout, RowsAndRulesJoinTheirColumns) {
    const TColumn columns[] = {{4}, {3, TAlign::Right}, {0, TAlign::Left, 1}};
    const std::string_view cells[] = {"ab", "c", "open"};
    EXPECT_EQ(GridRow(columns, cells, {"│", "│", "│"}), "│ab  │  c│ open│");
    // Missing cells are blank.
    EXPECT_EQ(GridRow(columns, std::span<const std::string_view>(cells).first(1), {"", "│", ""}), "ab  │   │");
    const int widths[] = {2, 1, 3};
    EXPECT_EQ(GridRule(widths, {" ┌", "┬", "┐"}), " ┌──┬─┬───┐");
    // With no joints given, the runs simply meet: 2 + 1 + 3 = 6 dashes.
    EXPECT_EQ(GridRule(widths, {}), "──────");
}

TEST(TableLayout, JunctionsFollowTheirArms) {
    struct Case {
        bool Up, Down, Left, Right;
        std::string_view Junction;
    };
    const Case cases[] = {
        {false, true, false, true, "┌"}, {false, true, true, true, "┬"},  {false, true, true, false, "┐"},
        {true, true, false, true, "├"},  {true, true, true, true, "┼"},   {true, true, true, false, "┤"},
        {true, false, false, true, "└"}, {true, false, true, true, "┴"},  {true, false, true, false, "┘"},
        {true, true, false, false, "│"}, {false, false, true, true, "─"}, {false, false, false, false, " "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoxJunction(c.Up, c.Down, c.Left, c.Right), c.Junction) << c.Up << c.Down << c.Left << c.Right;
    }
}

TEST(TableLayout, BoxedLinesJoinRulesToTheVerticalsBesideThem) {
    const TColumn columns[] = {{2}, {2}, {2}, {2}};
    const TBoxCell allRules[] = {BoxRule, BoxRule, BoxRule, BoxRule};
    EXPECT_EQ(BoxedGridLine(columns, allRules, TBoxEdge::Top), "┌──┬──┬──┬──┐");
    EXPECT_EQ(BoxedGridLine(columns, allRules, TBoxEdge::Inside), "├──┼──┼──┼──┤");
    EXPECT_EQ(BoxedGridLine(columns, allRules, TBoxEdge::Bottom), "└──┴──┴──┴──┘");
    // Rules across some cells only: the verticals between text cells stay │.
    const TBoxCell mixed[] = {BoxRule, {"a"}, {"b"}, BoxRule};
    EXPECT_EQ(BoxedGridLine(columns, mixed, TBoxEdge::Inside), "├──┤a │b ├──┤");
    // Three cells serve four columns: the empty one and the one left out both come out blank.
    const TBoxCell text[] = {{"a"}, {}, {"c"}};
    EXPECT_EQ(BoxedGridLine(columns, text, TBoxEdge::Inside), "│a │  │c │  │");
}

TEST(TableLayout, JoiningRuleMarksTheVerticalsAboveAndBelow) {
    // A vertical takes one column itself, so widths 3 and 4 put them at 3 and at 3 + 1 + 4 = 8.
    const std::vector<int> upper = VerticalPositions(std::vector<int>{3, 4});
    const std::vector<int> lower = VerticalPositions(std::vector<int>{2, 5});
    EXPECT_EQ(upper, (std::vector<int>{3, 8}));
    EXPECT_EQ(lower, (std::vector<int>{2, 8}));
    // Counting from 0, column 2 is only in lower and gives ┬, column 3 is only in upper and gives
    // ┴, and column 8 is in both and gives ┼.
    EXPECT_EQ(JoiningRule(10, upper, lower), "──┬┴────┼─");
}

TEST(TableLayout, ReferenceLinesAreCodePage850AndFillTheWindow) {
    // Two lines go in and empty ones are added up to ReferenceLineCount; │ and É become one byte
    // each.
    const TTableLines lines = FillReferenceLines(Cp850Lines({"│É", ""}));
    ASSERT_EQ(lines.size(), static_cast<size_t>(ReferenceLineCount));
    EXPECT_EQ(lines[0], std::string({static_cast<char>(0xB3), static_cast<char>(0x90)}));
    EXPECT_EQ(lines[20], "");
}
