#pragma once

#include <cstdint>

#include "app/commands.h"
#include "reference/tables/table_layout.h"
#include "views/view.h"

// The interior of a reference window: writes the lines of the table that a
// command opens from column 1 of each row in its first colour, on a blank
// background, cut off at its edges. It follows the window's lower right
// corner when resized.
class TReferenceView : public TView {
public:
    TReferenceView(const TRect& bounds, uint16_t command);

    void Draw() override;

private:
    const TTableLines& lines_;  // the table's lines, code page 850, kept for the run
};

// The interior of the table of one command.
template <uint16_t Command>
class TTableView : public TReferenceView {
public:
    static constexpr uint16_t TableCommand = Command;
    explicit TTableView(const TRect& bounds) : TReferenceView(bounds, Command) {}
};

// The interiors of the ten reference tables.
using TCwAlphabetView = TTableView<cmCwAlphabet>;
using TQCodesView = TTableView<cmQCodes>;
using TBandplanView = TTableView<cmBandplan>;
using TSunspotChartView = TTableView<cmSunspots>;
using TDxScheduleView = TTableView<cmDxSchedule>;
using TSpellingAlphabetView = TTableView<cmSpellingAlphabet>;
using TQsoAbbreviationsView = TTableView<cmQsoAbbreviations>;
using TCountryPrefixesView = TTableView<cmCountryPrefixes>;
using TSinpoView = TTableView<cmSinpoCode>;
using TRstView = TTableView<cmRstCode>;
