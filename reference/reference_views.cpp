#include "reference/reference_views.h"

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
const TTableLines& Cached() {
    static const TTableLines lines = Make();
    return lines;
}

}  // namespace

TReferenceView::TReferenceView(const TRect& bounds, const TTableLines& lines) : TView(bounds), lines_(lines) {
    GrowMode = gfGrowHiX | gfGrowHiY;
    Options |= ofFramed;
}

void TReferenceView::Draw() {
    TView::Draw();
    for (size_t row = 0; row < lines_.size(); ++row)
        if (!lines_[row].empty()) WriteStr(1, static_cast<int>(row), lines_[row], 1);
}

TCwAlphabetView::TCwAlphabetView(const TRect& b) : TReferenceView(b, Cached<CwAlphabetLines>()) {}
TQCodesView::TQCodesView(const TRect& b) : TReferenceView(b, Cached<QCodesLines>()) {}
TBandplanView::TBandplanView(const TRect& b) : TReferenceView(b, Cached<BandplanLines>()) {}
TSunspotChartView::TSunspotChartView(const TRect& b) : TReferenceView(b, Cached<SunspotChartLines>()) {}
TDxScheduleView::TDxScheduleView(const TRect& b) : TReferenceView(b, Cached<DxScheduleLines>()) {}
TSpellingAlphabetView::TSpellingAlphabetView(const TRect& b) : TReferenceView(b, Cached<SpellingAlphabetLines>()) {}
TQsoAbbreviationsView::TQsoAbbreviationsView(const TRect& b) : TReferenceView(b, Cached<QsoAbbreviationsLines>()) {}
TCountryPrefixesView::TCountryPrefixesView(const TRect& b) : TReferenceView(b, Cached<CountryPrefixesLines>()) {}
TSinpoView::TSinpoView(const TRect& b) : TReferenceView(b, Cached<SinpoLines>()) {}
TRstView::TRstView(const TRect& b) : TReferenceView(b, Cached<RstLines>()) {}
