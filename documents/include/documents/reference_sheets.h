#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "reference/tables/table_layout.h"

// One printed reference sheet: its German title with the runs of ▓ either
// side, its table, and the publication the table was taken from (empty for
// none).
struct TReferenceSheet {
    // The command of the reference window with the same table.
    uint16_t WindowCommand;
    std::string_view Title;
    int LeftRun;
    int RightRun;
    // Blanks between the title and the right run.
    int RightGap;
    TTableLines (*Table)();
    std::string_view Source;
};

// The eight sheets, in the order of the print menu.
std::span<const TReferenceSheet> ReferenceSheets();

// The lines of a sheet after its readiness test line, in code page 850:
// two empty lines, the title, the identification block, an empty line, the
// table and its source line, an empty line, the identification block and
// the form feed.
TTableLines SheetLines(const TReferenceSheet& sheet);

// Prints a sheet line by line. Says so when the printer is not ready for
// its first line; a fault the user cancels later ends the sheet there.
void PrintReferenceSheet(const TReferenceSheet& sheet);

void PrintBandplanSheet();
void PrintDxScheduleSheet();
void PrintSunspotChartSheet();
void PrintSpellingAlphabetSheet();
void PrintCwAlphabetSheet();
void PrintQsoAbbreviationsSheet();
void PrintQCodesSheet();
void PrintCountryPrefixesSheet();
