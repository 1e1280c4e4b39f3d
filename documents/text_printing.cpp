#include "documents/text_printing.h"

#include <string>

#include "documents/printer_stream.h"
#include "documents/text_file.h"
#include "views/message_box.h"

namespace {

// The longest file name a print job takes; a longer one is cut.
constexpr size_t kMaxFileName = 79;

}  // namespace

void PrintTextFile(std::string_view fileName) {
    TTextFile file(fileName.substr(0, kMaxFileName));
    if (!file.IsOpen()) {
        MessageBox(
            "\x03"
            "File not found.\r\x03Print job cancelled.",
            mfInformation | mfOKButton);
        return;
    }
    TPrintJob job;
    if (!job.WriteLine("")) {
        file.Close();
        MessageBox("\x03Your printer is not ready.\r\x03Print job cancelled.", mfInformation | mfOKButton);
        return;
    }
    bool printed = job.WriteLine("") && job.WriteLine("");
    while (printed && !file.AtEnd()) printed = job.WriteLine("  " + file.ReadLine());
    // A job the user cancelled halfway stops here; nothing more is said, as
    // the user has just answered the printer's own prompt.
    if (printed && job.WriteLine("\f")) job.Finish();
}
