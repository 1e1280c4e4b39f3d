#include "cups_printer_port.h"

#include <cups/cups.h>

#include <cstring>

#include "core/codepage.h"

namespace {

// How long any one exchange with the server may take.
constexpr int kWaitMs = 2000;

// What CUPS calls a queue set up without a driver.
constexpr char kRawQueueModel[] = "Local Raw Printer";

int GiveUp(http_t*, void*) { return 0; }

http_t* Connect() {
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kWaitMs, nullptr);
    if (http) httpSetTimeout(http, kWaitMs / 1000.0, GiveUp, nullptr);
    return http;
}

// The queue a name stands for: the name itself, or the default queue.
std::string QueueName(http_t* http, const std::string& queue) {
    if (!queue.empty()) return queue;
    const char* name = cupsGetDefault2(http);
    return name ? name : "";
}

// Asks the server for attributes of a queue; null when it did not answer
// or refused (cupsLastError says which).
ipp_t* QueueAttributes(http_t* http, const std::string& queue, const char* const* names, int count) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     queue.c_str());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", count, nullptr, names);
    ipp_t* response = cupsDoRequest(http, request, "/");
    if (response && cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
        ippDelete(response);
        return nullptr;
    }
    return response;
}

// Whether a queue passes jobs to its printer untouched: a queue without a
// driver, or one that does not take plain text.
bool IsRawQueue(http_t* http, const std::string& queue) {
    static const char* const names[] = {"printer-make-and-model", "document-format-supported"};
    ipp_t* response = QueueAttributes(http, queue, names, 2);
    if (!response) return false;
    bool raw = false;
    if (ipp_attribute_t* model = ippFindAttribute(response, names[0], IPP_TAG_TEXT)) {
        const char* text = ippGetString(model, 0, nullptr);
        raw = text && std::strcmp(text, kRawQueueModel) == 0;
    }
    if (ipp_attribute_t* formats = ippFindAttribute(response, names[1], IPP_TAG_MIMETYPE)) {
        if (!ippContainsString(formats, CUPS_FORMAT_TEXT)) raw = true;
    }
    ippDelete(response);
    return raw;
}

// Code page 850 as a text queue wants it: UTF-8 with Unix line ends. The
// control bytes (form feed above all) keep their meaning.
std::string PlainText(std::string_view cp850) {
    std::string text;
    text.reserve(cp850.size());
    for (char c : cp850) {
        const auto byte = static_cast<uint8_t>(c);
        if (byte == '\r') continue;
        if (byte < 0x80) {
            text += c;
        } else {
            AppendUtf8(text, Cp850ToUnicode(byte));
        }
    }
    return text;
}

}  // namespace

TCupsPrinterPort::~TCupsPrinterPort() { EndJob(TJobEnd::Complete); }

uint8_t TCupsPrinterPort::Status() {
    http_t* http = Connect();
    if (!http) return PrinterNoAnswer;
    uint8_t status = PrinterMissing;
    const std::string queue = QueueName(http, queue_);
    if (!queue.empty()) {
        static const char* const names[] = {"printer-state", "printer-is-accepting-jobs"};
        if (ipp_t* response = QueueAttributes(http, queue, names, 2)) {
            ipp_attribute_t* state = ippFindAttribute(response, names[0], IPP_TAG_ENUM);
            ipp_attribute_t* accepting = ippFindAttribute(response, names[1], IPP_TAG_BOOLEAN);
            if (state && ippGetInteger(state, 0) == IPP_PSTATE_STOPPED) {
                status = PrinterOffLine;
            } else if (!accepting || !ippGetBoolean(accepting, 0)) {
                status = PrinterRefusing;
            } else {
                status = PrinterReady;
            }
            ippDelete(response);
        } else if (cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND) {
            status = PrinterNoAnswer;
        }
    }
    httpClose(http);
    return status;
}

bool TCupsPrinterPort::StartJob(std::string& error) {
    http_ = Connect();
    if (!http_) {
        error = "no print server";
        return false;
    }
    jobQueue_ = QueueName(http_, queue_);
    if (jobQueue_.empty()) {
        error = "no default printer";
    } else {
        raw_ = IsRawQueue(http_, jobQueue_);
        jobId_ = cupsCreateJob(http_, jobQueue_.c_str(), "Korvantis", 0, nullptr);
        if (jobId_ > 0 && cupsStartDocument(http_, jobQueue_.c_str(), jobId_, "Korvantis",
                                            raw_ ? CUPS_FORMAT_RAW : CUPS_FORMAT_TEXT, 1) == HTTP_STATUS_CONTINUE) {
            return true;
        }
        error = cupsLastErrorString();
    }
    CancelJob();
    return false;
}

size_t TCupsPrinterPort::Write(std::string_view bytes, std::string& error) {
    if (!http_ && !StartJob(error)) return 0;
    const std::string text = raw_ ? std::string(bytes) : PlainText(bytes);
    if (cupsWriteRequestData(http_, text.data(), text.size()) != HTTP_STATUS_CONTINUE) {
        error = cupsLastErrorString();
        return 0;
    }
    return bytes.size();
}

void TCupsPrinterPort::EndJob(TJobEnd end) {
    if (!http_) return;
    if (end == TJobEnd::Complete && cupsFinishDocument(http_, jobQueue_.c_str()) == IPP_STATUS_OK) {
        httpClose(http_);
        http_ = nullptr;
        jobId_ = 0;
        return;
    }
    CancelJob();
}

void TCupsPrinterPort::CancelJob() {
    if (http_) httpClose(http_);
    http_ = nullptr;
    if (jobId_ > 0) {
        // The job's own connection may be broken by now; a job left behind
        // half sent would be held on the server for a long time.
        if (http_t* http = Connect()) {
            cupsCancelJob2(http, jobQueue_.c_str(), jobId_, 0);
            httpClose(http);
        }
    }
    jobId_ = 0;
}
