/*
 * Builds a modal dialog for one topic, runs it on the desktop and deletes it afterwards; without a
 * desktop it does nothing.
 */
#include "reference/glossary_dialog.h"

#include "reference/tables/glossary_topics.h"
#include "views/button.h"
#include "views/desktop.h"
#include "views/dialog.h"
#include "views/program.h"
#include "views/static_text.h"

void ShowGlossaryTopic(const TGlossaryTopic& topic) {
    if (!Desktop) return;
    TRect r(0, 0, 66, 14);
    auto* dialog = new TDialog(r, topic.Title);
    dialog->Options |= ofCentered;
    r.Grow(-3, -1);
    // Grow leaves rows 1 to 12; cutting three more ends the text at row 9, clear of the button at
    // row 11.
    r.B.Y -= 3;
    dialog->Insert(new TStaticText(r, topic.Text));
    dialog->Insert(new TButton(TRect(23, 11, 43, 13), "~O~kay", cmOK, bfDefault));
    Desktop->ExecView(dialog);
    delete dialog;
}
