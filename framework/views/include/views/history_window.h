#pragma once

#include "views/window.h"

class THistoryViewer;

// The drop-down of a history: a window with a close box around a history
// viewer and its scroll bars.
class THistoryWindow : public TWindow {
public:
    THistoryWindow(const TRect& bounds, uint16_t historyId);

    THistoryViewer* Viewer = nullptr;

    std::string_view GetPalette() const override;
    // The focused entry.
    std::string GetSelection();
};
