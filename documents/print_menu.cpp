/*
 * Offers the sheets and forms as one list of radio buttons and prints the entry with a given
 * index. The index alone links the two steps: low values select a reference sheet, the rest a
 * report form. Sheets go through the printer warning first, while forms go through the stamp
 * check. The entry texts must therefore keep the order of both tables.
 */
#include "documents/print_menu.h"

#include "documents/form_stamp_check.h"
#include "documents/printer_dialogs.h"
#include "documents/reference_sheets.h"
#include "documents/report_forms.h"
#include "documents/text_viewer.h"
#include "views/button.h"
#include "views/desktop.h"
#include "views/dialog.h"
#include "views/label.h"
#include "views/program.h"
#include "views/radio_buttons.h"

namespace {

// The sheets in the order of ReferenceSheets(), then the forms in the order
// of ReportForms().
constexpr std::string_view kEntries[] = {
    "  Shortwave bandplan",
    "  DX-schedule",
    "  Sunspots chart",
    "  Spelling alphabet",
    "  CW alphabet",
    "  QSO abbreviations",
    "  Q-Codes for HAMs",
    "  Country prefixes",
    "  QSL-standard postcard",
    "  Reception report form -> german",
    "  Reception report form -> english",
    "  Reception report form -> french",
    "  Reception report form -> spanish",
    "  Reception report form -> portuguese",
};

// Builds the linked list by recursion: each item is created with the already built list of its
// successors, and the call past the last text supplies the null that ends it.
TSItem* EntryItems(size_t from) {
    return from == std::size(kEntries) ? nullptr : NewSItem(kEntries[from], EntryItems(from + 1));
}

// Only an unchanged stamp leads to printing; the other two verdicts end in a message.
void PrintForm(std::string_view fileName) {
    switch (CheckFormStamp(fileName)) {
        case TFormStamp::Changed: ShowFileChangedError(); return;
        case TFormStamp::Unreadable: ShowCannotOpenFile(fileName); return;
        case TFormStamp::Unchanged: PrintReportForm(fileName); return;
    }
}

}  // namespace

std::span<const std::string_view> PrintMenuEntries() { return kEntries; }

std::optional<uint16_t> ExecPrintMenu(uint16_t selection) {
    auto* dialog = new TDialog(TRect(2, 0, 78, 23), "Print menu");
    auto* entries = new TRadioButtons(TRect(2, 3, 74, 19), EntryItems(0));
    dialog->Insert(entries);
    dialog->Insert(new TLabel(TRect(2, 1, 73, 2), "Please select a form and confirm with [ENTER] !", entries));
    dialog->Insert(new TButton(TRect(25, 20, 35, 22), "~O~kay", cmOK, bfDefault));
    dialog->Insert(new TButton(TRect(38, 20, 48, 22), "Cancel", cmCancel, bfNormal));
    // The choice starts in the list, so that the arrows move through it and
    // Enter confirms with the default button.
    entries->Select();
    TView* shown = Application->ValidView(dialog);
    if (!shown) return std::nullopt;
    // The radio buttons are the dialog's only control with data, a 16-bit index, so selection can
    // serve as the whole record. SetData marks the entry before the dialog runs, and GetData must
    // read the choice before the dialog is deleted.
    shown->SetData(&selection);
    std::optional<uint16_t> choice;
    if (Desktop->ExecView(shown) != cmCancel) {
        shown->GetData(&selection);
        choice = selection;
    }
    delete shown;
    return choice;
}

void PrintMenuEntry(uint16_t index, const std::function<void(uint16_t command)>& openWindow) {
    const std::span<const TReferenceSheet> sheets = ReferenceSheets();
    if (index < sheets.size()) {
        // The window is opened before the printer test, so it appears even if the user then
        // cancels. An empty openWindow would throw here.
        openWindow(sheets[index].WindowCommand);
        if (WarnIfPrinterNotReady()) PrintReferenceSheet(sheets[index]);
        return;
    }
    const std::span<const TReportForm> forms = ReportForms();
    // The subtraction cannot wrap, because smaller indexes have returned above. With 8 sheets and
    // 6 forms, index 9 gives form 1, the German report, and index 14 gives 6, which is out of
    // range and prints nothing.
    if (index - sheets.size() < forms.size()) PrintForm(forms[index - sheets.size()].FileName);
}
