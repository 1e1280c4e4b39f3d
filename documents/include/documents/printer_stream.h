#pragma once

#include <cstdint>
#include <string_view>

class TPrinterPort;

// The program's printer ("LPT1"): the port opened when the program starts.
// Not owned; null means there is no printer, and every write fails.
void UsePrinterPort(TPrinterPort* port);
TPrinterPort* PrinterPort();

// One print job on the program's printer. Every line goes out as soon as it
// is written, ended with carriage return and line feed. When the printer
// reports a fault, the user is asked on the status line whether to retry;
// a write the user cancels fails, ends the job, and every later write of
// the job fails at once without reaching the printer.
class TPrintJob {
public:
    TPrintJob() = default;
    // Hands the job on to be printed, or drops it after a failed write.
    ~TPrintJob();
    TPrintJob(const TPrintJob&) = delete;
    TPrintJob& operator=(const TPrintJob&) = delete;

    // Writes code page 850 text and ends the line; false when it failed.
    bool WriteLine(std::string_view line);
    // Makes sure the printer holds every line written so far, asking as a
    // write does when it cannot; false when the job has failed.
    bool Finish();
    // Whether a write of this job has failed.
    bool Failed() const { return failed_; }

private:
    bool Send(std::string_view bytes);

    bool failed_ = false;
};

// The status byte of the program's printer, in the form of the PC BIOS:
// PrinterReady (90h) when it can print.
uint8_t PrinterStatus();
