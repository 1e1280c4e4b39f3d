#pragma once

#include <string>

#include "records/record_file.h"
#include "records/record_registration.h"
#include "tools/record_source.h"

// Small record sources for tests: a logbook keyed by numbers that may
// repeat, and a station list keyed by names that may not.
inline const std::string kNumberSource = R"(file log.dat
title "Reception"
size 40 10
key number
duplicates yes
field number "~F~requency" 2 16 8 6 0 65535
field required "~S~tation" 3 16 20 20
button "~O~K" store 6 4 10 default
button "Cancel" cancel 6 16 10
record 7 | Seven
record 12345 | Twelve
record 65535 | Top
record 12345 | Again
)";

inline const std::string kTextSource = R"(file st.dat
title "Station"
size 40 10
key text
duplicates no
field required "~S~tation" 2 16 20 20
field text "~C~ountry" 3 16 20 20
button "~O~K" store 6 4 10 default
button "Cancel" cancel 6 16 10
record Deutsche Welle | Germany
record BBC | United Kingdom
record Radio Exterior | Spain
)";

// Writes the record file that source describes at path; false with the
// reason in error when that fails.
inline bool WriteRecordSource(const std::string& source, const std::string& path, std::string& error) {
    RegisterRecordFileTypes();
    TRecordSource parsed;
    if (!ParseRecordSource(source, parsed, error)) return false;
    auto form = BuildRecordForm(parsed);
    auto records = BuildRecords(parsed, *form, error);
    if (!records) return false;
    if (WriteRecordFile(path, *form, *records) != TWriteResult::Written) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}
