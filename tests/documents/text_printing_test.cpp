#include "documents/text_printing.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "documents_harness.h"

namespace {

const std::string kLead = "\r\n\r\n\r\n";
const std::string kFormFeed = "\x0C\r\n";

// Prints to a file destination and returns what reached it.
std::string PrintToFile(const std::string& text) {
    TTempFolder folder;
    folder.Write("SOURCE.TXT", text);
    const std::string out = (folder.Path() / "printer.out").string();
    auto port = OpenPrinterPort(out);
    TUsePrinter use(port.get());
    PrintTextFile("SOURCE.TXT");
    return ReadFileBytes(out);
}

TEST(PrintTextFile, FileDestinationGetsTheJobByteForByte) {
    struct Case {
        std::string text;
        std::string printed;
    };
    const std::string long300(300, 'y');
    const Case cases[] = {
        {"", kLead + kFormFeed},
        {"A\r\nB\r\n", kLead + "  A\r\n  B\r\n" + kFormFeed},
        {long300 + "\r\n", kLead + "  " + long300.substr(0, 255) + "\r\n" + kFormFeed},
        // Code page 850 goes out as stored: the Á of "ÁL-FA" is B5h.
        {"\xB5L-FA\tX\r\n\x1Arest", kLead + "  \xB5L-FA\tX\r\n" + kFormFeed},
    };
    for (const Case& c : cases) EXPECT_EQ(PrintToFile(c.text), c.printed) << testing::PrintToString(c.text);
}

TEST(PrintTextFile, MissingFileAndPrinterNotReadyAreReported) {
    TDocumentsHarness h;
    TTempFolder folder;
    folder.Write("SOURCE.TXT", "A\r\n");
    TTestPrinter printer;
    TUsePrinter use(&printer);
    std::string screen;
    h.Device.PushAction([&] { screen = ScreenText(h); });
    h.Device.PushKey(kbEnter);
    PrintTextFile("NOFILE.TXT");
    EXPECT_NE(screen.find("File not found."), std::string::npos);
    EXPECT_NE(screen.find("Print job cancelled."), std::string::npos);
    EXPECT_EQ(printer.All(), "");

    // The very first line fails, and the user cancels the printer's prompt.
    printer.FailFrom = 0;
    h.Device.PushKey(kbEsc);
    h.Device.PushAction([&] { screen = ScreenText(h); });
    h.Device.PushKey(kbEnter);
    PrintTextFile("SOURCE.TXT");
    EXPECT_NE(screen.find("Your printer is not ready."), std::string::npos);
    EXPECT_NE(screen.find("Print job cancelled."), std::string::npos);
    EXPECT_EQ(printer.All(), "");
    ASSERT_FALSE(printer.Ends.empty());
    EXPECT_EQ(printer.Ends.back(), TJobEnd::Cancel);
}

// A fault in the middle of a job asks on the status line: Enter tries the
// same line again, Esc ends the job there and the program goes on.
TEST(PrintTextFile, FaultMidJobRetriesOrCancels) {
    TDocumentsHarness h;
    TTempFolder folder;
    folder.Write("SOURCE.TXT", "A\r\nB\r\nC\r\n");
    TTestPrinter printer;
    TUsePrinter use(&printer);

    // Writes 0-2 are the empty lines, 3 is "  A", 4 is "  B".
    printer.FailFrom = 4;
    printer.FailCount = 2;
    std::string prompt;
    h.Device.PushAction([&] { prompt = h.Row(24); });
    h.Device.PushKey(kbEnter);
    h.Device.PushKey(kbEnter);
    PrintTextFile("SOURCE.TXT");
    EXPECT_NE(prompt.find("Retry"), std::string::npos);
    EXPECT_NE(prompt.find("out of paper"), std::string::npos);
    ASSERT_EQ(printer.Jobs.size(), 1u);
    EXPECT_EQ(printer.Jobs[0], kLead + "  A\r\n  B\r\n  C\r\n" + kFormFeed);
    EXPECT_EQ(printer.Ends[0], TJobEnd::Complete);

    TTestPrinter failing;
    failing.FailFrom = 4;
    TUsePrinter useFailing(&failing);
    h.Device.PushKey(kbEsc);
    PrintTextFile("SOURCE.TXT");
    ASSERT_EQ(failing.Jobs.size(), 1u);
    EXPECT_EQ(failing.Jobs[0], kLead + "  A\r\n");
    EXPECT_EQ(failing.Ends[0], TJobEnd::Cancel);
    EXPECT_EQ(failing.Writes, 5);
    // The source file was closed: it can be removed and printed again.
    EXPECT_TRUE(std::filesystem::remove(folder.Path() / "SOURCE.TXT"));
}

// The end of a job makes sure the printer holds it all; a printer that
// cannot take the rest asks as a write does.
TEST(PrintTextFile, EndOfJobRetriesOrCancels) {
    TDocumentsHarness h;
    TTempFolder folder;
    folder.Write("SOURCE.TXT", "A\r\n");
    for (uint16_t answer : {kbEnter, kbEsc}) {
        TTestPrinter printer;
        printer.DrainFailures = 1;
        TUsePrinter use(&printer);
        std::string prompt;
        h.Device.PushAction([&] { prompt = h.Row(24); });
        h.Device.PushKey(answer);
        PrintTextFile("SOURCE.TXT");
        EXPECT_NE(prompt.find("paper jam"), std::string::npos);
        EXPECT_TRUE(h.Device.ScriptEmpty());
        ASSERT_EQ(printer.Ends.size(), 1u);
        EXPECT_EQ(printer.Ends[0], answer == kbEnter ? TJobEnd::Complete : TJobEnd::Cancel);
    }
}

}  // namespace
