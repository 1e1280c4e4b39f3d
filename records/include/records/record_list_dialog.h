#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "records/file_lock.h"
#include "records/record_file_names.h"
#include "views/dialog.h"

class TRecordCollection;
class TRecordForm;
class TRecordKeyBox;
class TResourceFile;

// The window through which the user works with one record file: the sorted
// keys of its records, and Edit, New, Delete and Save. It owns the open
// file and the records in memory; the record forms it opens find it, and
// it finds them, by broadcasts on the desktop.
class TRecordListDialog : public TDialog {
public:
    // Opens the record file fileName (a DOS name in the current directory
    // or a path); Valid(cmValid) tells whether that worked.
    explicit TRecordListDialog(std::string_view fileName);
    ~TRecordListDialog() override;

    // The records of the file; owned.
    TRecordCollection* DataRecords = nullptr;
    // The file's full path in upper case, as the user is shown it.
    std::string FileName;
    // The open record file, or null; owned.
    TResourceFile* ResFile = nullptr;
    // The file, its form and its records were all found.
    bool Opened = false;
    // The key list, a subview.
    TRecordKeyBox* KeyBox = nullptr;
    // The records differ from the file.
    bool Modified = false;

    void HandleEvent(TEvent& event) override;
    bool Valid(uint16_t command) override;
    void Close() override;

    // Stores the form's data in place of the record it shows (or as a new
    // record); false, with the reason shown, when nothing was stored.
    bool StoreRecord(TRecordForm* form);
    // Places a form beside the list, or one step down and right of the
    // list's frontmost form.
    void PlaceForm(TRecordForm* form);
    // Writes the records into the file, keeping the former file as the
    // backup; true when the file holds the current records afterwards.
    bool Save();
    // Whether name, expanded, is this dialog's file.
    bool IsFileOf(std::string_view name) const;

    // The names of the file on disk and of the files beside it.
    const TRecordFileNames& Names() const { return names_; }

    // What the rescue file would hold now: a record file with the records
    // and the valid input of the open forms stored into a copy of them;
    // empty when nothing is unsaved.
    std::string RescueBytes();
    // A text that changes whenever RescueBytes would change.
    std::string RescueState();

private:
    void EditRecord(bool newRecord);
    void DeleteRecord();
    void CloseWithForms();
    // Opens and locks the file; false when it cannot be had for writing.
    bool OpenFile();
    // Offers the records rescued into the rescue file in place of the
    // file's own.
    void OfferRescue(TRecordForm& form);
    // Reads a fresh form from the open file, checked against the records;
    // null (with the error set) when there is none.
    std::unique_ptr<TRecordForm> ReadForm();
    void UpdateKeyList();
    // The record forms of this list on the desktop.
    std::vector<TRecordForm*> Forms() const;

    TRecordFileNames names_;
    TFileLock lock_;
    bool reported_ = false;     // the reason it did not open has been shown
    bool rescueTaken_ = false;  // the records came from the rescue file
    uint32_t changes_ = 0;      // counts the changes of the records
};

// Opens the list of the record file name, or brings its open list to the
// front.
void OpenRecordFile(std::string_view name);
