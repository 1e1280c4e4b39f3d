#include "reference/reference_window.h"

#include "reference/reference_views.h"
#include "reference/tables/reference_tables.h"
#include "views/desktop.h"
#include "views/program.h"

namespace {

template <class TInterior>
TView* Make(const TRect& bounds) {
    return new TInterior(bounds);
}

struct TInteriorOf {
    uint16_t Command;
    TReferenceWindow::TInteriorMaker Maker;
};

// Which interior paints the table of each command.
constexpr TInteriorOf kInteriors[] = {
    {702, Make<TCwAlphabetView>},      {703, Make<TQCodesView>},
    {705, Make<TBandplanView>},        {706, Make<TSunspotChartView>},
    {707, Make<TDxScheduleView>},      {708, Make<TSpellingAlphabetView>},
    {709, Make<TCountryPrefixesView>}, {710, Make<TQsoAbbreviationsView>},
    {711, Make<TSinpoView>},           {712, Make<TRstView>},
};

}  // namespace

TReferenceWindow::TReferenceWindow(const TRect& bounds, std::string_view title, TInteriorMaker makeInterior)
    : TWindow(bounds, title, wnNoNumber) {
    TRect inside = GetExtent();
    inside.Grow(-1, -1);
    Insert(makeInterior(inside));
}

void OpenReferenceWindow(uint16_t command) {
    const TReferenceTable* table = FindReferenceTable(command);
    if (!table || !Desktop) return;
    for (const auto& interior : kInteriors) {
        if (interior.Command == command) {
            Desktop->Insert(new TReferenceWindow(TRect(0, 0, 80, 23), table->Title, interior.Maker));
            return;
        }
    }
}
