#include "views/dialog.h"

#include "core/keys.h"
#include "views/standard_palettes.h"

TDialog::TDialog(const TRect& bounds, std::string_view title) : TWindow(bounds, title, wnNoNumber) {
    GrowMode = 0;
    Flags = wfMove | wfClose;
    Palette = dpGrayDialog;
    Options |= ofVersion20;
}

std::string_view TDialog::GetPalette() const {
    // The blue and cyan dialog entries are beyond the application palette;
    // every dialog takes the gray one.
    return GrayDialogPalette();
}

void TDialog::HandleEvent(TEvent& event) {
    TWindow::HandleEvent(event);
    switch (event.What) {
        case evKeyDown:
            if (event.KeyDown.KeyCode == kbEsc) {
                TEvent e = MakeMessageEvent(evCommand, cmCancel);
                PutEvent(e);
                ClearEvent(event);
            } else if (event.KeyDown.KeyCode == kbEnter) {
                TEvent e = MakeMessageEvent(evBroadcast, cmDefault);
                PutEvent(e);
                ClearEvent(event);
            }
            break;
        case evCommand:
            switch (event.Message.Command) {
                case cmOK:
                case cmCancel:
                case cmYes:
                case cmNo:
                    if (State & sfModal) {
                        EndModal(event.Message.Command);
                        ClearEvent(event);
                    }
                    break;
                default: break;
            }
            break;
        default: break;
    }
}

bool TDialog::Valid(uint16_t command) {
    if (command == cmCancel) return true;
    return TGroup::Valid(command);
}

const TStreamRec TDialog::Registration = {10, "TDialog", &LoadView<TDialog>, &typeid(TDialog)};

// Dialogs of the first stream version had their own palette choice; they
// all become gray dialogs of the current version.
TDialog::TDialog(TStream& stream) : TWindow(stream) {
    if ((Options & ofVersion) == ofVersion10) {
        Palette = dpGrayDialog;
        Options |= ofVersion20;
    }
}
