#include <cups/cups.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/printer_port.h"
#include "private_cupsd.h"

namespace {

// Every test talks to a scheduler of its own with a raw queue and a plain
// text queue, both idle and accepting jobs.
class CupsPrinterPortTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(cupsd.Start(error)) << error;
        ASSERT_TRUE(cupsd.AddRawQueue("korvraw", error)) << error;
        ASSERT_TRUE(cupsd.AddTextQueue("korvtext", error)) << error;
        cupsSetServer(cupsd.Socket().c_str());
        unsetenv("LPDEST");
        unsetenv("PRINTER");
    }
    void TearDown() override { cupsSetServer(nullptr); }

    // Sends lines as one job, each line as a write of its own.
    static void PrintLines(TPrinterPort& port, std::initializer_list<std::string_view> lines) {
        for (std::string_view line : lines) {
            std::string error;
            ASSERT_EQ(port.Write(line, error), line.size()) << error;
        }
        port.EndJob(TJobEnd::Complete);
    }

    TPrivateCupsd cupsd;
};

TEST_F(CupsPrinterPortTest, RawQueueGetsTheCodePage850BytesUnchanged) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    auto port = OpenPrinterPort("korvraw");
    PrintLines(*port, {"\r\n", all, "\r\n", "\x0C\r\n"});
    EXPECT_EQ(cupsd.JobOutput(1), "\r\n" + all + "\r\n\x0C\r\n");
}

// A text queue gets UTF-8 with line feeds: the Á of "ÁL-FA" (B5h), a box
// line and the form feed.
TEST_F(CupsPrinterPortTest, TextQueueGetsUtf8) {
    auto port = OpenPrinterPort("korvtext");
    PrintLines(*port, {"  \xB5L-FA\r\n", "\xC4\xC5\xB3\r\n", "\x0C\r\n"});
    EXPECT_EQ(cupsd.JobOutput(1), "  ÁL-FA\n─┼│\n\x0C\n");
}

// A long job is one job, complete, however many writes make it.
TEST_F(CupsPrinterPortTest, StreamedJobArrivesComplete) {
    auto port = OpenPrinterPort("korvraw");
    std::string expected;
    std::string error;
    for (int i = 0; i < 5000; ++i) {
        const std::string line = "  line " + std::to_string(i) + "\r\n";
        ASSERT_EQ(port->Write(line, error), line.size()) << error;
        expected += line;
    }
    port->EndJob(TJobEnd::Complete);
    EXPECT_EQ(cupsd.JobOutput(1), expected);
    PrintLines(*port, {"second\r\n"});
    EXPECT_EQ(cupsd.JobOutput(2), "second\r\n");
}

TEST_F(CupsPrinterPortTest, StatusFollowsTheQueueState) {
    auto port = OpenPrinterPort("korvraw");
    EXPECT_EQ(port->Status(), PrinterReady);
    ASSERT_TRUE(cupsd.Run("cupsdisable korvraw"));
    EXPECT_NE(port->Status(), PrinterReady);
    ASSERT_TRUE(cupsd.Run("cupsenable korvraw"));
    EXPECT_EQ(port->Status(), PrinterReady);
    ASSERT_TRUE(cupsd.Run("cupsreject korvraw"));
    EXPECT_NE(port->Status(), PrinterReady);
    ASSERT_TRUE(cupsd.Run("cupsaccept korvraw"));
    EXPECT_EQ(port->Status(), PrinterReady);
    EXPECT_NE(OpenPrinterPort("korvnosuchqueue")->Status(), PrinterReady);
}

// A queue that rejects jobs refuses the first write and says why.
TEST_F(CupsPrinterPortTest, RejectingQueueRefusesTheJob) {
    ASSERT_TRUE(cupsd.Run("cupsreject korvraw"));
    auto port = OpenPrinterPort("korvraw");
    std::string error;
    EXPECT_EQ(port->Write("A\r\n", error), 0u);
    EXPECT_FALSE(error.empty());
    port->EndJob(TJobEnd::Cancel);
}

// The default queue is the one LPDEST or PRINTER names, as for lp; without
// them and without a server default there is none.
TEST_F(CupsPrinterPortTest, DefaultQueueHonoursLpdestAndPrinter) {
    EXPECT_NE(OpenPrinterPort("")->Status(), PrinterReady);
    for (const char* variable : {"LPDEST", "PRINTER"}) {
        setenv(variable, "korvraw", 1);
        EXPECT_EQ(OpenPrinterPort("")->Status(), PrinterReady) << variable;
        unsetenv(variable);
    }
    setenv("PRINTER", "korvraw", 1);
    auto port = OpenPrinterPort("");
    PrintLines(*port, {"default\r\n"});
    EXPECT_EQ(cupsd.JobOutput(1), "default\r\n");
}

TEST(CupsPrinterPortServer, NoServerIsNotReady) {
    cupsSetServer("/nonexistent/korvantis/cups.sock");
    auto port = OpenPrinterPort("korvraw");
    EXPECT_NE(port->Status(), PrinterReady);
    std::string error;
    EXPECT_EQ(port->Write("A\r\n", error), 0u);
    EXPECT_FALSE(error.empty());
    cupsSetServer(nullptr);
}

// A server that takes the connection and never answers: the status query
// gives up (after its bounded wait) and reports not ready.
TEST(CupsPrinterPortServer, SilentServerIsNotReady) {
    TSilentServer server;
    ASSERT_TRUE(server.Listening());
    cupsSetServer(server.Socket().c_str());
    EXPECT_NE(OpenPrinterPort("korvraw")->Status(), PrinterReady);
    cupsSetServer(nullptr);
}

}  // namespace
