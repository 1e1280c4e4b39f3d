#pragma once

#include <cstdint>
#include <string_view>

#include "documents/report_form_stamp.h"

// What the time-stamp check finds out about a report form.
enum class TFormStamp {
    Unchanged,   // the file carries exactly the expected stamp
    Changed,     // its stamp differs: it has been altered
    Unreadable,  // it is missing or cannot be opened
};

// Compares the DOS date and time of a form file (a DOS name, letter case
// ignored) with the expected stamp; both halves must match.
TFormStamp CheckFormStamp(std::string_view fileName, uint32_t expected = ReportFormStamp);

// Shows the "E R R O R" dialog about an altered form and returns when the
// user has closed it.
void ShowFileChangedError();
