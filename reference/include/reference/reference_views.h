#pragma once

#include "reference/tables/table_layout.h"
#include "views/view.h"

// The interior of a reference window: writes the lines of its table from
// column 1 of each row in its first colour, on a blank background, cut off
// at its edges. It follows the window's lower right corner when resized.
class TReferenceView : public TView {
public:
    TReferenceView(const TRect& bounds, const TTableLines& lines);

    void Draw() override;

private:
    const TTableLines& lines_;  // the table's lines, code page 850, kept for the run
};

// The interiors of the ten reference tables.
class TCwAlphabetView : public TReferenceView {
public:
    explicit TCwAlphabetView(const TRect& bounds);
};
class TQCodesView : public TReferenceView {
public:
    explicit TQCodesView(const TRect& bounds);
};
class TBandplanView : public TReferenceView {
public:
    explicit TBandplanView(const TRect& bounds);
};
class TSunspotChartView : public TReferenceView {
public:
    explicit TSunspotChartView(const TRect& bounds);
};
class TDxScheduleView : public TReferenceView {
public:
    explicit TDxScheduleView(const TRect& bounds);
};
class TSpellingAlphabetView : public TReferenceView {
public:
    explicit TSpellingAlphabetView(const TRect& bounds);
};
class TQsoAbbreviationsView : public TReferenceView {
public:
    explicit TQsoAbbreviationsView(const TRect& bounds);
};
class TCountryPrefixesView : public TReferenceView {
public:
    explicit TCountryPrefixesView(const TRect& bounds);
};
class TSinpoView : public TReferenceView {
public:
    explicit TSinpoView(const TRect& bounds);
};
class TRstView : public TReferenceView {
public:
    explicit TRstView(const TRect& bounds);
};
