#include "documents/printer_dialogs.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "documents_harness.h"

namespace {

// Runs fn with a script that notes the screen when the first dialog is up
// and closes it with the given key; returns the screen seen ("" when no
// dialog came up).
template <class Fn>
std::string ScreenOfDialog(TDocumentsHarness& h, uint16_t key, Fn fn) {
    std::string screen;
    h.Device.PushAction([&] { screen = ScreenText(h); });
    h.Device.PushKey(key);
    fn();
    // A script left over means no modal loop ran.
    if (!h.Device.ScriptEmpty()) {
        h.Pump();
        return "";
    }
    return screen;
}

TEST(WarnIfPrinterNotReady, OnlyTheReadyByteShowsNothing) {
    TDocumentsHarness h;
    TTestPrinter printer;
    TUsePrinter use(&printer);
    struct Case {
        uint8_t status;
        bool warns;
    };
    const Case cases[] = {{0x90, false}, {0x10, true}, {0x80, true}, {0xD0, true}, {0x91, true}, {0x30, true}};
    for (const Case& c : cases) {
        printer.StatusByte = c.status;
        const std::string screen = ScreenOfDialog(h, kbEnter, [] { WarnIfPrinterNotReady(); });
        EXPECT_EQ(!screen.empty(), c.warns) << int(c.status);
        if (c.warns) {
            EXPECT_NE(screen.find("A T T E N T I O N"), std::string::npos);
            EXPECT_NE(screen.find(" Your printer is not ready... Maybe you have "), std::string::npos);
            EXPECT_NE(screen.find(" forgotten to switch it on? - Please do so!"), std::string::npos);
        }
    }
    EXPECT_EQ(printer.All(), "");
}

// The warning's layout: 50 x 11, centred on the desktop (rows 1 to 23 of
// the screen); the text centred; the two buttons.
TEST(WarnIfPrinterNotReady, DialogLayout) {
    TDocumentsHarness h;
    TTestPrinter printer;
    printer.StatusByte = 0x10;
    TUsePrinter use(&printer);
    h.Device.PushAction([&] {
        EXPECT_EQ(h.Row(7).substr(15 * 3), "╔═[■]══════════ A T T E N T I O N ═══════════════╗░░░░░░░░░░░░░░░");
        EXPECT_EQ(h.Row(10).substr(15 * 3), "║  Your printer is not ready... Maybe you have   ║░░░░░░░░░░░░░░░");
        EXPECT_EQ(h.Row(11).substr(15 * 3), "║                                                ║░░░░░░░░░░░░░░░");
        EXPECT_EQ(h.Row(12).substr(15 * 3), "║   forgotten to switch it on? - Please do so!   ║░░░░░░░░░░░░░░░");
        EXPECT_EQ(h.Row(15).substr(15 * 3), "║             Okay   ▄      Cancel  ▄            ║░░░░░░░░░░░░░░░");
        EXPECT_EQ(h.Row(17).substr(15 * 3), "╚════════════════════════════════════════════════╝░░░░░░░░░░░░░░░");
    });
    h.Device.PushKey(kbEsc);
    WarnIfPrinterNotReady();
}

TEST(ConfirmFormPrint, CancelPrintsNothingOkayPrintsTheWholeFile) {
    TDocumentsHarness h;
    TTempFolder folder;
    folder.Write("QSLSTD.DVL", "Line 1\r\nLine 2\r\n");
    TTestPrinter printer;
    TUsePrinter use(&printer);
    // Neither button is the default: Enter presses the focused one, which is
    // Cancel (the last inserted) until Tab moves on to Okay.
    for (uint16_t key : {kbEsc, kbEnter}) {
        h.Device.PushAction([&] {
            EXPECT_NE(ScreenText(h).find(" Do you really want to print this form?"), std::string::npos);
            EXPECT_NE(ScreenText(h).find(" Then please switch on your printer now!"), std::string::npos);
        });
        h.Device.PushKey(key);
        ConfirmFormPrint("QSLSTD.DVL");
        EXPECT_EQ(printer.All(), "");
    }
    h.Device.PushKey(kbTab);
    h.Device.PushKey(kbEnter);
    ConfirmFormPrint("QSLSTD.DVL");
    EXPECT_EQ(printer.All(), "\r\n\r\n\r\n  Line 1\r\n  Line 2\r\n\x0C\r\n");
}

}  // namespace
