/*
 * Holds the reference windows against pictures of what they should show. Tables are found by
 * command number and give their lines in code page 850, one byte to a character, so an index into
 * a line is also a screen column; expectations are written in UTF-8 and converted first. Some
 * tables are compared whole, the others by their rules, the columns of their vertical lines and
 * selected rows. The sunspot chart is checked from its parts, with grid, labels and bars each
 * worked out separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/codepage.h"
#include "reference/tables/reference_tables.h"
#include "reference/tables/sunspot_chart.h"

namespace {

// An unknown command is recorded as a failure, but the caller still gets a full set of empty
// lines. It can go on indexing by line number, though it must check a line's length before it
// reads a column.
TTableLines LinesOf(uint16_t command) {
    const TReferenceTable* table = FindReferenceTable(command);
    if (table == nullptr) {
        ADD_FAILURE() << "no table for command " << command;
        return TTableLines(ReferenceLineCount);
    }
    return table->Lines();
}

// Compares a table with the screen picture, written in UTF-8 as it shows.
void ExpectScreen(uint16_t command, const std::vector<std::string_view>& screen) {
    // The size check leaves only this helper when it fails, which is enough to keep screen[i] in
    // range. A mismatch is printed in UTF-8 so that box characters and accents can be read in the
    // output.
    const TTableLines lines = LinesOf(command);
    ASSERT_EQ(lines.size(), screen.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], Cp850FromUtf8(screen[i]))
            << "command " << command << " line " << i << ": " << Utf8FromCp850(lines[i]);
    }
}

// Expands a rule written as blank-separated pieces: "23─" is 23 line
// characters, "1_" one blank, a lone character stands for itself.
std::string Rule(std::string_view pieces) {
    std::string utf8;
    size_t start = 0;
    while (start < pieces.size()) {
        size_t end = pieces.find(' ', start);
        if (end == std::string_view::npos) end = pieces.size();
        std::string_view piece = pieces.substr(start, end - start);
        start = end + 1;
        // Counts the leading digits. For "23─" it is 2, so the count is 23 and the rest is the
        // line character; for "┼" it is 0 and the character is taken once.
        size_t digits = piece.find_first_not_of("0123456789");
        int count = digits == 0 ? 1 : std::stoi(std::string(piece.substr(0, digits)));
        std::string_view ch = piece.substr(digits);
        for (int i = 0; i < count; ++i) utf8 += ch == "_" ? std::string_view(" ") : ch;
    }
    // The rule is put together in UTF-8, where a box character takes several bytes, and converted
    // at the end, so the result has one byte for each column. "23─ ┼ 23─ ┼ 28─" becomes 23 + 1 +
    // 23 + 1 + 28 = 76 bytes.
    return Cp850FromUtf8(utf8);
}

// The argument should be a single character, as only the first converted byte is kept; at() throws
// if nothing is left after conversion.
char Byte(std::string_view utf8Character) { return Cp850FromUtf8(utf8Character).at(0); }

}  // namespace

TEST(ReferenceTables, ListsTheTenWindowsInCommandOrder) {
    struct Expected {
        uint16_t Command;
        std::string_view Title;
    };
    // The commands rise from 702 to 712 with a gap at 704, which must not find a table.
    const Expected expected[] = {
        {702, "CW alphabet"},
        {703, "Important Q-codes"},
        {705, "Shortwave bandplan"},
        {706, "Sunspots chart"},
        {707, "DX-schedule: For best reception conditions"},
        {708, "Spelling alphabet"},
        {709, "Country prefixes"},
        {710, "QSO abbreviations for HAMs"},
        {711, "SINPO-code"},
        {712, "RST-code"},
    };
    const auto tables = ReferenceTables();
    ASSERT_EQ(tables.size(), std::size(expected));
    for (size_t i = 0; i < tables.size(); ++i) {
        EXPECT_EQ(tables[i].Command, expected[i].Command);
        EXPECT_EQ(tables[i].Title, expected[i].Title);
        // The same address is wanted, not just an equal entry, so both functions have to work on
        // one shared table.
        EXPECT_EQ(FindReferenceTable(expected[i].Command), &tables[i]);
    }
    EXPECT_EQ(FindReferenceTable(704), nullptr);
    EXPECT_EQ(FindReferenceTable(0), nullptr);
}

TEST(ReferenceTables, EveryTableFitsTheWindowAndIsTheSameEachTime) {
    for (const TReferenceTable& table : ReferenceTables()) {
        SCOPED_TRACE(table.Title);
        // This is a copy to read from; the address check at the end of the loop calls Lines()
        // twice more, and passes only if it returns a reference to lines that are kept between
        // calls.
        const TTableLines lines = table.Lines();
        ASSERT_EQ(lines.size(), static_cast<size_t>(ReferenceLineCount));
        // Written from interior column 1, a line of 77 ends in the last
        // column of a window of its opening size.
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_LE(lines[i].size(), 77u) << "line " << i;
        // Laid out once: the same lines every time.
        EXPECT_EQ(&table.Lines(), &table.Lines());
    }
}

// The picture fixes every blank, including those that push the first column to the right. The last
// rule ends one column before the upper one, 75 characters against 76, and the rule test counts
// the same lengths.
TEST(ReferenceTables, BandplanAsOnScreen) {
    ExpectScreen(705, {
                          "              Usage    │               Band    │            Frequencies",
                          "───────────────────────┼───────────────────────┼────────────────────────────",
                          "          Broadcast    │     120-meter-band    │     2.300 -  2.495 kHz",
                          "          Broadcast    │      90-meter-band    │     3.200 -  3.400 kHz",
                          "           Amateurs    │      80-meter-band    │     3.500 -  3.800 kHz",
                          "          Broadcast    │      75-meter-band    │     3.900 -  4.000 kHz",
                          "          Broadcast    │      60-meter-band    │     4.750 -  5.060 kHz",
                          "          Broadcast    │      49-meter-band    │     5.950 -  6.200 kHz",
                          "           Amateurs    │      40-meter-band    │     7.000 -  7.100 kHz",
                          "          Broadcast    │      41-meter-band    │     7.100 -  7.300 kHz",
                          "          Broadcast    │      31-meter-band    │     9.500 -  9.775 kHz",
                          "          Broadcast    │      25-meter-band    │    11.700 - 11.975 kHz",
                          "          Broadcast    │      22-meter-band    │    13.600 - 13.800 kHz",
                          "           Amateurs    │      20-meter-band    │    14.000 - 14.350 kHz",
                          "          Broadcast    │      19-meter-band    │    15.100 - 15.450 kHz",
                          "          Broadcast    │      16-meter-band    │    17.700 - 17.900 kHz",
                          "           Amateurs    │      15-meter-band    │    21.000 - 21.450 kHz",
                          "          Broadcast    │      13-meter-band    │    21.450 - 21.750 kHz",
                          "          Broadcast    │      11-meter-band    │    25.600 - 26.100 kHz",
                          "           Amateurs    │      10-meter-band    │    28.000 - 29.700 kHz",
                          "───────────────────────┴───────────────────────┴───────────────────────────",
                      });
}

TEST(ReferenceTables, SinpoCodeAsOnScreen) {
    ExpectScreen(711, {
                          " The SINPO-Code is an internationally used key for giving a quick and",
                          " standardised reception report.",
                          " S stands for Signal Strength, I for Interference, N for Noise, P stands",
                          " for Propagation and O for the Overall Merit of the reception.",
                          " ",
                          " Usage: Just write \"SINPO xxxxx\"; xxxxx stands for your valuation which",
                          " should be given by the following criteria:",
                          "",
                          " ┌────────────────┬──────────┬──────────┬──────────┬──────────┬──────────┐",
                          " │                │    5     │    4     │    3     │    2     │    1     │",
                          " ├────────────────┼──────────┼──────────┼──────────┼──────────┼──────────┤",
                          " │ S Signal       │ excellent│   good   │   fair   │   poor   │  v.poor  │",
                          " ├────────────────┼──────────┼──────────┼──────────┼──────────┼──────────┤",
                          " │ I Interference │   nil    │  slight  │ moderate │  severe  │  extreme │",
                          " ├────────────────┼──────────┼──────────┼──────────┼──────────┼──────────┤",
                          " │ N Noise        │   nil    │  slight  │ moderate │  severe  │  extreme │",
                          " ├────────────────┼──────────┼──────────┼──────────┼──────────┼──────────┤",
                          " │ P Propagation  │   nil    │  slight  │ moderate │  severe  │  extreme │",
                          " ├────────────────┼──────────┼──────────┼──────────┼──────────┼──────────┤",
                          " │ O Overall merit│ excellent│   good   │   fair   │   poor   │ unusable │",
                          " └────────────────┴──────────┴──────────┴──────────┴──────────┴──────────┘",
                      });
}

TEST(ReferenceTables, CountryPrefixesAsOnScreen) {
    ExpectScreen(709, {
                          " ┌─────────┬─────────────┬─────────┬─────────────┬─────────┬─────────────┐",
                          " │  Prefix │   Region 1  │      OE │  Austria    │  Prefix │  Region 2   │",
                          " ├─────────┼─────────────┤      OH │  Finland    ├─────────┼─────────────┤",
                          " │      CN │   Marocco   │      OK │  Czechia    │      CE │  Chile      │",
                          " │      CT │   Portugal  │      ON │  Belgium    │   K,W,N │  U.S.A.     │",
                          " │DL,DH,DC │   Germany   │      OZ │  Danmark    │   AA-AL │  U.S.A      │",
                          " │      EA │   Spain     │      PA │  Holland    │      XE │  Mexico     │",
                          " │      EI │   Irland    │      SM │  Schweden   │      OA │  Peru       │",
                          " │      EL │   Liberia   │      SP │  Polonia    │      PY │  Brasil     │",
                          " │      ET │   Ethiopia  │      SU │  Egypt      │      VE │  Canada     │",
                          " │       F │   France    │      SV │  Greece     ├─────────┼─────────────┤",
                          " │       G │   England   │      TF │  Iceland    │  Prefix │  Region 3   │",
                          " │      HA │   Hungary   │   UA,RA │  C.I.S.     ├─────────┼─────────────┤",
                          " │      HB │   Switzerld │      YO │  Rumania    │      EP │  Iran       │",
                          " │      HV │   Vatican   │      ZS │  S. Africa  │      AP │  Pakistan   │",
                          " │       I │   Italia    │      3V │  Tunesia    │      VU │  India      │",
                          " │      LA │   Norway    │      5Z │  Kenia      │      BY │  China      │",
                          " │      LX │   Luxemburg │      7X │  Algeria    │      JA │  Japan      │",
                          " │      LZ │   Bulgaria  │      9H │  Malta      │      VK │  Australia  │",
                          " └─────────┴─────────────┴─────────┴─────────────┴─────────┴─────────────┘",
                          "",
                      });
}

TEST(ReferenceTables, CwAlphabetAsOnScreen) {
    ExpectScreen(702, {
                          "────────────────────┬──────────────────────────┬────────────────────────────",
                          "A  DIT DAH          │  Q  DAH DAH DIT DAH      │  7  DAH DAH DIT DIT DIT",
                          "B  DAH DIT DIT DIT  │  R  DIT DAH DIT          │  8  DAH DAH DAH DIT DIT",
                          "C  DAH DIT DAH DIT  │  S  DIT DIT DIT          │  9  DAH DAH DAH DAH DIT",
                          "D  DAH DIT DIT      │  T  DAH                  │  0  DAH DAH DAH DAH DAH",
                          "E  DIT              │  U  DIT DIT DAH          │  .  DIT DAH DIT DAH DIT DAH",
                          "F  DIT DIT DAH DIT  │  V  DIT DIT DIT DAH      │  ,  DAH DAH DIT DIT DAH DAH",
                          "G  DAH DAH DIT      │  W  DIT DAH DAH          │  ?  DIT DIT DAH DAH DIT DIT",
                          "H  DIT DIT DIT DIT  │  X  DAH DIT DIT DAH      │  /  DAH DIT DIT DAH DIT",
                          "I  DIT DIT          │  Y  DAH DIT DAH DAH      │  -  DAH DIT DIT DIT DIT DAH",
                          "J  DIT DAH DAH DAH  │  Z  DAH DAH DIT DIT      │  !  DIT DAH DIT DIT DIT",
                          "K  DAH DIT DAH      │  1  DIT DAH DAH DAH DAH  │  @  DIT DAH DIT DAH DIT",
                          "L  DIT DAH DIT DIT  │  2  DIT DIT DAH DAH DAH  │  #  DAH DIT DAH DAH DIT",
                          "M  DAH DAH          │  3  DIT DIT DIT DAH DAH  │  $  DIT DIT DIT DAH DIT DAH",
                          "N  DAH DIT          │  4  DIT DIT DIT DIT DAH  │  =  DAH DIT DAH DIT DAH",
                          "O  DAH DAH DAH      │  5  DIT DIT DIT DIT DIT  │",
                          "P  DIT DAH DAH DIT  │  6  DAH DIT DIT DIT DIT  │",
                          "──────────────┬─────┴────────┬──────────────┬──┴───────────┬────────────────",
                          "  = --> <KA>  │  ! --> <AS>  │  @ --> <AR>  │  # --> <KN>  │  $ --> <SK> ",
                          "  Begin  QSO  │  Please wait │  End of QSO  │  Coming...   │  Quit QSO   ",
                          "──────────────┴──────────────┴──────────────┴──────────────┴────────────────",
                      });
}

TEST(ReferenceTables, RulesHaveTheirCharactersAndCounts) {
    struct Case {
        uint16_t Command;
        int Line;
        std::string_view Pieces;
    };
    // Lines count from 0. The place of a crossing follows from the pieces before it: in the 703
    // rule "7─ ┼ 32─ ┼ 35─" the crossings fall at 7 and at 7 + 1 + 32 = 40, the columns that the
    // next test expects for the vertical lines. A change to a column's width therefore has to be
    // made in both lists.
    const Case cases[] = {
        {705, 1, "23─ ┼ 23─ ┼ 28─"},
        {705, 20, "23─ ┴ 23─ ┴ 27─"},
        {707, 1, "11─ ┼ 8─ ┼ 8─ ┼ 8─ ┼ 8─ ┼ 9─ ┼ 9─ ┼ 7─ ┼ 1─"},
        {707, 19, "11─ ┴ 8─ ┴ 8─ ┴ 8─ ┴ 8─ ┴ 9─ ┴ 9─ ┴ 7─ ┴ 1─"},
        {711, 8, "1_ ┌ 16─ ┬ 10─ ┬ 10─ ┬ 10─ ┬ 10─ ┬ 10─ ┐"},
        {711, 10, "1_ ├ 16─ ┼ 10─ ┼ 10─ ┼ 10─ ┼ 10─ ┼ 10─ ┤"},
        {711, 18, "1_ ├ 16─ ┼ 10─ ┼ 10─ ┼ 10─ ┼ 10─ ┼ 10─ ┤"},
        {711, 20, "1_ └ 16─ ┴ 10─ ┴ 10─ ┴ 10─ ┴ 10─ ┴ 10─ ┘"},
        {712, 5, "23─ ┼ 25─ ┼ 23─"},
        {708, 1, "36─ ┬ 37─"},
        {708, 20, "36─ ┴ 37─"},
        {702, 0, "20─ ┬ 26─ ┬ 28─"},
        {702, 17, "14─ ┬ 5─ ┴ 8─ ┬ 14─ ┬ 2─ ┴ 11─ ┬ 16─"},
        {702, 20, "14─ ┴ 14─ ┴ 14─ ┴ 14─ ┴ 16─"},
        {710, 0, "┌ 9─ ┬ 26─ ┬ 9─ ┬ 26─ ┐"},
        {710, 19, "└ 9─ ┴ 26─ ┴ 9─ ┴ 26─ ┘"},
        {703, 1, "7─ ┼ 32─ ┼ 35─"},
        {703, 20, "7─ ┴ 32─ ┴ 35─"},
        {709, 0, "1_ ┌ 9─ ┬ 13─ ┬ 9─ ┬ 13─ ┬ 9─ ┬ 13─ ┐"},
        {709, 19, "1_ └ 9─ ┴ 13─ ┴ 9─ ┴ 13─ ┴ 9─ ┴ 13─ ┘"},
    };
    for (const Case& c : cases) {
        const TTableLines lines = LinesOf(c.Command);
        // at() throws on a line number outside the table, so a wrong case is reported and does not
        // read past the end.
        EXPECT_EQ(lines.at(c.Line), Rule(c.Pieces))
            << "command " << c.Command << " line " << c.Line << ": " << Utf8FromCp850(lines.at(c.Line));
    }
    // The DX schedule's rules are its longest lines and fill the window exactly.
    EXPECT_EQ(LinesOf(707)[1].size(), 77u);
    // The pieces add up to 69 line characters and 8 crossings, which makes 77, the greatest width
    // allowed for any table.
    EXPECT_EQ(LinesOf(707)[19].size(), 77u);
}

TEST(ReferenceTables, VerticalLinesStandInTheirColumns) {
    struct Case {
        uint16_t Command;
        int FirstLine;
        int LastLine;
        int Step;
        std::vector<int> Positions;
        std::string_view Characters;  // what may stand on the vertical lines
    };
    const Case cases[] = {
        {705, 2, 19, 1, {23, 47}, "│"},
        {705, 0, 0, 1, {23, 47}, "│"},
        {707, 2, 18, 1, {11, 20, 29, 38, 47, 57, 67, 75}, "│"},
        {707, 0, 0, 1, {11, 20, 29, 38, 47, 57, 67, 75}, "│"},
        {711, 9, 19, 2, {1, 18, 29, 40, 51, 62, 73}, "│"},
        {712, 4, 4, 1, {23, 49}, "│"},
        {712, 6, 20, 1, {23, 49}, "│"},
        {708, 2, 19, 1, {36}, "│"},
        {702, 1, 16, 1, {20, 47}, "│"},
        {702, 18, 19, 1, {14, 29, 44, 59}, "│"},
        {710, 1, 18, 1, {0, 10, 37, 47, 74}, "│"},
        {703, 0, 0, 1, {7, 40}, "│"},
        {703, 2, 19, 1, {7, 40}, "│"},
        {709, 1, 18, 1, {1, 11, 25, 35, 49, 59, 73}, "│├┼┤"},
    };
    for (const Case& c : cases) {
        const TTableLines lines = LinesOf(c.Command);
        // After conversion each permitted character is one byte, so find can look for the single
        // byte of the line. In UTF-8 it could match part of a character.
        const std::string allowed = Cp850FromUtf8(c.Characters);
        for (int line = c.FirstLine; line <= c.LastLine; line += c.Step) {
            for (int position : c.Positions) {
                // Text lines may end early, and the length has to be known before the column is
                // read.
                ASSERT_LT(static_cast<size_t>(position), lines[line].size())
                    << "command " << c.Command << " line " << line;
                EXPECT_NE(allowed.find(lines[line][position]), std::string::npos)
                    << "command " << c.Command << " line " << line << " position " << position;
            }
        }
    }
}

TEST(ReferenceTables, SpecialLinesAreWrittenAsTheyStand) {
    struct Case {
        uint16_t Command;
        int Line;
        std::string_view Text;
    };
    const Case cases[] = {
        {708, 0, ""},
        {707, 20, " "},
        {711, 4, " "},
        {711, 7, ""},
        {712, 3, ""},
        {709, 20, ""},
        {706, 0, "    Number of sunspots from 1910 until today "},
        {706, 20, "      1910    1920    1930    1940    1950    1960    1970    1980    1990  "},
        {702, 18, "  = --> <KA>  │  ! --> <AS>  │  @ --> <AR>  │  # --> <KN>  │  $ --> <SK> "},
        {702, 19, "  Begin  QSO  │  Please wait │  End of QSO  │  Coming...   │  Quit QSO   "},
        {703, 0, "Q-Code │ sent as an answer              │ sent as a question"},
        {703, 19, "       │                                │"},
        // A code's second line leaves the code blank; its question side is empty.
        {703, 6, "       │ 1.good 2. changeable 3.bad     │"},
        {712, 8, "  R3 readable with some│ S3 low signal           │ T2 very rough and"},
        {707, 14, "fall time: │        │        │        │        │         │         │       │"},
        {707, 10, "  daytime  │  25 m  │  13 m  │  11 m  │  13 m  │  25 m   │  41 m   │  16 m │"},
        {710, 2, "│     ac  │ alternating current (AC) │ output  │ output power             │"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LinesOf(c.Command).at(c.Line), Cp850FromUtf8(c.Text))
            << "command " << c.Command << " line " << c.Line;
    }
    // Under the QSO box only blanks are written.
    EXPECT_EQ(LinesOf(710)[20].find_first_not_of(' '), std::string::npos);
    // Every SINPO line but the empty one starts one blank in.
    const TTableLines sinpo = LinesOf(711);
    for (size_t i = 0; i < sinpo.size(); ++i) {
        if (i != 7) {
            EXPECT_EQ(sinpo[i].substr(0, 1), " ") << "line " << i;
        }
    }
}

TEST(ReferenceTables, SpellingAlphabetUsesTheAccentedCapitalsOfCodePage850) {
    struct Case {
        int Line;
        int Position;
        unsigned char Byte;
        std::string_view Word;
    };
    // The left pronunciations start at position 21, the right ones at 58.
    const Case cases[] = {
        {2, 21, 0xB5, "ÁL-FA"},   {5, 22, 0x90, "DÉL-TA"},     {10, 21, 0xD6, "ÍN-DI-AH"},
        {16, 21, 0xE0, "ÓS-KAR"}, {4, 59, 0xE9, "JÚ-NI-FORM"}, {2, 62, 0xD4, "SSI-ÈR-RAH"},
    };
    const TTableLines lines = LinesOf(708);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Word);
        const std::string& line = lines.at(c.Line);
        ASSERT_LT(static_cast<size_t>(c.Position), line.size());
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would
        // not equal the expected values.
        EXPECT_EQ(static_cast<unsigned char>(line[c.Position]), c.Byte);
        // The vertical line stands at 36, so a position below 37 belongs to the left half. For È
        // at 62 the word starts at 58, and "SSI-" fills the four columns before it.
        const size_t wordStart = c.Position < 37 ? 21 : 58;
        EXPECT_EQ(line.substr(wordStart, Cp850FromUtf8(c.Word).size()), Cp850FromUtf8(c.Word));
    }
}

TEST(ReferenceTables, SunspotBarsLieOverTheGrid) {
    const TTableLines lines = LinesOf(706);
    const char block = Byte("█");
    // Works out what the empty chart shows at a place between columns 3 and 75. Even lines have
    // only vertical lines, odd lines are horizontal rules. The inner vertical lines stand every
    // four columns from the left edge, at 7, 11 and so on up to 71.
    auto gridCharacter = [](int line, int position) -> std::string_view {
        const bool gridColumn = position > 3 && position < 75 && (position - 3) % 4 == 0;
        if (line % 2 == 0) return position == 3 || position == 75 || gridColumn ? "│" : " ";
        const std::string_view ends = line == 1 ? "┌┐┬" : line == 19 ? "└┘┴" : "├┤┼";
        // Each of the box characters is three bytes in UTF-8.
        if (position == 3) return ends.substr(0, 3);
        if (position == 75) return ends.substr(3, 3);
        return gridColumn ? ends.substr(6, 3) : "─";
    };
    const auto heights = SunspotHeights();
    // Columns 5 to 74 are 70 places, one for each height. The count must be right before the
    // heights are indexed by column further down.
    ASSERT_EQ(heights.size(), 70u);
    for (int line = 1; line <= 19; ++line) {
        SCOPED_TRACE(line);
        // Three columns of label and the chart's columns 3 to 75 make 76. The fixed length also
        // lets the loops below read any of these columns.
        ASSERT_EQ(lines[line].size(), 76u);
        const std::string label = line % 2 == 1 ? std::to_string((19 - line) * 10) : "";
        EXPECT_EQ(lines[line].substr(0, 3), std::string(3 - label.size(), ' ') + label);
        for (int position = 3; position <= 75; ++position) {
            const char actual = lines[line][position];
            // A bar hides the grid behind it, so the grid is compared only where no block stands.
            // Here a block just has to keep off the frame and column 4; whether it belongs to its
            // bar is checked in the next loop.
            if (actual == block) {
                EXPECT_GE(position, 5) << "position " << position;
                EXPECT_LE(position, 74) << "position " << position;
            } else {
                EXPECT_EQ(actual, Byte(gridCharacter(line, position))) << "position " << position;
            }
        }
    }
    // Each bar stands on line 18 and rises without gaps to its height.
    for (int position = SunspotFirstBar; position <= 74; ++position) {
        int height = 0;
        while (height < 18 && lines[18 - height][position] == block) ++height;
        EXPECT_EQ(height, heights[position - SunspotFirstBar]) << "position " << position;
        for (int line = 1; line <= 19; ++line) {
            if (line > 18 - height && line <= 18) continue;
            EXPECT_NE(lines[line][position], block) << "position " << position << " line " << line;
        }
    }
    // The tallest bar reaches line 2, the lowest ones one line.
    EXPECT_EQ(heights[47 - SunspotFirstBar], 17);
    EXPECT_EQ(lines[2][47], block);
    EXPECT_EQ(lines[17][9], Byte("─"));
    EXPECT_EQ(lines[18][9], block);
    // The year labels stand eight apart, 1910 at positions 6 to 9.
    for (int year = 1910, position = 6; year <= 1990; year += 10, position += 8) {
        EXPECT_EQ(lines[20].substr(position, 4), std::to_string(year));
    }
}
