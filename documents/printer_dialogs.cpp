/*
 * Puts two modal questions in front of printing, both built by one helper that returns null when
 * the dialog cannot be shown. The first appears only if the status byte differs from PrinterReady,
 * and its answer goes back to the caller. The second starts the printing itself. Whoever runs the
 * dialog also deletes it.
 */
#include "documents/printer_dialogs.h"

#include "documents/printer_stream.h"
#include "documents/text_printing.h"
#include "platform/printer_port.h"
#include "views/button.h"
#include "views/desktop.h"
#include "views/dialog.h"
#include "views/program.h"
#include "views/static_text.h"
#include "views/view_flags.h"

namespace {

// The \x03 at the start of a line makes TStaticText centre it.
constexpr char kNotReadyText[] =
    "\r\r\x03 Your printer is not ready... Maybe you have \r\r\x03 forgotten to switch it on? - Please do so!";
constexpr char kConfirmText[] =
    "\r\r\x03 Do you really want to print this form?\r\x03 Then please switch on your printer now!";

// The centred dialog with a text, Okay and Cancel, neither of them default.
TView* AttentionDialog(std::string_view text) {
    auto* dialog = new TDialog(TRect(0, 0, 50, 11), "A T T E N T I O N");
    dialog->Options |= ofCenterX | ofCenterY;
    dialog->Insert(new TStaticText(TRect(1, 1, 49, 7), text));
    dialog->Insert(new TButton(TRect(11, 8, 22, 10), "~O~kay", cmOK, bfNormal));
    dialog->Insert(new TButton(TRect(26, 8, 37, 10), "Cancel", cmCancel, bfNormal));
    return Application->ValidView(dialog);
}

}  // namespace

bool WarnIfPrinterNotReady() {
    if (PrinterStatus() == PrinterReady) return true;
    TView* dialog = AttentionDialog(kNotReadyText);
    // Without a dialog nobody has cancelled, so the caller goes on to print. ConfirmFormPrint does
    // the opposite, since it needs an explicit yes.
    if (!dialog) return true;
    // Okay goes on to the printing, which tests the printer again itself.
    const bool goOn = Desktop->ExecView(dialog) != cmCancel;
    delete dialog;
    return goOn;
}

void ConfirmFormPrint(std::string_view fileName) {
    TView* dialog = AttentionDialog(kConfirmText);
    if (!dialog) return;
    if (Desktop->ExecView(dialog) != cmCancel) PrintTextFile(fileName);
    delete dialog;
}
