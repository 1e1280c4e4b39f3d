// libFuzzer entry: every input is read as objects and as a resource file.
#include "fuzz/read_everything.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadEverything(data, size);
    return 0;
}
