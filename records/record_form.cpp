/*
 * Shows one record for editing and hands it back to the list it belongs to. OldRecord is the block
 * in the list's collection that the form was filled from, or null for a new record; the form does
 * not own it. Changes are found by comparing the controls' data with that block, so the form's
 * data size must equal the record size. The list reaches its forms by broadcasts, and a form
 * answers one by clearing the event.
 */
#include "records/record_form.h"

#include <cstring>

#include "app/commands.h"
#include "core/keys.h"
#include "records/number_input_line.h"
#include "records/record_list_dialog.h"
#include "records/record_messages.h"
#include "records/required_input_line.h"
#include "views/message_box.h"

const TStreamRec TRecordForm::Registration = {10070, "TRecordForm", &LoadView<TRecordForm>, &typeid(TRecordForm)};

TRecordForm::TRecordForm(const TRect& bounds, std::string_view title) : TDialog(bounds, title) {}

TRecordForm::TRecordForm(TStream& stream) : TDialog(stream) { FormTag = stream.ReadWord(); }

void TRecordForm::Store(TStream& stream) const {
    TDialog::Store(stream);
    stream.WriteWord(FormTag);
}

std::vector<uint8_t> TRecordForm::CurrentData() {
    std::vector<uint8_t> data(DataSize());
    if (!data.empty()) GetData(data.data());
    return data;
}

// A new form is compared with zero bytes, so one that was left blank or at 0 closes without a
// question.
bool TRecordForm::Changed() {
    std::vector<uint8_t> now = CurrentData();
    if (!OldRecord) {
        for (uint8_t b : now)
            if (b != 0) return true;
        return false;
    }
    return std::memcmp(now.data(), OldRecord, now.size()) != 0;
}

bool TRecordForm::HoldsValidInput() {
    for (TView* v : SubViews()) {
        if (auto* required = dynamic_cast<TRequiredInputLine*>(v); required && !required->HoldsValidInput())
            return false;
        if (auto* number = dynamic_cast<TNumberInputLine*>(v); number && !number->HoldsValidInput()) return false;
    }
    return true;
}

// The form is gone after this call, so the handlers touch no member once they have made it.
void TRecordForm::CloseNow() { DestroyView(this); }

void TRecordForm::HandleEvent(TEvent& event) {
    if ((event.What == evKeyDown && event.KeyDown.KeyCode == kbEsc) ||
        (event.What == evCommand && event.Message.Command == cmCancel)) {
        ClearEvent(event);
        CloseNow();
        return;
    }
    if (event.What == evCommand && event.Message.Command == cmStoreRecord) {
        ClearEvent(event);
        // An unchanged form just closes. If StoreRecord refuses the data, the form stays open with
        // the input.
        if (!Changed() || (ListDialog && ListDialog->StoreRecord(this))) CloseNow();
        return;
    }
    TDialog::HandleEvent(event);
    if (event.What != evBroadcast) return;
    void* info = event.Message.InfoPtr;
    switch (event.Message.Command) {
        case cmFindRecordForm:
            // The null test keeps a form for a new record from answering.
            if (OldRecord && OldRecord == info) ClearEvent(event);
            break;
        case cmFindListForm:
            if (info == ListDialog) ClearEvent(event);
            break;
        case cmQueryCloseForms:
            // Here an answer is a veto: it tells the list that this form will not close.
            if (info == ListDialog && !Valid(cmClose)) ClearEvent(event);
            break;
        case cmCloseForms:
            // Not answered: every form of the list has to see it.
            if (info == ListDialog) CloseNow();
            break;
        default: break;
    }
}

// Closing asks only about changed data. After Yes, StoreRecord has made OldRecord the new block,
// so a second call finds nothing changed; No lets the form close without checking its fields.
bool TRecordForm::Valid(uint16_t command) {
    if (command != cmClose) return TDialog::Valid(command);
    if (!Changed()) return true;
    Select();
    switch (MessageBox(kMsgFormChanged, mfWarning | mfYesButton | mfNoButton | mfCancelButton)) {
        case cmYes:
            if (!ListDialog || !ListDialog->StoreRecord(this)) return false;
            return TDialog::Valid(cmClose);
        case cmNo: return true;
        default: return false;
    }
}
