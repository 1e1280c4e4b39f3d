/*
 * Builds a centred window around a help viewer with two scroll bars, which are created first
 * because the viewer's constructor takes them, and ends a modal run on cmCancel.
 */
#include "help/help_window.h"

#include "help/help_viewer.h"

THelpWindow::THelpWindow(THelpFile* helpFile, uint16_t context)
    : TWindow(TRect(0, 0, 80, 22), "Hilfe-System", wnNoNumber) {
    Options |= ofCentered;
    TRect r = GetExtent();
    // Leaves room for the frame: 80 by 22 becomes 76 by 20.
    r.Grow(-2, -1);
    TScrollBar* hScrollBar = StandardScrollBar(sbHorizontal | sbHandleKeyboard);
    TScrollBar* vScrollBar = StandardScrollBar(sbVertical | sbHandleKeyboard);
    Viewer = new THelpViewer(r, hScrollBar, vScrollBar, helpFile, context);
    Insert(Viewer);
}

void THelpWindow::HandleEvent(TEvent& event) {
    TWindow::HandleEvent(event);
    // Run modally, the window turns cmClose into cmCancel; that ends the run.
    if (event.What == evCommand && event.Message.Command == cmCancel && (State & sfModal)) {
        EndModal(cmCancel);
        ClearEvent(event);
    }
}
