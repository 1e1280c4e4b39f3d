#pragma once

#include "platform/printer_port.h"

// A printer reached through a path: a printer device, or a file that
// collects the print jobs one after the other. Every job opens the path and
// appends to it; the bytes go out unchanged.
class TPathPrinterPort : public TPrinterPort {
public:
    explicit TPathPrinterPort(std::string path) : path_(std::move(path)) {}
    ~TPathPrinterPort() override;

    uint8_t Status() override;
    size_t Write(std::string_view bytes, std::string& error) override;
    void EndJob(TJobEnd end) override;

private:
    std::string path_;
    int fd_ = -1;
};
