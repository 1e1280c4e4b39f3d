#pragma once

#include "platform/printer_port.h"

// CUPS's own name for its connection type, declared here as in <cups/http.h>.
typedef struct _http_s http_t;  // NOLINT(bugprone-reserved-identifier)

// A CUPS print queue. Each job is streamed to the server while it is
// produced: as UTF-8 plain text to an ordinary queue, which renders it, and
// as the code page 850 bytes themselves to a raw queue, whose printer is
// taken to understand them. Every request goes over a connection of our own
// that gives up after a bounded wait, so a server that hangs cannot hang
// the program.
class TCupsPrinterPort : public TPrinterPort {
public:
    // An empty queue name means the default queue.
    explicit TCupsPrinterPort(std::string queue) : queue_(std::move(queue)) {}
    ~TCupsPrinterPort() override;

    uint8_t Status() override;
    size_t Write(std::string_view bytes, std::string& error) override;
    void EndJob(TJobEnd end) override;

private:
    bool StartJob(std::string& error);
    void CancelJob();

    std::string queue_;
    // The job open now: its connection, queue and number.
    http_t* http_ = nullptr;
    std::string jobQueue_;
    int jobId_ = 0;
    bool raw_ = false;
};
