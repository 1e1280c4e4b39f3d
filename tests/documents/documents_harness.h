#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "documents/printer_stream.h"
#include "platform/printer_port.h"
#include "support/app_harness.h"
#include "views/program.h"

// The framework's application, enough to run the documents' dialogs and
// windows on an in-memory screen.
class TDocumentsApp : public TApplication {
public:
    explicit TDocumentsApp(TScreenDevice& device) : TApplication(device) { InitViews(); }
};

using TDocumentsHarness = TAppHarness<TDocumentsApp>;

// A printer for tests: reports the status it is given, keeps what it is sent
// job by job, and fails the writes it is told to fail.
class TTestPrinter : public TPrinterPort {
public:
    uint8_t StatusByte = PrinterReady;
    // Writes that fail from this one on (counted from 0), and how many of
    // them fail before the printer recovers; -1: none.
    int FailFrom = -1;
    int FailCount = 1 << 30;
    // How many Drain calls fail before one succeeds.
    int DrainFailures = 0;

    std::vector<std::string> Jobs;
    std::vector<TJobEnd> Ends;
    std::string Current;
    int Writes = 0;
    bool Open = false;

    uint8_t Status() override { return StatusByte; }
    size_t Write(std::string_view bytes, std::string& error) override {
        Open = true;
        const int n = Writes++;
        if (FailFrom >= 0 && n >= FailFrom && n < FailFrom + FailCount) {
            error = "out of paper";
            return 0;
        }
        Current += bytes;
        return bytes.size();
    }
    bool Drain(std::string& error) override {
        if (DrainFailures == 0) return true;
        --DrainFailures;
        error = "paper jam";
        return false;
    }
    void EndJob(TJobEnd end) override {
        if (!Open) return;
        Open = false;
        Jobs.push_back(Current);
        Ends.push_back(end);
        Current.clear();
    }
    // Every byte sent, jobs one after the other.
    std::string All() const {
        std::string all;
        for (const std::string& job : Jobs) all += job;
        return all + Current;
    }
};

// Makes a printer the program's printer for as long as it lives.
class TUsePrinter {
public:
    explicit TUsePrinter(TPrinterPort* port) { UsePrinterPort(port); }
    ~TUsePrinter() { UsePrinterPort(nullptr); }
};

// A fresh temporary folder, made the working directory while it lives.
class TTempFolder {
public:
    TTempFolder() : previous_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "korv-docs.XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
        std::filesystem::current_path(path_);
    }
    ~TTempFolder() {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }
    // Writes a file of the given bytes in the folder and returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string p = (path_ / name).string();
        std::ofstream(p, std::ios::binary) << bytes;
        return p;
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

inline std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The whole screen as UTF-8, one row per line.
template <class THarness>
std::string ScreenText(THarness& h) {
    std::string text;
    for (int y = 0; y < h.Device.Size().Y; ++y) text += h.Row(y) + "\n";
    return text;
}

// count characters of a UTF-8 row, from character `from` on.
inline std::string Columns(const std::string& row, int from, int count) {
    auto isLead = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
    size_t i = 0;
    auto skip = [&](int n) {
        for (; n > 0 && i < row.size(); --n) {
            ++i;
            while (i < row.size() && !isLead(row[i])) ++i;
        }
    };
    skip(from);
    const size_t start = i;
    skip(count);
    return row.substr(start, i - start);
}
