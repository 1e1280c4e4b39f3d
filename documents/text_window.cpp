/*
 * Opens a file in a numbered window as large as the desktop, with a scrolling viewer inside; the
 * desktop must exist first.
 */
#include "documents/text_window.h"

#include <limits>

#include "documents/text_viewer.h"
#include "views/desktop.h"
#include "views/program.h"
#include "views/view_flags.h"

int16_t NextTextWindowNumber = 1;

TTextWindow::TTextWindow(std::string_view fileName) : TWindow(Desktop->GetExtent(), fileName, NextTextWindowNumber) {
    Options |= ofTileable;
    // Stops at 32767 instead of overflowing; later windows share that number.
    if (NextTextWindowNumber < std::numeric_limits<int16_t>::max()) ++NextTextWindowNumber;
    TRect inner = GetExtent();
    // Leaves one cell on each side for the frame.
    inner.Grow(-1, -1);
    TScrollBar* hScrollBar = StandardScrollBar(sbHorizontal | sbHandleKeyboard);
    TScrollBar* vScrollBar = StandardScrollBar(sbVertical | sbHandleKeyboard);
    Insert(new TTextViewer(inner, hScrollBar, vScrollBar, fileName));
}
