/*
 * Checks how TStaticText::Layout splits a text into rows, by turning its lines into plain strings
 * and comparing them with a table.
 */
#include <gtest/gtest.h>

#include "views/static_text.h"

namespace {

std::vector<std::string> Lines(std::string_view text, int width, int rows) {
    std::vector<std::string> out;
    // The indent becomes leading blanks, so one string shows both the text and its column.
    for (const auto& l : TStaticText::Layout(text, width, rows))
        out.push_back(std::string(static_cast<size_t>(l.Indent), ' ') + l.Chars);
    return out;
}

}  // namespace

TEST(StaticTextLayout, BreaksCentresAndWraps) {
    struct Case {
        const char* name;
        std::string text;
        int width;
        std::vector<std::string> expected;
    };
    // Layout is asked for three rows, so short texts end in empty ones. Centring "ab" in 10
    // columns gives (10 - 2) / 2 = 4 blanks. "one two three" in 9 columns would break inside
    // "three", so the row ends at the blank after "two".
    const Case cases[] = {
        {"breaks", "ab\rcd", 10, {"ab", "cd", ""}},
        {"leading breaks leave empty rows", "\r\rx", 10, {"", "", "x"}},
        {"centring lasts until the break",
         "\x03"
         "ab\rcd",
         10,
         {"    ab", "cd", ""}},
        {"wraps at the last blank", "one two three", 9, {"one two", "three", ""}},
        {"a line of exactly the width stays whole", "12345 7890", 10, {"12345 7890", "", ""}},
        {"a word longer than the width is cut", "abcdefghijkl", 5, {"abcde", "fghij", "kl"}},
        {"leading blanks are kept", " x", 5, {" x", "", ""}},
        {"line feed after a break is skipped", "a\r\nb", 5, {"a", "b", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(Lines(c.text, c.width, 3), c.expected) << c.name;
}
