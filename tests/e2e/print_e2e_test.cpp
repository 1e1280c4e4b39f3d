// Printing from the real program: the print menu on a pseudo-terminal, the
// printer a file destination.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "documents/reference_sheets.h"
#include "pty_harness.h"

#ifndef KORV_BINARY
#error "the end-to-end tests need the program"
#endif

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// F7, the DX schedule, Enter: the DX schedule window opens and the printer
// (a file) holds the sheet, byte for byte.
TEST(Printing, PrintMenuPrintsTheDxScheduleSheetToAFile) {
    std::string dir = (std::filesystem::temp_directory_path() / "korv-e2e-print.XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const std::string out = dir + "/printer.out";
    std::string expected = "\r\n";
    for (const std::string& line : SheetLines(ReferenceSheets()[1])) expected += line + "\r\n";

    TPtyHarness h;
    ASSERT_TRUE(h.Start({KORV_BINARY}, 80, 25, {{"KORVANTIS_PRINTER", out}}, KORV_DATA_DIR));
    ASSERT_TRUE(h.WaitFor("K O R V A N T I S   1.1"));
    ASSERT_TRUE(h.Type("\r"));
    ASSERT_TRUE(h.WaitGone("K O R V A N T I S"));
    ASSERT_TRUE(h.TypeKey("kf7"));
    ASSERT_TRUE(h.WaitFor("Please select a form and confirm with [ENTER] !"));
    ASSERT_TRUE(h.WaitFor("(•)   Shortwave bandplan"));
    ASSERT_TRUE(h.Type(h.KeyBytes("kcud1")));
    ASSERT_TRUE(h.WaitFor("(•)   DX-schedule"));
    ASSERT_TRUE(h.Type("\r"));
    ASSERT_TRUE(h.WaitFor("DX-schedule: For best reception conditions"));
    ASSERT_TRUE(h.WaitFor([&](const TPtyHarness&) { return ReadAll(out).size() >= expected.size(); }, 10000,
                          "the sheet in " + out));
    EXPECT_EQ(ReadAll(out), expected);
    EXPECT_FALSE(h.Contains("A T T E N T I O N"));

    ASSERT_TRUE(h.Type("\x1bx"));  // Alt-X
    ASSERT_TRUE(h.WaitExit());
    EXPECT_EQ(h.ExitCode(), 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
