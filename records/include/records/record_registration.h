#pragma once

// The stream types of the record files, each registered by its own routine
// in the order the program's start-up calls them.

// TRecordCollection, 10050.
void RegisterRecordCollection();
// TRecordForm, 10070.
void RegisterRecordForm();
// TRequiredInputLine 10060, then TNumberInputLine 10061.
void RegisterFieldInputLines();
