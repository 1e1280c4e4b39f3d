#pragma once

// The stream types of the record files, each registered by its own routine
// in the order the program's start-up calls them.

// TRecordCollection, 10050.
void RegisterRecordCollection();
// TRecordForm, 10070.
void RegisterRecordForm();
// TRequiredInputLine 10060, then TNumberInputLine 10061.
void RegisterFieldInputLines();

// Every stream type a record file may hold, for the programs that read
// record files without the application (the record tool, the tests): the
// collections, the views and dialog controls, the validators and the
// record files' own types.
void RegisterRecordFileTypes();
