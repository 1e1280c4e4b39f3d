/*
 * Edits the double-click delay and the button reversal in a modal dialog. The delay goes into the
 * global DoubleDelay as soon as the bar moves and is put back on cancel. The reversal instead
 * passes through the dialog's data and reaches MouseReverse only when the dialog ends with
 * something other than cmCancel.
 */
#include "app/mouse_options_dialog.h"

#include "app/click_test_text.h"
#include "views/button.h"
#include "views/check_boxes.h"
#include "views/desktop.h"
#include "views/label.h"
#include "views/program.h"
#include "views/scroll_bar.h"

TMouseOptionsDialog::TMouseOptionsDialog() : TDialog(TRect(0, 0, 34, 12), "Mouse options") {
    Options |= ofCentered;

    DelayBar = new TScrollBar(TRect(3, 4, 30, 5));
    DelayBar->SetParams(1, 1, 20, 20, 1);
    // Lets the bar take the focus, so that its label's hot key has a control to go to.
    DelayBar->Options |= ofSelectable;
    DelayBar->SetValue(DoubleDelay);
    Insert(DelayBar);
    Insert(new TLabel(TRect(2, 2, 21, 3), "~M~ouse double click", DelayBar));
    // A scale above the bar: a short delay at the left.
    Insert(new TClickTestText(TRect(3, 3, 30, 4), "Fast       Medium      Slow"));
    Insert(new TCheckBoxes(TRect(3, 6, 30, 7), NewSItem("~R~everse mouse buttons", nullptr)));
    // Must be taken before the dialog runs, as the first move of the bar overwrites DoubleDelay.
    OldDelay = DoubleDelay;
    Insert(new TButton(TRect(9, 9, 19, 11), "O~K~", cmOK, bfDefault));
    Insert(new TButton(TRect(21, 9, 31, 11), "Cancel", cmCancel, bfNormal));
    SelectNext(false);
}

void TMouseOptionsDialog::HandleEvent(TEvent& event) {
    // Cancel, Esc and the close box all come as cmCancel.
    if (event.What == evCommand && event.Message.Command == cmCancel) DoubleDelay = OldDelay;
    // The check for cancel comes before this call, because TDialog may clear the event while
    // handling it.
    TDialog::HandleEvent(event);
    if (event.What == evBroadcast && event.Message.Command == cmScrollBarChanged) {
        DoubleDelay = static_cast<uint16_t>(DelayBar->Value);
        ClearEvent(event);
    }
}

void ShowMouseOptions() {
    if (!Application || !Desktop) return;
    auto* dialog = static_cast<TMouseOptionsDialog*>(Application->ValidView(new TMouseOptionsDialog));
    if (!dialog) return;
    // The dialog's data is one 16-bit word with a bit for each check box; the single box is bit 0.
    uint16_t reverse = MouseReverse ? 1 : 0;
    dialog->SetData(&reverse);
    if (Desktop->ExecView(dialog) != cmCancel) {
        dialog->GetData(&reverse);
        MouseReverse = (reverse & 1) != 0;
    }
    delete dialog;
}
