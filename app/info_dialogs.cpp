/*
 * Shows the fixed information boxes, all built from one table. Each public Show function passes
 * its command to RunInfoDialog, which has MakeInfoDialog look up the row and build the dialog,
 * then runs it modally and deletes it. Building is kept apart from running, so a box can be made
 * without an application or a desktop.
 */
#include "app/info_dialogs.h"

#include <iterator>
#include <string>

#include "app/commands.h"
#include "core/codepage.h"
#include "views/button.h"
#include "views/desktop.h"
#include "views/dialog.h"
#include "views/program.h"
#include "views/static_text.h"

namespace {

struct TInfoBox {
    uint16_t Command;
    const char* Title;
    const char* Text;  // UTF-8; character 3 centres a line, 13 breaks it
};

// clang-format off
constexpr TInfoBox kInfoBoxes[] = {
    {cmQuickHelp, "Q u i c k H e l p",
     "\r\r"
     "     F2: Logbook          │  F1:    Help system\r"
     "     F3: Stations         │  Alt:   Menu\r"
     "     F4: QSL cards        │  ESC:   Close window\r"
     "     F7: Print menu       │  Alt-X: Quit to DOS"},
    {cmContact, "C o n t a c t   a d d r e s s",
     "\r"
     "\x03Velmor GmbH\r"
     "\x03Software for radio listeners\r"
     "\x03Am Sendeturm 7\r"
     "\x03" "12345 Musterstadt\r"
     "\x03Germany\r"
     "\r"
     "\x03www.velmor.example"},
    {cmEmailContact, "E - m a i l   a d d r e s s",
     "\r"
     "\x03Questions, ideas, or a fault to report?\r"
     "\x03Write to the Korvantis team at Velmor GmbH:\r"
     "\r"
     "\x03korvantis@velmor.example\r"
     "\r"
     "\x03News and updates: www.velmor.example"},
};
// clang-format on

void RunInfoDialog(uint16_t command) {
    // Tested before anything is built, so an early return leaves no dialog behind.
    if (!Application || !Desktop) return;
    TView* dialog = Application->ValidView(MakeInfoDialog(command));
    if (!dialog) return;
    // The result is not needed, since the box has just one button and changes nothing.
    Desktop->ExecView(dialog);
    delete dialog;
}

}  // namespace

TDialog* MakeInfoDialog(uint16_t command) {
    for (const TInfoBox& box : kInfoBoxes) {
        if (box.Command != command) continue;
        auto* dialog = new TDialog(TRect(0, 0, 60, 13), box.Title);
        dialog->Options |= ofCentered;
        // The table is written in UTF-8 while the views draw code page 850, so the box-drawing
        // bars need converting. Columns 1 to 58 and rows 1 to 8 keep the text inside the frame and
        // clear of the button at row 10.
        dialog->Insert(new TStaticText(TRect(1, 1, 59, 9), Cp850FromUtf8(box.Text)));
        dialog->Insert(new TButton(TRect(20, 10, 40, 12), "O~kay", cmOK, bfDefault));
        return dialog;
    }
    return nullptr;
}

void ShowQuickHelp() { RunInfoDialog(cmQuickHelp); }
void ShowContact() { RunInfoDialog(cmContact); }
void ShowEmailContact() { RunInfoDialog(cmEmailContact); }
