/*
 * Runs the window for one record file, from opening and locking it to replacing it on saving. The
 * constructor loads the records and builds the controls, and Opened becomes true only when every
 * step has worked. Editing takes a fresh form from the open file, and StoreRecord puts its data
 * back into DataRecords, which the key list shows. Changes live in memory, marked by Modified and
 * counted in changes_, until Save writes them. Closing first asks the forms, then the list, and
 * destroys the forms before the list.
 */
#include "records/record_list_dialog.h"

#include <sys/stat.h>

#include <unistd.h>

#include <cstring>
#include <ctime>

#include "app/commands.h"
#include "core/keys.h"
#include "records/record_collection.h"
#include "records/record_file.h"
#include "records/record_form.h"
#include "records/record_key_box.h"
#include "records/record_messages.h"
#include "records/record_rescue.h"
#include "streams/dos_stream.h"
#include "streams/resource_file.h"
#include "views/button.h"
#include "views/desktop.h"
#include "views/label.h"
#include "views/message_box.h"
#include "views/program.h"
#include "views/scroll_bar.h"

namespace {

// Anything but Yes and No, such as Cancel, is taken as calling the action off.
constexpr uint16_t kQuestion = mfWarning | mfYesButton | mfNoButton | mfCancelButton;

void ShowError(const std::string& text) { MessageBox(text, mfError | mfOKButton); }

struct TButtonRow {
    const char* Title;
    uint16_t Command;
    uint8_t Flags;
};

const TButtonRow kButtons[] = {
    {"~E~dit", cmEditRecord, bfDefault},
    {"~N~ew", cmNewRecord, bfNormal},
    {"~D~elete", cmDeleteRecord, bfNormal},
    {"~S~ave", cmSaveRecords, bfNormal},
};

// The width of the key list.
constexpr int kKeyWidth = 12;

// The file's modification time in local time, for the rescue question, or "?" if it cannot be had.
std::string FileTime(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return "?";
    char text[32];
    struct tm local;
    localtime_r(&st.st_mtime, &local);
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

}  // namespace

TRecordListDialog::TRecordListDialog(std::string_view fileName)
    : TDialog(TRect(2, 2, 32, 16), RecordFileNamesFor(fileName).Title), names_(RecordFileNamesFor(fileName)) {
    FileName = names_.Shown;
    // Each early return leaves Opened false and KeyBox null. Valid(cmValid) then refuses the
    // dialog, and the destructor copes with what is there.
    if (!OpenFile()) return;

    std::unique_ptr<TRecordForm> form = ReadRecordForm(*ResFile);
    if (!form) {
        ShowError(kMsgNoFileAccess);
        return;
    }
    if (Desktop) {
        TRect r = Desktop->GetExtent();
        // Against the right edge: on a desktop 80 columns wide, this dialog of 30 starts at column
        // 50.
        MoveTo(r.B.X - Size.X, 1);
    }
    std::unique_ptr<TRecordCollection> records = ReadRecords(*ResFile);
    if (!records || !FormFitsRecords(*form, *records)) return;
    DataRecords = records.release();
    // This comes before the key list is made, because it may delete DataRecords and put the
    // rescued records in its place.
    OfferRescue(*form);

    auto* bar = new TScrollBar(TRect(kKeyWidth + 2, 3, kKeyWidth + 3, 13));
    Insert(bar);
    KeyBox = new TRecordKeyBox(TRect(2, 3, kKeyWidth + 2, 13), 1, bar);
    KeyBox->NewList(DataRecords);
    Insert(KeyBox);
    Insert(new TLabel(TRect(2, 2, 12, 3), "~S~elect", KeyBox));
    int y = 3;
    for (const TButtonRow& b : kButtons) {
        Insert(new TButton(TRect(kKeyWidth + 4, y, kKeyWidth + 16, y + 2), b.Title, b.Command, b.Flags));
        y += 2;
    }
    SelectNext(false);
    Opened = true;
    // Joining comes last, when the records and the key list are complete.
    RecordRescueJoin(this);
}

TRecordListDialog::~TRecordListDialog() {
    // The list leaves first, so that the rescue no longer knows of it while its parts are deleted.
    RecordRescueLeave(this);
    // The key list shows the records: it lets go of them before they go.
    if (KeyBox) KeyBox->NewList(nullptr);
    delete DataRecords;
    delete ResFile;
}

bool TRecordListDialog::OpenFile() {
    // A file that may not be written cannot be saved: it does not open,
    // whoever runs the program.
    if (IsReadOnlyFile(names_.OnDisk)) return false;
    if (!OpenResFile(names_.OnDisk, ResFile, stOpen)) return false;
    // Only InUse stops the opening; with any other result the file stays open.
    if (lock_.Acquire(names_.OnDisk) == TFileLock::TResult::InUse) {
        delete ResFile;
        ResFile = nullptr;
        ShowError(RecordMsgFormat(kMsgFileInUse, {FileName}));
        // Keeps Valid(cmValid) from adding a second message about the same failure.
        reported_ = true;
        return false;
    }
    return true;
}

void TRecordListDialog::OfferRescue(TRecordForm& form) {
    if (!RecordFileExists(names_.Rescue)) return;
    std::string base = names_.Rescue.substr(names_.Rescue.rfind('/') + 1);
    std::string text = RecordMsgFormat(kMsgRescueFound, {base, FileTime(names_.Rescue)});
    // After No the rescue file stays where it is, and the list shows the file's own records.
    if (MessageBox(text, mfConfirmation | mfYesButton | mfNoButton) != cmYes) return;
    TResourceFile* rescue = nullptr;
    if (!OpenResFile(names_.Rescue, rescue, stOpenRead)) return;
    std::unique_ptr<TRecordCollection> records = ReadRecords(*rescue);
    // The records are an object of their own by now, so the rescue file can be closed at once.
    delete rescue;
    // Rescued records must fit the form of the file just opened, since that form will edit them
    // and be saved with them.
    if (!records || !FormFitsRecords(form, *records) || records->KeyType != DataRecords->KeyType) {
        ShowError(RecordMsgFormat(kMsgCannotOpen, {names_.Rescue}));
        return;
    }
    delete DataRecords;
    DataRecords = records.release();
    // The rescued records are not in the record file yet, so closing has to ask about them. Save
    // removes the rescue file only when rescueTaken_ is set.
    Modified = true;
    rescueTaken_ = true;
}

std::unique_ptr<TRecordForm> TRecordListDialog::ReadForm() {
    if (!ResFile) return nullptr;
    std::unique_ptr<TRecordForm> form = ReadRecordForm(*ResFile);
    if (form && !FormFitsRecords(*form, *DataRecords)) form.reset();
    return form;
}

// Either match is enough: two different names that lead to one file through a link have the same
// OnDisk.
bool TRecordListDialog::IsFileOf(std::string_view name) const {
    TRecordFileNames other = RecordFileNamesFor(name);
    return other.Shown == FileName || other.OnDisk == names_.OnDisk;
}

// To be called after every change of DataRecords, since the list's range has to follow Count.
void TRecordListDialog::UpdateKeyList() {
    KeyBox->SetRange(DataRecords->Count);
    KeyBox->DrawView();
}

void TRecordListDialog::HandleEvent(TEvent& event) {
    if (event.What == evKeyDown && event.KeyDown.KeyCode == kbEsc) {
        // Esc is turned into cmClose before the base class sees it, so that it closes the list as
        // a window and does not cancel it as a dialog.
        event = MakeMessageEvent(evCommand, cmClose, this);
    }
    TDialog::HandleEvent(event);
    switch (event.What) {
        case evCommand:
            switch (event.Message.Command) {
                case cmEditRecord: EditRecord(false); break;
                case cmNewRecord: EditRecord(true); break;
                case cmDeleteRecord: DeleteRecord(); break;
                case cmSaveRecords:
                    if (Modified) Save();  // May close this dialog.
                    break;
                default: return;
            }
            ClearEvent(event);
            break;
        case evKeyDown:
            if (event.KeyDown.KeyCode == kbIns) {
                EditRecord(true);
                ClearEvent(event);
            }
            break;
        case evBroadcast:
            // The broadcast may come from another list's key box, so the sender is compared.
            if (event.Message.Command == cmListItemSelected && event.Message.InfoPtr == KeyBox) {
                EditRecord(false);
                ClearEvent(event);
            } else if (event.Message.Command == cmFindRecordFile && Opened &&
                       IsFileOf(*static_cast<const std::string*>(event.Message.InfoPtr))) {
                ClearEvent(event);
            }
            break;
        default: break;
    }
}

void TRecordListDialog::EditRecord(bool newRecord) {
    if (!Opened || !Owner) return;
    void* record = nullptr;
    if (!newRecord) {
        if (DataRecords->Count == 0) return;
        record = DataRecords->At(KeyBox->Focused);
        // A record has at most one form: if one already shows it, that form is brought forward.
        if (TView* shown = Message(Owner, evBroadcast, cmFindRecordForm, record)) {
            shown->Select();
            return;
        }
    }
    std::unique_ptr<TRecordForm> read = ReadForm();
    if (!read) {
        ShowError(kMsgErrorOpeningFile);
        return;
    }
    read->ListDialog = this;
    // For a new record this is null, which Changed and StoreRecord take as "no former record".
    read->OldRecord = record;
    if (record) read->SetData(record);
    // ValidView takes the form over and gives back null if it is not fit for use, so nothing is
    // left to free here.
    auto* form = static_cast<TRecordForm*>(Application ? Application->ValidView(read.release()) : read.release());
    if (!form) return;
    // The form is placed before it is inserted. Otherwise it would itself answer the
    // cmFindListForm broadcast with which PlaceForm looks for the frontmost form.
    PlaceForm(form);
    if (newRecord)
        Owner->Insert(form);
    else
        Owner->InsertBefore(form, NextView());
}

void TRecordListDialog::DeleteRecord() {
    if (!Opened || DataRecords->Count == 0) return;
    void* record = DataRecords->At(KeyBox->Focused);
    // An open form's OldRecord points at the record, so the record must not be freed while the
    // form exists.
    if (TView* shown = Owner ? Message(Owner, evBroadcast, cmFindRecordForm, record) : nullptr) {
        shown->Select();
        MessageBox(kMsgCloseBeforeDelete, mfWarning | mfOKButton);
        return;
    }
    if (MessageBox(kMsgReallyDelete, kQuestion) != cmYes) return;
    DataRecords->AtFree(KeyBox->Focused);
    UpdateKeyList();
    Modified = true;
    ++changes_;
}

// Works on a new block and touches the collection only after the form's fields and the key have
// passed. On every failure the block is freed and the collection holds what it held before. On
// success the form refers to the new block, so it can be changed and stored again.
bool TRecordListDialog::StoreRecord(TRecordForm* form) {
    if (!form->Valid(cmStoreRecord)) return false;
    uint8_t* block = DataRecords->NewRecord();
    if (!block) {
        if (Application) Application->OutOfMemory();
        return false;
    }
    form->GetData(block);
    int index = 0;
    // Finding the form's own record is no duplicate. A form showing key 7 may be stored again
    // under 7, but not under 9 if another record has that key.
    if (!DataRecords->Duplicates && DataRecords->Search(block, index) &&
        (!form->OldRecord || DataRecords->At(index) != form->OldRecord)) {
        DataRecords->FreeItem(block);
        ShowError(kMsgNoDuplicates);
        return false;
    }
    // The record the form showed leaves the collection only for the time
    // of the insertion, so that a failed insertion can put it back: the
    // form keeps its input and goes on referring to a record that exists.
    void* old = form->OldRecord;
    int oldIndex = old ? DataRecords->IndexOf(old) : -1;
    // AtDelete takes the record out without freeing it, so that AtInsert can put it back below.
    if (oldIndex >= 0) DataRecords->AtDelete(oldIndex);
    DataRecords->Status = 0;
    DataRecords->Insert(block);
    // Status tells of a failed insertion, and IndexOf also catches one that left the block out
    // without an error.
    if (DataRecords->Status != 0 || DataRecords->IndexOf(block) < 0) {
        DataRecords->FreeItem(block);
        if (oldIndex >= 0) DataRecords->AtInsert(oldIndex, old);
        if (Application) Application->OutOfMemory();
        return false;
    }
    // Freed only now that the new block is in place; from here on nothing may use old.
    if (oldIndex >= 0) DataRecords->FreeItem(old);
    form->OldRecord = block;
    UpdateKeyList();
    Modified = true;
    ++changes_;
    return true;
}

void TRecordListDialog::PlaceForm(TRecordForm* form) {
    if (!Owner) return;
    // A form of this list that is already open answers, and the new one goes one step down and
    // right of it.
    if (TView* front = Message(Owner, evBroadcast, cmFindListForm, this)) {
        form->MoveTo(front->Origin.X + 1, front->Origin.Y + 1);
    } else if (Origin.X > form->Size.X) {
        form->MoveTo(0, Origin.Y);
    } else {
        form->MoveTo(Origin.X + Size.X + 1, Origin.Y);
    }
    TRect r = Owner->GetExtent();
    // A form more than half outside the desktop is brought back: at column 70 with a width of 40,
    // its middle is at 90, past the edge of 80.
    if (form->Origin.X + form->Size.X / 2 > r.B.X) form->MoveTo(0, 1);
    if (form->Origin.Y + form->Size.Y / 2 > r.B.Y) form->MoveTo(form->Origin.X, 1);
}

// For cmValid it reports whether the file opened; for cmQuit and cmClose it settles unsaved work
// first. Other commands go straight to the base class.
bool TRecordListDialog::Valid(uint16_t command) {
    if (command == cmValid) {
        if (!Opened && !reported_) ShowError(RecordMsgFormat(kMsgCannotOpen, {FileName}));
        if (!Opened) return false;
    } else if (command == cmQuit || command == cmClose) {
        // The forms are asked before Modified is looked at, because storing a form's data sets it.
        // An answer means that a form refuses to close.
        if (Owner && Message(Owner, evBroadcast, cmQueryCloseForms, this)) return false;
        if (Modified) {
            Select();
            switch (MessageBox(kMsgListChanged, kQuestion)) {
                case cmYes:
                    if (!Save()) return false;
                    break;
                case cmNo:
                    // The list counts as unchanged from here on: a further Valid does not ask
                    // again, and RescueBytes no longer regards the list's own changes as unsaved.
                    Modified = false;
                    ++changes_;
                    break;
                default: return false;
            }
        }
    }
    return TDialog::Valid(command);
}

void TRecordListDialog::Close() {
    if (Valid(cmClose)) CloseWithForms();
}

// Asks nothing, so the questions must have been settled before. The forms go first because their
// ListDialog points to this dialog, and no member may be used after the last call.
void TRecordListDialog::CloseWithForms() {
    if (Owner) {
        Owner->Lock();
        Message(Owner, evBroadcast, cmCloseForms, this);
        Owner->Unlock();
    }
    DestroyView(this);
}

// ReplaceRecordFile does the work through two steps given to it: writing the new file and closing
// the old one. Modified is cleared only after a full replacement, so a failed save leaves the
// changes to be saved again.
bool TRecordListDialog::Save() {
    if (!Modified) return true;
    // The form has to be read while the old file is still open, because the new file holds the
    // form as well as the records.
    std::unique_ptr<TRecordForm> form = ReadForm();
    if (!form) {
        ShowError(kMsgNoOriginalForm);
        return false;
    }
    TReplaceSteps steps{
        [&](const std::string& path) { return WriteRecordFile(path, *form, *DataRecords); },
        [&] {
            delete ResFile;
            ResFile = nullptr;
        },
    };
    TReplaceResult result = ReplaceRecordFile(names_, steps, lock_);
    switch (result) {
        case TReplaceResult::Replaced:
            // The second step has closed the former file, so ResFile is opened afresh on the new
            // one.
            OpenResFile(names_.OnDisk, ResFile, stOpen);
            Modified = false;
            // What was rescued is in the file now.
            if (rescueTaken_ && RecordFileExists(names_.Rescue)) unlink(names_.Rescue.c_str());
            rescueTaken_ = false;
            ++changes_;
            return true;
        // In this case and the next, the old file has not been closed yet, so ResFile is still
        // good and needs no reopening.
        case TReplaceResult::TempNotCreated: ShowError(kMsgCannotCreateTemp); return false;
        case TReplaceResult::WriteFailed: ShowError(RecordMsgFormat(kMsgSaveFailed, {names_.Temp})); return false;
        case TReplaceResult::BackupFailed:
            ShowError(kMsgCannotCreateBak);
            if (!OpenResFile(names_.OnDisk, ResFile, stOpen)) {
                ShowError(kMsgCannotReopen);
                // Without its file the list cannot read a form any more, so it closes along with
                // its forms.
                CloseWithForms();
            }
            return false;
        case TReplaceResult::NewNotInPlace:
            ShowError(RecordMsgFormat(kMsgNewDataLeftInTemp, {names_.Temp, names_.OnDisk, names_.Backup}));
            // The old file was closed before the failed step, so the name is opened again.
            OpenResFile(names_.OnDisk, ResFile, stOpen);
            return false;
    }
    return false;
}

void OpenRecordFile(std::string_view name) {
    // The name is cut to 79 characters, and the check, the search and the new dialog all use the
    // cut name.
    std::string asked(name.substr(0, 79));
    if (!RecordFileExists(asked)) {
        ShowError(RecordMsgFormat(kMsgFileNotFound, {asked}));
        return;
    }
    if (!Desktop) return;
    // A list that already has this file open answers and is brought forward, so the file is not
    // opened a second time.
    if (TView* open = Message(Desktop, evBroadcast, cmFindRecordFile, &asked)) {
        open->Select();
        return;
    }
    TView* list = Application ? Application->ValidView(new TRecordListDialog(asked)) : nullptr;
    if (list) Desktop->Insert(list);
}

// The result is empty while the dialog is not inserted. The pointers hold only until one of the
// forms closes.
std::vector<TRecordForm*> TRecordListDialog::Forms() const {
    std::vector<TRecordForm*> forms;
    if (!Owner) return forms;
    for (TView* v : Owner->SubViews())
        if (auto* form = dynamic_cast<TRecordForm*>(v); form && form->ListDialog == this) forms.push_back(form);
    return forms;
}

// Built without copying the records: changes_ stands for them, and only the input of changed,
// valid forms is added. After three changes, with Modified set and no such form, the text is "3M".
std::string TRecordListDialog::RescueState() {
    if (!Opened) return {};
    std::string state = std::to_string(changes_) + (Modified ? "M" : "-");
    for (TRecordForm* form : Forms()) {
        if (!form->Changed() || !form->HoldsValidInput()) continue;
        std::vector<uint8_t> data = form->CurrentData();
        state += '|';
        // The record's address tells which record the input belongs to; for a new record the
        // pointer is null.
        state += std::to_string(reinterpret_cast<uintptr_t>(form->OldRecord));
        state += ':';
        state.append(data.begin(), data.end());
    }
    return state;
}

std::string TRecordListDialog::RescueBytes() {
    if (!Opened) return {};
    // The open forms' input is stored into this copy, so the list and its forms stay untouched.
    // The copy frees its own records on every return.
    TRecordCollection copy(DataRecords->ItemSize, DataRecords->KeyType, DataRecords->Duplicates);
    copy.Delta = DataRecords->Delta;
    for (int i = 0; i < DataRecords->Count; ++i) {
        uint8_t* record = copy.NewRecord();
        if (!record) return {};
        std::memcpy(record, DataRecords->Items[i], DataRecords->ItemSize);
        // Appending keeps the order of DataRecords without comparing keys again.
        copy.AtInsert(copy.Count, record);
    }
    bool unsaved = Modified;
    for (TRecordForm* form : Forms()) {
        // Input that StoreRecord would refuse is left out, and the record keeps its former state
        // in the rescue.
        if (!form->Changed() || !form->HoldsValidInput()) continue;
        std::vector<uint8_t> data = form->CurrentData();
        if (data.size() != copy.ItemSize) continue;
        int index = form->OldRecord ? DataRecords->IndexOf(form->OldRecord) : -1;
        if (index >= 0) copy.AtFree(index);
        uint8_t* record = copy.NewRecord();
        if (!record) return {};
        std::memcpy(record, data.data(), data.size());
        copy.Status = 0;
        copy.Insert(record);
        if (copy.IndexOf(record) < 0) {
            // A key that is already there where none may repeat: the
            // rescue keeps the input all the same, as the list would
            // after the key was changed.
            copy.AtInsert(copy.Count, record);
        }
        unsaved = true;
    }
    if (!unsaved) return {};
    std::unique_ptr<TRecordForm> form = ReadForm();
    if (!form) return {};
    // The form comes from the open file, as in Save, so the result is a complete record file that
    // OfferRescue can read.
    return RecordFileBytes(*form, copy);
}
