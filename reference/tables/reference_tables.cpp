#include "reference/tables/reference_tables.h"

#include "reference/tables/bandplan.h"
#include "reference/tables/country_prefixes.h"
#include "reference/tables/cw_alphabet.h"
#include "reference/tables/dx_schedule.h"
#include "reference/tables/q_codes.h"
#include "reference/tables/qso_abbreviations.h"
#include "reference/tables/rst_code.h"
#include "reference/tables/sinpo_code.h"
#include "reference/tables/spelling_alphabet.h"
#include "reference/tables/sunspot_chart.h"

namespace {

// The command numbers are those of the application's command list (cmCwAlphabet
// and so on); this library sits below the application and repeats them here.
// There is no command 704.
// clang-format off
constexpr TReferenceTable kTables[] = {
    {702, "CW alphabet",                                "TCwAlphabetView",       CwAlphabetLines},
    {703, "Important Q-codes",                          "TQCodesView",           QCodesLines},
    {705, "Shortwave bandplan",                         "TBandplanView",         BandplanLines},
    {706, "Sunspots chart",                             "TSunspotChartView",     SunspotChartLines},
    {707, "DX-schedule: For best reception conditions", "TDxScheduleView",       DxScheduleLines},
    {708, "Spelling alphabet",                          "TSpellingAlphabetView", SpellingAlphabetLines},
    {709, "Country prefixes",                           "TCountryPrefixesView",  CountryPrefixesLines},
    {710, "QSO abbreviations for HAMs",                 "TQsoAbbreviationsView", QsoAbbreviationsLines},
    {711, "SINPO-code",                                 "TSinpoView",            SinpoLines},
    {712, "RST-code",                                   "TRstView",              RstLines},
};
// clang-format on

}  // namespace

std::span<const TReferenceTable> ReferenceTables() { return kTables; }

const TReferenceTable* FindReferenceTable(uint16_t command) {
    for (const TReferenceTable& table : kTables) {
        if (table.Command == command) return &table;
    }
    return nullptr;
}
