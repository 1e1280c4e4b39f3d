/*
 * Compares a report form's DOS time stamp with an expected value and can tell the user that the
 * form was altered. The check only returns a verdict and shows nothing itself. Its caller picks
 * the reaction, and the error dialog is a separate modal call.
 */
#include "documents/form_stamp_check.h"

#include <optional>

#include "documents/text_file.h"
#include "platform/dos_file_stamp.h"
#include "views/button.h"
#include "views/desktop.h"
#include "views/dialog.h"
#include "views/program.h"
#include "views/static_text.h"
#include "views/view_flags.h"

namespace {

constexpr char kFileChangedText[] =
    "\r\r Attention: This textfile has been changed! Your\r"
    " direct access is therefore restricted. Please get in\r"
    " contact with Velmor GmbH immediately! We will send you\r"
    " a proper version of KORVANTIS 1.1 if you like. Please\r"
    " inform your sysop too!";

}  // namespace

TFormStamp CheckFormStamp(std::string_view fileName, uint32_t expected) {
    TTextFile file(fileName);
    if (!file.IsOpen()) return TFormStamp::Unreadable;
    // The stamp is read through the open descriptor, so file has to stay open up to here. A stamp
    // that cannot be read counts as Unreadable, not as Changed.
    const std::optional<uint32_t> stamp = DosFileStamp(file.Descriptor());
    if (!stamp) return TFormStamp::Unreadable;
    return *stamp == expected ? TFormStamp::Unchanged : TFormStamp::Changed;
}

void ShowFileChangedError() {
    auto* dialog = new TDialog(TRect(0, 0, 60, 13), "E R R O R");
    dialog->Options |= ofCenterX | ofCenterY;
    dialog->Insert(new TStaticText(TRect(1, 1, 59, 9), kFileChangedText));
    dialog->Insert(new TButton(TRect(24, 10, 34, 12), "~O~kay", cmOK, bfDefault));
    if (TView* shown = Application->ValidView(dialog)) {
        Desktop->ExecView(shown);
        delete shown;
    }
}
