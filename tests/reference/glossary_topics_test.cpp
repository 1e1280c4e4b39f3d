/*
 * Pins down the glossary: which topics there are and in what order, how their texts are laid out,
 * and selected lines character by character. The texts are held in code page 850 with carriage
 * returns between lines, while the expected lines are written in UTF-8 and converted before they
 * are compared. TextLines does the splitting for all three tests, and FindGlossaryTopic is
 * expected to hand out the very entries that GlossaryTopics lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/codepage.h"
#include "reference/tables/glossary_topics.h"

namespace {

// The lines of a topic's text after its two leading carriage returns.
std::vector<std::string> TextLines(const std::string& text) {
    // The piece after the last carriage return is added even when empty, so a text ending in one
    // yields an extra empty line. "\r\rA\rB" gives A and B. The text needs at least two
    // characters, or substr throws.
    std::vector<std::string> lines;
    size_t start = 2;
    while (true) {
        size_t end = text.find('\r', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace

TEST(GlossaryTopics, NineteenTopicsInMenuOrder) {
    struct Expected {
        uint16_t Command;
        std::string_view MenuText;
        std::string_view Title;
        size_t LineCount;
    };
    // The order follows the menu texts, not the command numbers: 404 comes second and 407 last.
    // Only 418 has a title that differs from its menu text.
    const Expected expected[] = {
        {400, "Amateurs", "Amateurs", 5},
        {404, "ARRL", "ARRL", 3},
        {401, "CB", "CB", 5},
        {402, "CCITT", "CCITT", 5},
        {403, "CW", "CW", 5},
        {405, "Dipole antenna", "Dipole antenna", 5},
        {406, "DX", "DX", 5},
        {408, "HAM", "HAM", 5},
        {409, "Ionosphere", "Ionosphere", 4},
        {410, "IRC", "IRC", 5},
        {411, "Longwire antenna", "Longwire antenna", 5},
        {412, "Packet Radio", "Packet Radio", 5},
        {413, "RTTY", "RTTY", 5},
        {415, "SSB", "SSB", 5},
        {414, "Sun activity", "Sun activity", 5},
        {416, "SWL", "SWL", 5},
        {417, "UTC", "UTC", 5},
        {418, "Wave propagation", "Propagation", 5},
        {407, "Weather", "Weather", 5},
    };
    const auto topics = GlossaryTopics();
    ASSERT_EQ(topics.size(), std::size(expected));
    for (size_t i = 0; i < topics.size(); ++i) {
        SCOPED_TRACE(expected[i].MenuText);
        EXPECT_EQ(topics[i].Command, expected[i].Command);
        EXPECT_EQ(topics[i].MenuText, expected[i].MenuText);
        EXPECT_EQ(topics[i].Title, expected[i].Title);
        EXPECT_EQ(TextLines(topics[i].Text).size(), expected[i].LineCount);
        // Addresses are compared, so the lookup must return the entry itself; this needs
        // GlossaryTopics to give a view of shared storage, not a fresh copy.
        EXPECT_EQ(FindGlossaryTopic(expected[i].Command), &topics[i]);
    }
    // 419 is the first number after the highest command, 418.
    EXPECT_EQ(FindGlossaryTopic(419), nullptr);
}

TEST(GlossaryTopics, TextsFitTheDialogWithoutWrapping) {
    for (const TGlossaryTopic& topic : GlossaryTopics()) {
        SCOPED_TRACE(topic.Title);
        const std::string& text = topic.Text;
        // Two carriage returns and one character are the least a text can have, and the checks
        // below index up to text[2].
        ASSERT_GE(text.size(), 3u);
        EXPECT_EQ(text.substr(0, 2), "\r\r");
        EXPECT_NE(text[2], '\r');
        EXPECT_NE(text.back(), '\r');
        EXPECT_EQ(text.find('\x03'), std::string::npos);
        // In code page 850 a character is one byte, so size() is the width in columns. A line of
        // blanks passes as not empty; only two carriage returns in a row would fail.
        for (const std::string& line : TextLines(text)) {
            EXPECT_FALSE(line.empty());
            EXPECT_LE(line.size(), 60u) << line;
        }
    }
}

TEST(GlossaryTopics, LinesKeepTheirExactCharacters) {
    struct Case {
        uint16_t Command;
        size_t Line;
        std::string_view Text;
    };
    // Lines count from 0 after the leading carriage returns. Blanks at the end of a line belong to
    // the text and are compared too.
    const Case cases[] = {
        {400, 0, "In comparison to CB (citizen band) you need a license "},
        {402, 0, "CCITT stands for Comité Consultatif International du   "},
        {402, 1, "Téléphone et Télégraphiques. This is one department of"},
        {403, 4, "are really poor.   "},
        {404, 2, "interests in the United States."},
        {405, 2, "simple a longwire which is \"ripped up\" by its length and"},
        {406, 1, "X means either \"unknown\" or \"far\" (as X means \"extra\""},
        {406, 4, "the world.                       "},
        {408, 2, "\"Highfrequency AMateur\"; on the other side people told me"},
        {409, 1, "between 50 and about 800 km. It is built up of the so called"},
        {410, 0, "IRC is the abbreviation for \"International Reply Coupon.\""},
        {412, 2, "pack\" you obviously need two things: a HAM license and"},
        {417, 1, "and stands for Universal Time Coordinated.             "},
        {417, 3, "tables and program schedules.                    "},
        {417, 4, "                             "},
        {418, 4, "waves can travel long distances."},
        {407, 4, "not aware about... "},
    };
    for (const Case& c : cases) {
        const TGlossaryTopic* topic = FindGlossaryTopic(c.Command);
        ASSERT_NE(topic, nullptr) << c.Command;
        const std::vector<std::string> lines = TextLines(topic->Text);
        // Keeps lines[c.Line] inside the vector when a text has lost lines.
        ASSERT_LT(c.Line, lines.size()) << c.Command;
        EXPECT_EQ(lines[c.Line], Cp850FromUtf8(c.Text)) << c.Command << " line " << c.Line;
    }
    // The second Ionosphere line fills the text area exactly; the fifth UTC
    // line is 29 blanks; é is code page 850's 82h.
    EXPECT_EQ(TextLines(FindGlossaryTopic(409)->Text)[1].size(), 60u);
    // The blanks are counted here because a change in their number would not show on the screen.
    EXPECT_EQ(TextLines(FindGlossaryTopic(417)->Text)[4], std::string(29, ' '));
    // "CCITT stands for Comit" takes positions 0 to 21, so the é is at 22. The cast is needed
    // because 0x82 does not fit a signed char.
    EXPECT_EQ(TextLines(FindGlossaryTopic(402)->Text)[0][22], static_cast<char>(0x82));
}
