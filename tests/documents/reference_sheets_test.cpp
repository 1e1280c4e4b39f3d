/*
 * Checks the eight printed reference sheets line by line and byte by byte, as they would reach the
 * paper. Most checks send a sheet through a file-backed printer port, read the file back and split
 * it at CR LF. Expected text is written in UTF-8 and converted to code page 850 before comparing,
 * so sizes count printed columns. The table of cases and the list of titles are paired by position
 * and must keep the same order. The last test swaps in a scripted printer to see how a sheet ends
 * when writes fail.
 */
#include "documents/reference_sheets.h"

#include <gtest/gtest.h>

#include "core/codepage.h"
#include "core/keys.h"
#include "documents_harness.h"

namespace {

// What a sheet routine sends to a file destination.
std::string PrintToFile(void (*print)()) {
    // Destruction runs backwards, which the order of these locals relies on: the printer override
    // goes first, then the port it points to, and the folder holding the output file last.
    TTempFolder folder;
    const std::string out = (folder.Path() / "printer.out").string();
    auto port = OpenPrinterPort(out);
    TUsePrinter use(port.get());
    print();
    // The port is still open here, so the bytes of the job must have reached the file by the time
    // the sheet routine returns.
    return ReadFileBytes(out);
}

// The printed lines, each checked to end with CR LF.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t end = bytes.find("\r\n", start);
        // Stopping here is needed as well as failing: adding 2 to npos would wrap round to 1 and
        // the loop would start again near the beginning.
        if (end == std::string::npos) {
            ADD_FAILURE() << "a line without CR LF at the end";
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        // Catches a stray CR or LF inside a line. "A\r\r\n", for example, is cut at the second CR
        // and leaves "A\r".
        EXPECT_EQ(lines.back().find_first_of("\r\n"), std::string::npos) << lines.back();
        start = end + 2;
    }
    return lines;
}

// Turns expected UTF-8 text into the single-byte form the sheets print, so a box character of
// three bytes becomes one.
std::string Cp(std::string_view utf8) { return Cp850FromUtf8(utf8); }

// What one sheet is expected to print between its two identification blocks.
struct TSheetCase {
    void (*Print)();
    const char* Title;  // the 93-character title line, as UTF-8
    // Counts the lines from the one after the upper empty line, without the source line.
    size_t TableLines;
    // A source line follows the table directly and makes the page one line longer.
    bool HasSource;
    // Lines of the table (0-based) and what they read on paper.
    std::vector<std::pair<size_t, std::string>> Samples;
};

const std::string kRule = "   " + std::string(71, '-');
const std::string kIdentification = "   KORVANTIS  1.1  Velmor GmbH";

// Builds a title line from two shaded runs around the text, with two blanks before it and gap
// blanks after. The parts must add up to 93 characters: the band plan has 22 + 2 + 24 + 2 + 43.
// The shade takes several bytes in UTF-8, so it is appended as a string and the length is right
// only after conversion.
std::string Runs(int left, std::string_view title, int gap, int right) {
    std::string line;
    for (int i = 0; i < left; ++i) line += "▓";
    line += "  " + std::string(title) + std::string(static_cast<size_t>(gap), ' ');
    for (int i = 0; i < right; ++i) line += "▓";
    return line;
}

// Counts characters, not bytes, so a column width can be passed directly.
std::string Dashes(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "─";
    return s;
}

