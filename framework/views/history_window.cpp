/*
 * Builds the framed window for a history and reads the choice back from its viewer after the modal
 * run.
 */
#include "views/history_window.h"

#include "views/history_viewer.h"

THistoryWindow::THistoryWindow(const TRect& bounds, uint16_t historyId) : TWindow(bounds, "", wnNoNumber) {
    Flags = wfClose;
    TRect r = GetExtent();
    // Shrinks by one cell on each side to leave room for the frame.
    r.Grow(-1, -1);
    TScrollBar* h = StandardScrollBar(sbHorizontal | sbHandleKeyboard);
    TScrollBar* v = StandardScrollBar(sbVertical | sbHandleKeyboard);
    Viewer = new THistoryViewer(r, h, v, historyId);
    Insert(Viewer);
}

std::string_view THistoryWindow::GetPalette() const {
    static constexpr char kPalette[] = "\x13\x13\x15\x18\x17\x13\x14";
    return {kPalette, 7};
}

// An index outside the list yields an empty text.
std::string THistoryWindow::GetSelection() { return Viewer->GetText(Viewer->Focused, 255); }
