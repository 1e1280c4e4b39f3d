#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// One of the six report forms: the command that opens it, the file the
// stamp check and printing use, and the name its viewer window is given
// (the same file; the window shows the name in exactly this form).
struct TReportForm {
    uint16_t Command;
    std::string_view FileName;
    std::string_view ViewerName;
};

// The six forms in command order of the print menu: the QSL postcard, then
// the reports in German, English, French, Spanish and Portuguese.
std::span<const TReportForm> ReportForms();

// The form a command opens, or null.
const TReportForm* FindReportForm(uint16_t command);

// The handler of the form commands: the stamp check, then the form in a
// viewer window on the desktop, or the altered-file error, or the viewer's
// message for a file that cannot be opened.
void OpenReportFormCommand(const TReportForm& form);

// Opens a viewer window on a form file and leaves it on the desktop.
void OpenReportForm(std::string_view fileName);

// Shows the form in a viewer window behind the print confirmation, prints
// it when the user agrees and closes the window again.
void PrintReportForm(std::string_view fileName);
