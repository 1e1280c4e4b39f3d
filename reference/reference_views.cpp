/*
 * Looks up a table's lines once, when the view is constructed, and writes them row by row on each
 * draw.
 */
#include "reference/reference_views.h"

#include "reference/tables/reference_tables.h"

namespace {

const TTableLines& LinesOf(uint16_t command) {
    // Static, because lines_ keeps a reference to it when no table matches the command.
    static const TTableLines none;
    const TReferenceTable* table = FindReferenceTable(command);
    return table ? table->Lines() : none;
}

}  // namespace

TReferenceView::TReferenceView(const TRect& bounds, uint16_t command) : TView(bounds), lines_(LinesOf(command)) {
    GrowMode = gfGrowHiX | gfGrowHiY;
    Options |= ofFramed;
}

void TReferenceView::Draw() {
    // Paints the background first, since empty lines are skipped below.
    TView::Draw();
    for (size_t row = 0; row < lines_.size(); ++row)
        if (!lines_[row].empty()) WriteStr(1, static_cast<int>(row), lines_[row], 1);
}
