/*
 * Ties each table command to a window title and to a function that delivers the table's lines. The
 * entries hold only function pointers, so looking up a table lays nothing out; that happens when
 * Lines is first called. LaidOutOnce then keeps the result for later calls.
 */
#include "reference/tables/reference_tables.h"

#include "app/commands.h"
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

// Each table is laid out once and kept: every repaint shows the same text.
template <TTableLines (*Make)()>
const TTableLines& LaidOutOnce() {
    // Make is a template argument, so each table gets its own instance of this function and with
    // it its own static. The returned reference stays valid while the program runs.
    static const TTableLines lines = Make();
    return lines;
}

// clang-format off
constexpr TReferenceTable kTables[] = {
    {cmCwAlphabet,       "CW alphabet",                                LaidOutOnce<CwAlphabetLines>},
    {cmQCodes,           "Important Q-codes",                          LaidOutOnce<QCodesLines>},
    {cmBandplan,         "Shortwave bandplan",                         LaidOutOnce<BandplanLines>},
    {cmSunspots,         "Sunspots chart",                             LaidOutOnce<SunspotChartLines>},
    {cmDxSchedule,       "DX-schedule: For best reception conditions", LaidOutOnce<DxScheduleLines>},
    {cmSpellingAlphabet, "Spelling alphabet",                          LaidOutOnce<SpellingAlphabetLines>},
    {cmCountryPrefixes,  "Country prefixes",                           LaidOutOnce<CountryPrefixesLines>},
    {cmQsoAbbreviations, "QSO abbreviations for HAMs",                 LaidOutOnce<QsoAbbreviationsLines>},
    {cmSinpoCode,        "SINPO-code",                                 LaidOutOnce<SinpoLines>},
    {cmRstCode,          "RST-code",                                   LaidOutOnce<RstLines>},
};
// clang-format on

}  // namespace

std::span<const TReferenceTable> ReferenceTables() { return kTables; }

// The pointer refers to the constant table and needs no release. Commands must be unique there,
// since the first match wins.
const TReferenceTable* FindReferenceTable(uint16_t command) {
    for (const TReferenceTable& table : kTables) {
        if (table.Command == command) return &table;
    }
    // Any command without a table ends here, so callers must check for null.
    return nullptr;
}
