/*
 * Builds a modal dialog from a text and option bits, runs it on the desktop and returns the
 * closing command. The low two bits choose the title and bits from 0x0100 up the buttons: 0x0301
 * gives "Error" with Yes and No.
 */
#include "views/message_box.h"

#include <vector>

#include "views/button.h"
#include "views/desktop.h"
#include "views/dialog.h"
#include "views/program.h"
#include "views/static_text.h"

namespace {

constexpr const char* kTitles[] = {"Warning", "Error", "Information", "Confirm"};
constexpr const char* kButtonNames[] = {"~Y~es", "~N~o", "O~K~", "Cancel"};
constexpr uint16_t kButtonCommands[] = {cmYes, cmNo, cmOK, cmCancel};

}  // namespace

uint16_t MessageBoxRect(const TRect& bounds, std::string_view text, uint16_t options) {
    auto* dialog = new TDialog(bounds, kTitles[options & 0x3]);
    dialog->Insert(new TStaticText(TRect(3, 2, dialog->Size.X - 2, dialog->Size.Y - 3), text));
    std::vector<TButton*> buttons;
    // Starts at -2 because each button adds a gap but the last needs none. Two buttons total 22,
    // so in a dialog 40 wide they start at columns 9 and 21.
    int x = -2;
    for (int i = 0; i < 4; ++i) {
        if (options & (0x0100 << i)) {
            auto* b = new TButton(TRect(0, 0, 10, 2), kButtonNames[i], kButtonCommands[i], bfNormal);
            x += b->Size.X + 2;
            buttons.push_back(b);
        }
    }
    x = (dialog->Size.X - x) / 2;
    for (TButton* b : buttons) {
        dialog->Insert(b);
        b->MoveTo(x, dialog->Size.Y - 3);
        x += b->Size.X + 2;
    }
    dialog->SelectNext(false);
    // With no desktop to run on, the answer is Cancel.
    uint16_t result = Desktop ? Desktop->ExecView(dialog) : uint16_t{cmCancel};
    delete dialog;
    return result;
}

uint16_t MessageBox(std::string_view text, uint16_t options) {
    TRect r(0, 0, 40, 9);
    if (Desktop) r.Move((Desktop->Size.X - r.B.X) / 2, (Desktop->Size.Y - r.B.Y) / 2);
    return MessageBoxRect(r, text, options);
}
