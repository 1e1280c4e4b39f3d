#pragma once

#include <string>
#include <vector>

#include "records/record_collection.h"
#include "records/record_form.h"
#include "views/input_line.h"

// One field of a record form as a reader of the file sees it.
struct TFieldInfo {
    std::string Label;  // UTF-8, without the hot-key tildes
    std::string Kind;   // text, required or number
    TInputLine* Line = nullptr;
};

// The input lines of a form in the order of the record, with their labels;
// a line without a label of its own is named after the one above it.
std::vector<TFieldInfo> RecordFields(TRecordForm& form);

// The form and every record as readable UTF-8 text.
std::string ListRecordFile(TRecordForm& form, TRecordCollection& records);

// The records as CSV in UTF-8: a header of the field names, then one row
// per record in key order.
std::string RecordsAsCsv(TRecordForm& form, TRecordCollection& records);
