/*
 * Finds, opens and prints the report forms, which are text files shown in viewer windows. A menu
 * command is looked up with FindReportForm; OpenReportFormCommand then checks the form's stamp and
 * either opens the window or reports why not. PrintReportForm shows the form while the user
 * confirms the printing and closes it afterwards.
 */
#include "documents/report_forms.h"

#include "app/commands.h"
#include "documents/form_stamp_check.h"
#include "documents/printer_dialogs.h"
#include "documents/text_viewer.h"
#include "documents/text_window.h"
#include "views/desktop.h"
#include "views/program.h"

namespace {

constexpr TReportForm kForms[] = {
    {cmQslPostcard, "QSLSTD.DVL", "QSLSTD.DVL"},   {cmReportGerman, "REPXDT.DVL", "REPXDT.DVL"},
    {cmReportEnglish, "REPXEN.DVL", "REPXEN.DVL"}, {cmReportFrench, "REPXFR.DVL", "REPXFR.dvl"},
    {cmReportSpanish, "REPXSP.DVL", "REPXSP.DVL"}, {cmReportPortuguese, "REPXPT.DVL", "REPXPT.DVL"},
};

// A viewer window on the form, on the desktop; null when it was refused.
TView* InsertFormWindow(std::string_view fileName) {
    TView* window = Application->ValidView(new TTextWindow(fileName));
    if (window) Desktop->Insert(window);
    return window;
}

}  // namespace

std::span<const TReportForm> ReportForms() { return kForms; }

// Returns null for a command that belongs to no form. The pointer leads into the constant table,
// so it stays valid and must not be freed.
const TReportForm* FindReportForm(uint16_t command) {
    for (const TReportForm& form : kForms) {
        if (form.Command == command) return &form;
    }
    return nullptr;
}

void OpenReportFormCommand(const TReportForm& form) {
    switch (CheckFormStamp(form.FileName)) {
        case TFormStamp::Changed: ShowFileChangedError(); return;
        case TFormStamp::Unreadable: ShowCannotOpenFile(form.ViewerName); return;
        case TFormStamp::Unchanged: OpenReportForm(form.ViewerName); return;
    }
}

void OpenReportForm(std::string_view fileName) { InsertFormWindow(fileName); }

void PrintReportForm(std::string_view fileName) {
    TView* window = InsertFormWindow(fileName);
    ConfirmFormPrint(fileName);
    // The cast holds because InsertFormWindow creates nothing but TTextWindow objects. A refused
    // window is null and leaves nothing to close.
    if (window) static_cast<TTextWindow*>(window)->Close();
}
