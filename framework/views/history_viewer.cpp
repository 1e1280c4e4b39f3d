/*
 * Shows one history list as a scrolling list and turns the user's choice into the result of the
 * modal window. The entries stay in the history list and are fetched by index whenever needed.
 */
#include "views/history_viewer.h"

#include <algorithm>

#include "core/keys.h"
#include "views/history_list.h"
#include "views/scroll_bar.h"

THistoryViewer::THistoryViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, uint16_t historyId)
    : TListViewer(bounds, 1, hScrollBar, vScrollBar), HistoryId(historyId) {
    SetRange(HistoryCount(historyId));
    // Entry 0 is normally the text just recorded from the line, so the cursor starts on the one
    // before it.
    if (Range > 1) FocusItem(1);
    // A longest entry of 30 in a view 20 wide gives a range of 0 to 13; short entries give 0.
    if (HScrollBar) HScrollBar->SetRange(0, std::max(HistoryWidth() - Size.X + 3, 0));
}

std::string_view THistoryViewer::GetPalette() const {
    static constexpr char kPalette[] = "\x06\x06\x07\x06\x06";
    return {kPalette, 5};
}

std::string THistoryViewer::GetText(int item, int maxLen) {
    // A negative maxLen would turn into a huge size_t and return the whole text, hence the floor
    // of 0.
    return HistoryStr(HistoryId, item).substr(0, static_cast<size_t>(std::max(maxLen, 0)));
}

int THistoryViewer::HistoryWidth() const {
    size_t width = 0;
    for (int i = 0; i < HistoryCount(HistoryId); ++i) width = std::max(width, HistoryStr(HistoryId, i).size());
    return static_cast<int>(width);
}

void THistoryViewer::HandleEvent(TEvent& event) {
    if ((event.What == evMouseDown && event.Mouse.Double) ||
        (event.What == evKeyDown && event.KeyDown.KeyCode == kbEnter)) {
        EndModal(cmOK);
        ClearEvent(event);
    } else if ((event.What == evKeyDown && event.KeyDown.KeyCode == kbEsc) ||
               (event.What == evCommand && event.Message.Command == cmCancel)) {
        EndModal(cmCancel);
        ClearEvent(event);
    } else {
        TListViewer::HandleEvent(event);
    }
}
