#include <gtest/gtest.h>
#include <linux/lp.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/printer_port.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class PathPrinterPortTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "korv-lpt.XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string dir;
};

// Every byte value reaches a file unchanged, and jobs follow each other.
TEST_F(PathPrinterPortTest, FileGetsEveryByteUnchangedJobAfterJob) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::string path = dir + "/printer.out";
    auto port = OpenPrinterPort(path);
    EXPECT_EQ(port->Status(), PrinterReady);
    std::string error;
    EXPECT_EQ(port->Write(all.substr(0, 100), error), 100u);
    EXPECT_EQ(port->Write(all.substr(100), error), 156u);
    EXPECT_TRUE(port->Drain(error));
    EXPECT_EQ(ReadAll(path), all);
    port->EndJob(TJobEnd::Complete);
    EXPECT_EQ(port->Write("\x0C\r\n", error), 3u);
    port->EndJob(TJobEnd::Complete);
    EXPECT_EQ(ReadAll(path), all + "\x0C\r\n");
    EXPECT_EQ(port->Status(), PrinterReady);
}

TEST_F(PathPrinterPortTest, StatusOfPathsThatCannotPrint) {
    struct Case {
        std::string path;
        bool ready;
    };
    const Case cases[] = {
        {dir + "/new.out", true},           // created by the first job
        {dir, false},                       // a folder
        {dir + "/missing/new.out", false},  // no folder to create it in
        {"/dev/null", true},                // a device that reports no port status
        {"/dev/korvantis-no-such-printer", false},
    };
    for (const Case& c : cases) {
        const uint8_t status = OpenPrinterPort(c.path)->Status();
        EXPECT_EQ(status == PrinterReady, c.ready) << c.path << " " << int(status);
    }
}

// A printer device that is not there is not created as a file in /dev, and
// a write to a path that cannot be opened says why.
TEST_F(PathPrinterPortTest, WriteToAMissingDeviceFails) {
    for (const std::string& path : {std::string("/dev/korvantis-no-such-printer"), dir + "/missing/x"}) {
        auto port = OpenPrinterPort(path);
        std::string error;
        EXPECT_EQ(port->Write("A\r\n", error), 0u) << path;
        EXPECT_FALSE(error.empty());
        port->EndJob(TJobEnd::Cancel);
        EXPECT_FALSE(fs::exists(path));
    }
}

// The status register of a parallel port and the port status of a USB
// printer, as the BIOS would report them.
TEST(PrinterPortStatus, DeviceStatusMapsToBiosBits) {
    struct Case {
        int port;
        uint8_t bios;
    };
    // Parallel: busy, acknowledge and error lines are active low.
    const Case parallel[] = {
        {LP_PBUSY | LP_PACK | LP_PSELECD | LP_PERRORP, 0x90},  // idle, on line
        {LP_PACK | LP_PSELECD | LP_PERRORP, 0x10},             // busy
        {LP_PBUSY | LP_PSELECD | LP_PERRORP, 0xD0},            // acknowledging
        {LP_PBUSY | LP_PACK | LP_POUTPA | LP_PSELECD, 0xB8},   // out of paper, error
        {LP_PBUSY | LP_PACK | LP_PERRORP, 0x80},               // off line
    };
    for (const Case& c : parallel) EXPECT_EQ(BiosStatusOfParallelPort(c.port), c.bios) << std::hex << c.port;
    // USB: paper empty, select and not error.
    const Case usb[] = {
        {LP_PSELECD | LP_PERRORP, 0x90},
        {LP_POUTPA | LP_PSELECD, 0xB8},
        {LP_PERRORP, 0x80},
        {LP_PSELECD, 0x98},
    };
    for (const Case& c : usb) EXPECT_EQ(BiosStatusOfUsbPort(c.port), c.bios) << std::hex << c.port;
}

}  // namespace
