#pragma once

#include <cstdint>
#include <vector>

#include "views/dialog.h"

class TRecordListDialog;

// The window in which one record of a record file is read and edited. Its
// whole look (title, size, labels, fields, buttons) comes from the record
// file (stream type 10070); its data record is one record of the file's
// collection. A control of the form issues cmStoreRecord to store.
class TRecordForm : public TDialog {
public:
    // An empty form (the record tool builds the shipped forms this way).
    TRecordForm(const TRect& bounds, std::string_view title);
    explicit TRecordForm(TStream& stream);

    // The list that opened the form; not owned.
    TRecordListDialog* ListDialog = nullptr;
    // The record of the list's collection the form shows, or null for a new
    // record; not owned.
    void* OldRecord = nullptr;
    // Carried from the file and back unchanged.
    uint16_t FormTag = 0;

    // Esc and cmCancel close at once; cmStoreRecord stores through the list
    // and closes; the broadcasts of the list dialog are answered.
    void HandleEvent(TEvent& event) override;
    // cmClose asks whether changed data are to be kept; other commands ask
    // the fields.
    bool Valid(uint16_t command) override;
    // Whether the fields differ from OldRecord (or from a record of zero
    // bytes for a new record).
    virtual bool Changed();

    // The fields' current data, DataSize bytes.
    std::vector<uint8_t> CurrentData();
    // Whether every field would pass its check, asked without a word to
    // the user.
    bool HoldsValidInput();

    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;

private:
    void CloseNow();
};
