#pragma once

#include "views/list_viewer.h"

// The list of a history window: the entries of one history list, the one
// before the newest focused. Enter or a double click ends the window with
// cmOK, Esc with cmCancel.
class THistoryViewer : public TListViewer {
public:
    THistoryViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, uint16_t historyId);

    uint16_t HistoryId;

    std::string GetText(int item, int maxLen) override;
    void HandleEvent(TEvent& event) override;
    std::string_view GetPalette() const override;
    // The length of the longest entry.
    int HistoryWidth() const;
};
