/*
 * Sends print jobs to one shared port and turns its faults into retry questions. Lines pass
 * through Send, which loops until the port has taken every byte or the user gives up. Giving up
 * sets failed_, which blocks later writes and makes the destructor cancel the job.
 */
#include "documents/printer_stream.h"

#include <string>

#include "documents/printer_fault_prompt.h"
#include "platform/printer_port.h"

namespace {

// Looked up afresh at each step, so it must not change or die while a job exists.
TPrinterPort* printerPort = nullptr;

}  // namespace

void UsePrinterPort(TPrinterPort* port) { printerPort = port; }

TPrinterPort* PrinterPort() { return printerPort; }

TPrintJob::~TPrintJob() {
    if (printerPort) printerPort->EndJob(failed_ ? TJobEnd::Cancel : TJobEnd::Complete);
}

bool TPrintJob::WriteLine(std::string_view line) {
    std::string bytes(line);
    bytes += "\r\n";
    return Send(bytes);
}

bool TPrintJob::Send(std::string_view bytes) {
    if (failed_) return false;
    if (!printerPort) {
        failed_ = true;
        return false;
    }
    for (;;) {
        std::string error;
        // Only the unsent rest is retried: if the port takes 3 of the 5 bytes of "QSL\r\n", a
        // retry sends just "\r\n" and no character prints twice.
        bytes.remove_prefix(printerPort->Write(bytes, error));
        if (bytes.empty()) return true;
        if (!AskPrinterRetry(error)) break;
    }
    failed_ = true;
    printerPort->EndJob(TJobEnd::Cancel);
    return false;
}

bool TPrintJob::Finish() {
    if (failed_ || !printerPort) return !failed_ && printerPort;
    for (;;) {
        std::string error;
        if (printerPort->Drain(error)) return true;
        if (!AskPrinterRetry(error)) break;
    }
    failed_ = true;
    printerPort->EndJob(TJobEnd::Cancel);
    return false;
}

uint8_t PrinterStatus() { return printerPort ? printerPort->Status() : PrinterOffLine; }
