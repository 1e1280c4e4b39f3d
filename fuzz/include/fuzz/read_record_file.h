#pragma once

#include <cstddef>
#include <cstdint>

// Opens bytes as a record list opens a record file: the form and the
// records, the check that they belong together, then what the list and
// its forms do with them (every record into the form and back, its key as
// the list shows it, the key search, the file written again). Damaged
// input must be refused, never crash.
void ReadRecordFile(const uint8_t* data, size_t size);
