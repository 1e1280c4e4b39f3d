#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "records/record_file_replace.h"

class TRecordCollection;
class TRecordForm;
class TResourceFile;

// A record file is a resource file with two resources: the form that shows
// and edits one record, and the records.
inline constexpr char kFormKey[] = "Pick a record !";
inline constexpr char kRecordsKey[] = "Data records";

// Opens name as a resource file in rf with the mode stOpen or stCreate;
// false (rf null) when the file cannot be opened or created.
bool OpenResFile(const std::string& name, TResourceFile*& rf, uint16_t mode);

// The form of an open record file, or null when it has none.
std::unique_ptr<TRecordForm> ReadRecordForm(TResourceFile& file);
// The records of an open record file, or null when they are missing or
// damaged.
std::unique_ptr<TRecordCollection> ReadRecords(TResourceFile& file);

// Writes a record file at path: the form first, then the records, flushed.
TWriteResult WriteRecordFile(const std::string& path, const TRecordForm& form, const TRecordCollection& records);

// The bytes of a record file holding form and records.
std::string RecordFileBytes(const TRecordForm& form, const TRecordCollection& records);

// Whether a form and a collection belong together: the form's data record
// is exactly one record, and its first field holds a key of the records'
// key type.
bool FormFitsRecords(TRecordForm& form, const TRecordCollection& records);
