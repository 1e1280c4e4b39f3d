#pragma once

#include "reference/tables/table_layout.h"

// The tables of the eight printed reference sheets, in German, laid out by
// the same rules as the reference windows; code page 850. The sunspot
// chart, the spelling and the CW alphabet are the windows' own lines; the
// other five carry German texts (and in places other data).
TTableLines BandplanSheetTable();
TTableLines DxScheduleSheetTable();
TTableLines SunspotChartSheetTable();
TTableLines SpellingAlphabetSheetTable();
TTableLines CwAlphabetSheetTable();
TTableLines QsoAbbreviationsSheetTable();
TTableLines QCodesSheetTable();
TTableLines CountryPrefixesSheetTable();
