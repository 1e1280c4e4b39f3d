#pragma once

#include <cstdint>

#include "views/dialog.h"

class TScrollBar;

// The mouse options: the double-click speed on a scroll bar, in force at
// once while the dialog is open and tried out on a test text, and whether
// the left and right buttons are swapped. Cancel puts the old speed back.
// Its data record is the 16-bit value of its check boxes: bit 0 for
// "~R~everse mouse buttons".
class TMouseOptionsDialog : public TDialog {
public:
    TMouseOptionsDialog();

    // The speed scroll bar (owned by the dialog).
    TScrollBar* DelayBar = nullptr;
    // DoubleDelay as it was when the dialog was built.
    uint16_t OldDelay = 0;

    void HandleEvent(TEvent& event) override;
};

// Runs the mouse options dialog on MouseReverse and DoubleDelay.
void ShowMouseOptions();
