/*
 * Builds the printed reference sheets as lists of code page 850 lines and sends them to the
 * printer. An entry of kSheets supplies a sheet's title, bar widths, table function and optional
 * source note. SheetLines frames the table with a heading, identification blocks and a closing
 * form feed. PrintReferenceSheet passes the result to a print job line by line, and the named
 * print functions pick their entry by its position.
 */
#include "documents/reference_sheets.h"

#include "app/commands.h"
#include "core/codepage.h"
#include "documents/printer_stream.h"
#include "documents/sheet_tables.h"
#include "views/message_box.h"

namespace {

// clang-format off
constexpr TReferenceSheet kSheets[] = {
    {cmBandplan, "KW-Bänder und Frequenzen", 22, 43, 2, BandplanSheetTable, ""},
    {cmDxSchedule, "DX-Fahrplan", 25, 53, 2, DxScheduleSheetTable,
     "   Quelle: ITU-R Empfehlung P.533, KW-Ausbreitungsvorhersage für Mitteleuropa"},
    {cmSunspots, "Sonnenflecken-Zyklen", 24, 45, 2, SunspotChartSheetTable, ""},
    {cmSpellingAlphabet, "Buchstabier-Alphabet", 24, 45, 2, SpellingAlphabetSheetTable, ""},
    {cmCwAlphabet, "Morsealphabet", 25, 51, 2, CwAlphabetSheetTable, ""},
    {cmQsoAbbreviations, "Abkürzungen im QSO", 23, 48, 2, QsoAbbreviationsSheetTable,
     "   Quelle: DARC e.V., Amateurfunk-Lehrgang, Betriebstechnik und Vorschriften"},
    {cmQCodes, "Q-Codes im Funkverkehr", 22, 45, 2, QCodesSheetTable, ""},
    {cmCountryPrefixes, "Landeskenner", 25, 53, 1, CountryPrefixesSheetTable,
     "   Quelle: ITU, Vollzugsordnung für den Funkdienst (VO Funk), Anhang 42"},
};
// clang-format on

const std::string kRule = "   " + std::string(71, '-');
// Goes into the sheet without conversion, so it must stay plain ASCII.
constexpr char kIdentification[] = "   KORVANTIS  1.1  Velmor GmbH";
constexpr char kFormFeed[] = "\x0C";

void AddIdentificationBlock(TTableLines& lines) {
    lines.push_back(kRule);
    lines.push_back(kIdentification);
    lines.push_back(kRule);
}

}  // namespace

std::span<const TReferenceSheet> ReferenceSheets() { return kSheets; }

TTableLines SheetLines(const TReferenceSheet& sheet) {
    TTableLines lines = {"", ""};
    // Title, bars and blanks add up to 93 columns in every entry of kSheets: the DX sheet has 25 +
    // 2 + 11 + 2 + 53. A new title needs its bars adjusted to match.
    lines.push_back(Repeat("▓", sheet.LeftRun) + "  " + std::string(sheet.Title) + Blanks(sheet.RightGap) +
                    Repeat("▓", sheet.RightRun));
    // Converts after joining, since a bar character takes three bytes in UTF-8 and one on paper.
    // The table lines below are added as they come, so the table functions must deliver code page
    // 850.
    lines.back() = Cp850FromUtf8(lines.back());
    AddIdentificationBlock(lines);
    lines.push_back("");
    for (std::string& line : sheet.Table()) lines.push_back(std::move(line));
    if (!sheet.Source.empty()) lines.push_back(Cp850FromUtf8(sheet.Source));
    lines.push_back("");
    AddIdentificationBlock(lines);
    lines.push_back(kFormFeed);
    return lines;
}

void PrintReferenceSheet(const TReferenceSheet& sheet) {
    TPrintJob job;
    // Tries the printer with an empty line before the sheet is built.
    if (!job.WriteLine("")) {
        MessageBox("\x03Oops! Your printer is not ready!\r\x03Print job aborted.", mfInformation | mfOKButton);
        return;
    }
    // A fault the user cancels ends the sheet; the prompt has said enough.
    for (const std::string& line : SheetLines(sheet)) {
        if (!job.WriteLine(line)) return;
    }
    // Reached when the job has taken the whole sheet; a refused line returns earlier and skips
    // this.
    job.Finish();
}

// The index ties this function and those below to the order of kSheets: inserting an entry in the
// middle makes them print the wrong sheets.
void PrintBandplanSheet() { PrintReferenceSheet(kSheets[0]); }
void PrintDxScheduleSheet() { PrintReferenceSheet(kSheets[1]); }
void PrintSunspotChartSheet() { PrintReferenceSheet(kSheets[2]); }
void PrintSpellingAlphabetSheet() { PrintReferenceSheet(kSheets[3]); }
void PrintCwAlphabetSheet() { PrintReferenceSheet(kSheets[4]); }
void PrintQsoAbbreviationsSheet() { PrintReferenceSheet(kSheets[5]); }
void PrintQCodesSheet() { PrintReferenceSheet(kSheets[6]); }
void PrintCountryPrefixesSheet() { PrintReferenceSheet(kSheets[7]); }