// A sheet with no samples still has its frame and line count checked.
std::vector<TSheetCase> SheetCases() {
    return {
        {PrintBandplanSheet,
         "",
         21,
         false,
         {{0, "    Art der Nutzung    │             Bänder    │             Frequenzen "},
          {1, Dashes(23) + "┼" + Dashes(23) + "┼" + Dashes(28)},
          {2, "           Rundfunk    │     120-Meter-Band    │     2.300 -  2.495 kHz"},
          {16, "        Amateurfunk    │      15-Meter-Band    │    21.100 - 21.450 kHz"},
          {20, Dashes(23) + "┴" + Dashes(23) + "┴" + Dashes(27)}}},
        {PrintDxScheduleSheet,
         "",
         20,
         true,
         {{0, "Jahreszeit │ Europa │ N-Amer │ S-Amer │ Afrika │ S-Asien │ O-Asien │ Austr │"},
          {1, Dashes(11) + "┼" + Dashes(8) + "┼" + Dashes(8) + "┼" + Dashes(8) + "┼" + Dashes(8) + "┼" + Dashes(9) +
                  "┼" + Dashes(9) + "┼" + Dashes(7) + "┼─"},
          {2, "           │        │        │        │        │         │         │       │"},
          {3, "Sommer:    │        │        │        │        │         │         │       │"},
          {4, "  morgens  │  41 m  │  31 m  │  31 m  │  19 m  │  16 m   │  19 m   │  25 m │"},
          {13, "Frühling   │        │        │        │        │         │         │       │"},
          {14, "u. Herbst: │        │        │        │        │         │         │       │"},
          {16, "  tagsüber │  25 m  │  16 m  │  13 m  │  16 m  │  16 m   │  25 m   │  16 m │"}}},
        {PrintSunspotChartSheet, "", 21, false, {{0, "    Anzahl der Sonnenflecken von 1910 bis heute "}}},
        {PrintSpellingAlphabetSheet, "", 20, false, {}},
        {PrintCwAlphabetSheet,
         "",
         21,
         false,
         {{18, "  = --> <KA>  │  ! --> <AS>  │  @ --> <AR>  │  # --> <KN>  │  $ --> <SK> "},
          {19, "  Beginn QSO  │  warten Sie  │  Ende QSO    │  kommen nur  │  QSO-Schluss"}}},
        {PrintQsoAbbreviationsSheet,
         "",
         20,
         true,
         {{0, "┌" + Dashes(9) + "┬" + Dashes(26) + "┬" + Dashes(9) + "┬" + Dashes(26) + "┐"},
          {1, "│    abt  │ ungefähr (about)         │     om  │ Anrede Funkamateur       │"},
          {16, "│   inpt  │ Eingangsleistung (input) │     73  │ viele Grüsse             │"},
          {19, "└" + Dashes(9) + "┴" + Dashes(26) + "┴" + Dashes(9) + "┴" + Dashes(26) + "┘"}}},
        {PrintQCodesSheet,
         "",
         21,
         false,
         {{0, "Q-Code │ Als Antwort ausgegeben         │ Als Frage ausgegeben "},
          {1, Dashes(7) + "┼" + Dashes(32) + "┼" + Dashes(35)},
          {2, "   QRA │ Name meiner Funkstelle ist...  │ Wie ist der Name der Funkstelle?"},
          {16, "       │ verkehren.                     │ verkehren?"},
          {19, "   QRT │ Stellen Sie Übermittlung ein.  │ Soll ich Übermittlung einstellen?"},
          {20, Dashes(7) + "┴" + Dashes(32) + "┴" + Dashes(35)}}},
        {PrintCountryPrefixesSheet,
         "",
         20,
         true,
         {{0, " ┌" + Dashes(9) + "┬" + Dashes(13) + "┬" + Dashes(9) + "┬" + Dashes(13) + "┬" + Dashes(9) + "┬" +
                  Dashes(13) + "┐"},
          {1, " │ Kennung │   Region 1  │      OE │  Österreich │ Kennung │  Region 2   │"},
          {2, " ├─────────┼─────────────┤      OH │  Finnland   ├─────────┼─────────────┤"},
          {7, " │      EI │   Irland    │      SM │  Schweden   │      OA │  Peru       │"}}},
    };
}

