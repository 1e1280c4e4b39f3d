/*
 * Builds a framed window around an interior supplied by the caller, and opens such windows with
 * the title found for a command.
 */
#include "reference/reference_window.h"

#include "reference/tables/reference_tables.h"
#include "views/desktop.h"
#include "views/program.h"

TReferenceWindow::TReferenceWindow(const TRect& bounds, std::string_view title, TInteriorMaker makeInterior)
    : TWindow(bounds, title, wnNoNumber) {
    TRect inside = GetExtent();
    // Leaves the frame free: a window of 80 by 23 gets an interior of 78 by 21.
    inside.Grow(-1, -1);
    Insert(makeInterior(inside));
}

void OpenReferenceWindow(uint16_t command, TReferenceWindow::TInteriorMaker makeInterior) {
    const TReferenceTable* table = FindReferenceTable(command);
    if (!table || !Desktop) return;
    Desktop->Insert(new TReferenceWindow(TRect(0, 0, 80, 23), table->Title, makeInterior));
}
