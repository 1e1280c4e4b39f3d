/*
 * Checks how a topic's paragraphs are broken into screen lines and where its cross-references end
 * up on them. Each test builds a THelpTopic, hands it to THelpLayout with a width, and compares
 * Lines, RefLocation or LongestLineWidth with results worked out by hand or counted from the text.
 * Wrapping paragraphs are broken at the width, while the others end lines only at carriage
 * returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/help_file.h"
#include "help/help_layout.h"

namespace {

THelpTopic Topic(std::vector<THelpParagraph> paragraphs, std::vector<THelpCrossRef> refs = {}) {
    THelpTopic t;
    t.Paragraphs = std::move(paragraphs);
    t.CrossRefs = std::move(refs);
    return t;
}

}  // namespace

TEST(HelpLayout, LinesFollowTheWrapRules) {
    struct Case {
        const char* what;
        std::vector<THelpParagraph> paragraphs;
        int width;
        std::vector<std::string> lines;
    };
    // A wrapping line breaks at its last blank up to and including the column just after the
    // width, and that blank is dropped. With width 7, "aaa bbb ccc" has a blank at index 7, so
    // "aaa bbb" fits whole. With width 3, "aa  bb" breaks at the second blank, index 3, and the
    // first one stays in "aa ". Where there is no usable blank, the line is cut at the width. The
    // character 0xFF is not a place to break.
    const Case cases[] = {
        {"fits", {{"short text\r", true}}, 20, {"short text"}},
        {"last blank before the width", {{"aaa bbb ccc\r", true}}, 7, {"aaa bbb", "ccc"}},
        {"blank right after the width", {{"aaaa bbbb\r", true}}, 4, {"aaaa", "bbbb"}},
        {"hard break without a blank", {{"abcdefghij\r", true}}, 4, {"abcd", "efgh", "ij"}},
        {"no wrap keeps long lines", {{" abc def ghi\r second\r", false}}, 4, {" abc def ghi", " second"}},
        {"carriage returns end lines",
         {{"\r No help available in this context.", false}},
         80,
         {"", " No help available in this context."}},
        {"each paragraph starts a line", {{"one\r", true}, {"\r", false}, {"two", true}}, 20, {"one", "", "two"}},
        {"a non-breaking blank keeps words together",
         {{"see Stations\xFFwindow now\r", true}},
         16,
         {"see", "Stations\xFFwindow", "now"}},
        {"an ordinary blank does not", {{"see Stations window now\r", true}}, 16, {"see Stations", "window now"}},
        {"width below 1 counts as 1", {{"ab\r", true}}, 0, {"a", "b"}},
        {"two blanks: the break takes the later", {{"aa  bb cc\r", true}}, 3, {"aa ", "bb", "cc"}},
        {"a blank at the line start is no break", {{" abcdef\r", true}}, 3, {" ab", "cde", "f"}},
        {"a carriage return right at the width", {{"abcd\refgh", true}}, 4, {"abcd", "efgh"}},
        {"no blank of the line before is used", {{"aaaa bbbbbbbb\r", true}}, 4, {"aaaa", "bbbb", "bbbb"}},
        {"carriage returns far apart", {{"a b c d e f g\r\rh i\r", true}}, 3, {"a b", "c d", "e f", "g", "", "h i"}},
    };
    for (const auto& c : cases) {
        THelpLayout layout(Topic(c.paragraphs), c.width);
        EXPECT_EQ(layout.Lines(), c.lines) << c.what;
    }
}

TEST(HelpLayout, LinesNeverExceedTheWidthOfAWrappingTopic) {
    std::string text;
    // Word lengths run from 1 to 13 again and again, so small widths force cuts inside words and
    // larger ones allow breaks at blanks.
    for (int i = 0; i < 60; ++i) text += std::string(static_cast<size_t>(i % 13 + 1), 'w') + " ";
    for (int width = 1; width < 40; ++width) {
        THelpLayout layout(Topic({{text + "\r", true}}), width);
        std::string joined;
        for (const auto& line : layout.Lines()) {
            EXPECT_LE(static_cast<int>(line.size()), width);
            joined += line;
        }
        // Only blanks are dropped at the breaks; every letter is shown once.
        std::string letters;
        // Blanks are left out on both sides because a break drops one, but others may stay in a
        // line. The final carriage return is not in text, so it must not appear in the lines
        // either.
        for (char ch : text)
            if (ch != ' ') letters += ch;
        std::string shown;
        for (char ch : joined)
            if (ch != ' ') shown += ch;
        EXPECT_EQ(shown, letters) << width;
    }
}

TEST(HelpLayout, ReferencesAreFoundOnTheirLines) {
    // "Title\r" + "go to Logbook or QSL\xFF" "cards now\r"
    THelpTopic topic = Topic({{" Title\r", false},
                              {"go to Logbook or QSL\xFF"
                               "cards now\r",
                               true}},
                             {{610, 14, 7}, {612, 25, 9}});
    THelpLayout wide(topic, 60);
    // X is the column and Y the line, both counted from 0, although the offsets in the topic count
    // from 1.
    EXPECT_EQ(wide.RefLocation(0), (TPoint{6, 1}));
    EXPECT_EQ(wide.RefLocation(1), (TPoint{17, 1}));
    THelpLayout narrow(topic, 14);
    ASSERT_EQ(narrow.Lines(), (std::vector<std::string>{" Title", "go to Logbook",
                                                        "or QSL\xFF"
                                                        "cards",
                                                        "now"}));
    EXPECT_EQ(narrow.RefLocation(0), (TPoint{6, 1}));
    EXPECT_EQ(narrow.RefLocation(1), (TPoint{3, 2}));
    EXPECT_EQ(narrow.LongestLineWidth(), 13);
}

TEST(HelpLayout, TheBuiltInTopicLaysOut) {
    THelpLayout layout(*THelpFile::InvalidTopic(), 76);
    // The built-in text begins with a carriage return, which gives the empty first line.
    EXPECT_EQ(layout.Lines(), (std::vector<std::string>{"", " No help available in this context."}));
}
