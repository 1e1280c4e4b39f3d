/*
 * Takes one input through loading, checking, use in a form and key list, and writing back, and
 * gives up at the first stage that fails.
 */
#include "fuzz/read_record_file.h"

#include <memory>
#include <string>

#include "app/stream_registration.h"
#include "records/record_collection.h"
#include "records/record_file.h"
#include "records/record_form.h"
#include "records/record_key_box.h"
#include "streams/memory_stream.h"
#include "streams/resource_file.h"

void ReadRecordFile(const uint8_t* data, size_t size) {
    static const bool registered = (RegisterStreamTypes(), true);
    (void)registered;
    TResourceFile file(std::make_unique<TMemoryStream>(std::string(reinterpret_cast<const char*>(data), size)));
    if (file.Stream().Status != stOk) return;
    std::unique_ptr<TRecordForm> form = ReadRecordForm(file);
    if (!form) return;
    std::unique_ptr<TRecordCollection> records = ReadRecords(file);
    // Must come before the loop, which hands raw record pointers to the form without any further
    // check.
    if (!records || !FormFitsRecords(*form, *records)) return;
    TRecordKeyBox keys(TRect(0, 0, 12, 10), 1, nullptr);
    keys.NewList(records.get());
    for (int i = 0; i < records->Count; ++i) {
        void* record = records->At(i);
        form->SetData(record);
        // Points at the record inside the collection, not at a copy, so records must stay alive
        // while the form uses it.
        form->OldRecord = record;
        form->Changed();
        form->HoldsValidInput();
        std::vector<uint8_t> back = form->CurrentData();
        keys.GetText(i, 13);
        int index = 0;
        records->Search(record, index);
    }
    // Detaches the box while the collection, which records still owns, is alive.
    keys.NewList(nullptr);
    RecordFileBytes(*form, *records);
}