// Every sheet: three empty lines, the 93-character title, the
// identification block, an empty line, the table (and its source), an empty
// line, the block again and the form feed line.
TEST(ReferenceSheets, FrameOfEverySheet) {
    // Entry s belongs to case s of SheetCases; the first string only labels failures.
    const std::pair<const char*, std::string> titles[] = {
        {"Band plan", Runs(22, "KW-Bänder und Frequenzen", 2, 43)},
        {"DX schedule", Runs(25, "DX-Fahrplan", 2, 53)},
        {"Sunspots", Runs(24, "Sonnenflecken-Zyklen", 2, 45)},
        {"Spelling", Runs(24, "Buchstabier-Alphabet", 2, 45)},
        {"CW", Runs(25, "Morsealphabet", 2, 51)},
        {"QSO", Runs(23, "Abkürzungen im QSO", 2, 48)},
        {"Q-codes", Runs(22, "Q-Codes im Funkverkehr", 2, 45)},
        {"Prefixes", Runs(25, "Landeskenner", 1, 53)},
    };
    const std::vector<TSheetCase> cases = SheetCases();
    for (size_t s = 0; s < cases.size(); ++s) {
        SCOPED_TRACE(titles[s].first);
        const TSheetCase& c = cases[s];
        const std::vector<std::string> lines = Lines(PrintToFile(c.Print));
        // The Q-codes give 3 + 1 + 3 + 1 + 21 + 0 + 1 + 3 + 1 = 34 lines; the DX schedule also
        // gives 34, with 20 table lines and a source. The assertion below must stop the test on a
        // mismatch, because the fixed indexes after it depend on this count.
        const size_t expected = 3 + 1 + 3 + 1 + c.TableLines + (c.HasSource ? 1 : 0) + 1 + 3 + 1;
        ASSERT_EQ(lines.size(), expected);
        EXPECT_EQ(lines[0], "");
        EXPECT_EQ(lines[1], "");
        EXPECT_EQ(lines[2], "");
        EXPECT_EQ(lines[3], Cp(titles[s].second));
        EXPECT_EQ(lines[3].size(), 93u);
        for (size_t block : {size_t{4}, expected - 4}) {
            EXPECT_EQ(lines[block], kRule);
            EXPECT_EQ(lines[block + 1], kIdentification);
            EXPECT_EQ(lines[block + 2], kRule);
        }
        EXPECT_EQ(lines[7], "");
        EXPECT_EQ(lines[expected - 5], "");
        if (c.HasSource) {
            const std::string& source = lines[8 + c.TableLines];
            EXPECT_EQ(source.rfind("   Quelle: ", 0), 0u) << source;
            EXPECT_LE(source.size(), 80u);
        }
        EXPECT_EQ(lines.back(), "\x0C");
        for (const auto& [index, text] : c.Samples) EXPECT_EQ(lines[8 + index], Cp(text)) << index;
    }
}

// The expected bytes are spelled out here instead of going through Cp, so a wrong conversion
// cannot hide by affecting both sides.
TEST(ReferenceSheets, CodePage850BytesOnPaper) {
    const std::string spelling = PrintToFile(PrintSpellingAlphabetSheet);
    EXPECT_NE(spelling.find("\xB5L-FA"), std::string::npos);
    // The title's dark shade, the box lines and an umlaut as single bytes.
    const std::string bandplan = PrintToFile(PrintBandplanSheet);
    // The three empty lines take six bytes, so the title begins at offset 6.
    EXPECT_EQ(bandplan.substr(6, 3), "\xB2\xB2\xB2");
    EXPECT_NE(bandplan.find("B\x84nder    \xB3"), std::string::npos);
    EXPECT_NE(bandplan.find("\xC4\xC4\xC5\xC4"), std::string::npos);
    const std::string prefixes = PrintToFile(PrintCountryPrefixesSheet);
    for (const char* prefix : {"      EI \xB3", "      SM \xB3", "      OA \xB3"}) {
        EXPECT_NE(prefixes.find(prefix), std::string::npos) << prefix;
    }
    // The sheet prints the same page every time.
    EXPECT_EQ(PrintToFile(PrintCountryPrefixesSheet), prefixes);
}

// Not ready for the first line: the message, and nothing of the sheet. A
// fault later that the user cancels ends the sheet, and the program goes on.
TEST(ReferenceSheets, NotReadyAndCancelledFault) {
    TDocumentsHarness h;
    TTestPrinter printer;
    printer.FailFrom = 0;
    TUsePrinter use(&printer);
    std::string screen;
    // The script is used up in order: Esc cancels the printer's prompt, the action notes the
    // message that follows, and Enter closes it.
    h.Device.PushKey(kbEsc);
    h.Device.PushAction([&] { screen = ScreenText(h); });
    h.Device.PushKey(kbEnter);
    PrintQCodesSheet();
    EXPECT_NE(screen.find("Oops! Your printer is not ready!"), std::string::npos);
    EXPECT_NE(screen.find("Print job aborted."), std::string::npos);
    EXPECT_EQ(printer.All(), "");

    TTestPrinter failing;
    // Writes count from 0, so ten lines get through, up to the second line of the table, and the
    // eleventh fails.
    failing.FailFrom = 10;
    TUsePrinter useFailing(&failing);
    h.Device.PushKey(kbEsc);
    PrintQCodesSheet();
    // The single Esc was taken by the prompt, and no further key was needed to end the sheet.
    EXPECT_TRUE(h.Device.ScriptEmpty());
    // The refused attempt is counted too: ten good writes and one failed, with none tried after
    // the cancel.
    EXPECT_EQ(failing.Writes, 11);
    ASSERT_EQ(failing.Ends.size(), 1u);
    EXPECT_EQ(failing.Ends[0], TJobEnd::Cancel);
    EXPECT_EQ(Lines(failing.Jobs[0]).size(), 10u);
}

}  // namespace
