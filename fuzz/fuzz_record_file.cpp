// libFuzzer entry: every input is opened as a record file.
#include "fuzz/read_record_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadRecordFile(data, size);
    return 0;
}
