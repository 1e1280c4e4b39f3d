#pragma once

#include "platform/printer_port.h"

// A printer reached through a path: a printer device, or a file that
// collects the print jobs one after the other. Every job opens the path and
// appends to it; the bytes go out unchanged. A device gets every write at
// once; a plain file gets them in large blocks (Drain and the end of the
// job send the rest).
class TPathPrinterPort : public TPrinterPort {
public:
    explicit TPathPrinterPort(std::string path) : path_(std::move(path)) {}
    ~TPathPrinterPort() override;

    uint8_t Status() override;
    size_t Write(std::string_view bytes, std::string& error) override;
    bool Drain(std::string& error) override;
    void EndJob(TJobEnd end) override;

private:
    bool Open(std::string& error);
    // Writes bytes to the open path; how many it took.
    size_t WriteOut(std::string_view bytes, std::string& error);

    std::string path_;
    int fd_ = -1;
    bool blocks_ = false;
    std::string pending_;
};
