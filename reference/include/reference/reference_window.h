#pragma once

#include <cstdint>

#include "views/window.h"

// A window showing one fixed reference table. It keeps every default of a
// window (movable, resizable, zoomable, closable, no number, blue); the
// interior, made by makeInterior on the area inside the frame, paints the
// table.
class TReferenceWindow : public TWindow {
public:
    using TInteriorMaker = TView* (*)(const TRect& bounds);

    TReferenceWindow(const TRect& bounds, std::string_view title, TInteriorMaker makeInterior);
};

// Opens a new reference window titled with the table of command, its
// interior made by makeInterior, at the top left of the desktop in front of
// all others.
void OpenReferenceWindow(uint16_t command, TReferenceWindow::TInteriorMaker makeInterior);

// Opens a new reference window with the interior TInterior (one of the
// reference views) for its table.
template <class TInterior>
void OpenReferenceWindow() {
    OpenReferenceWindow(TInterior::TableCommand, [](const TRect& bounds) -> TView* { return new TInterior(bounds); });
}
