#include "documents/print_menu.h"

#include <gtest/gtest.h>

#include "app/commands.h"
#include "core/keys.h"
#include "documents/reference_sheets.h"
#include "documents/report_form_stamp.h"
#include "documents/text_window.h"
#include "documents_harness.h"
#include "platform/dos_file_stamp.h"
#include "views/desktop.h"

namespace {

// What the sheet itself sends, after its readiness test line.
std::string SheetBytes(size_t sheet) {
    std::string bytes = "\r\n";
    for (const std::string& line : SheetLines(ReferenceSheets()[sheet])) bytes += line + "\r\n";
    return bytes;
}

TEST(PrintMenu, DialogShowsTheFourteenEntriesInOneColumn) {
    TDocumentsHarness h;
    std::vector<std::string> rows;
    h.Device.PushAction([&] {
        for (int y = 0; y < 25; ++y) rows.push_back(h.Row(y));
    });
    h.Device.PushKey(kbEsc);
    EXPECT_EQ(ExecPrintMenu(), std::nullopt);
    ASSERT_EQ(rows.size(), 25u);
    // The dialog stands at (2, 0) on the desktop: screen rows 1 to 23.
    EXPECT_EQ(Columns(rows[1], 2, 76).find("═ Print menu ═") != std::string::npos, true);
    EXPECT_EQ(Columns(rows[2], 3, 49), "  Please select a form and confirm with [ENTER] !");
    const std::span<const std::string_view> entries = PrintMenuEntries();
    ASSERT_EQ(entries.size(), 14u);
    for (size_t i = 0; i < entries.size(); ++i) {
        // The first entry is marked; each text begins with two blanks.
        const std::string mark = i == 0 ? " (•) " : " ( ) ";
        EXPECT_EQ(Columns(rows[4 + i], 4, 5 + static_cast<int>(entries[i].size())), mark + std::string(entries[i]))
            << i;
    }
    EXPECT_EQ(entries[1], "  DX-schedule");
    EXPECT_EQ(entries[13], "  Reception report form -> portuguese");
    EXPECT_NE(rows[21].find("Okay"), std::string::npos);
    EXPECT_NE(rows[21].find("Cancel"), std::string::npos);
}

TEST(PrintMenu, ArrowsChooseEnterConfirmsCancelAndEscCancel) {
    TDocumentsHarness h;
    h.Device.PushKey(kbDown);
    h.Device.PushKey(kbEnter);
    EXPECT_EQ(ExecPrintMenu(), 1);
    h.Device.PushKey(kbEnter);
    EXPECT_EQ(ExecPrintMenu(5), 5);
    h.Device.PushKey(kbUp);
    h.Device.PushKey(kbEsc);
    EXPECT_EQ(ExecPrintMenu(), std::nullopt);
    // Cancel clicked (screen column 2 + 38 + 2, row 1 + 20).
    h.Device.PushClick(43, 21);
    EXPECT_EQ(ExecPrintMenu(), std::nullopt);
}

// Each sheet entry opens the window of its table first and then prints the
// sheet; with the printer ready there is no dialog at all.
TEST(PrintMenu, SheetEntriesOpenTheirWindowThenPrint) {
    TDocumentsHarness h;
    const uint16_t windows[] = {cmBandplan,   cmDxSchedule,       cmSunspots, cmSpellingAlphabet,
                                cmCwAlphabet, cmQsoAbbreviations, cmQCodes,   cmCountryPrefixes};
    for (uint16_t i = 0; i < 8; ++i) {
        TTestPrinter printer;
        TUsePrinter use(&printer);
        std::vector<uint16_t> opened;
        PrintMenuEntry(i, [&](uint16_t command) {
            EXPECT_EQ(printer.Writes, 0);
            opened.push_back(command);
        });
        EXPECT_EQ(opened, std::vector<uint16_t>{windows[i]}) << i;
        ASSERT_EQ(printer.Jobs.size(), 1u) << i;
        EXPECT_EQ(printer.Jobs[0], SheetBytes(i)) << i;
        EXPECT_TRUE(h.Device.ScriptEmpty());
    }
}

// A printer that reports not ready: the warning; Okay prints the sheet
// (which tests the printer itself), Cancel prints nothing.
TEST(PrintMenu, NotReadyWarningOkayPrintsCancelDoesNot) {
    TDocumentsHarness h;
    TTestPrinter printer;
    printer.StatusByte = 0x10;
    TUsePrinter use(&printer);
    h.Device.PushKey(kbEsc);
    PrintMenuEntry(6, [](uint16_t) {});
    EXPECT_EQ(printer.All(), "");
    // Okay: Tab from the last inserted button (Cancel) to Okay.
    h.Device.PushKey(kbTab);
    h.Device.PushKey(kbEnter);
    PrintMenuEntry(6, [](uint16_t) {});
    EXPECT_EQ(printer.All(), SheetBytes(6));
}

TEST(PrintMenu, FormEntriesCheckShowConfirmAndPrint) {
    TDocumentsHarness h;
    TTempFolder folder;
    const char* files[] = {"QSLSTD.DVL", "REPXDT.DVL", "REPXEN.DVL", "REPXFR.DVL", "REPXSP.DVL", "REPXPT.DVL"};
    for (const char* file : files) {
        ASSERT_TRUE(SetDosFileStamp(folder.Write(file, std::string(file) + "\r\n"), ReportFormStamp));
    }
    for (uint16_t i = 8; i < 14; ++i) {
        TTestPrinter printer;
        TUsePrinter use(&printer);
        std::string title;
        h.Device.PushAction([&] {
            for (TView* v : Desktop->SubViews()) {
                if (auto* w = dynamic_cast<TTextWindow*>(v)) title = w->Title;
            }
        });
        h.Device.PushKey(kbTab);
        h.Device.PushKey(kbEnter);
        PrintMenuEntry(i, [](uint16_t) { ADD_FAILURE() << "a form opens no reference window"; });
        h.Pump();
        EXPECT_EQ(title, files[i - 8]);
        EXPECT_EQ(printer.All(), "\r\n\r\n\r\n  " + std::string(files[i - 8]) + "\r\n\x0C\r\n");
    }
    for (TView* v : Desktop->SubViews()) EXPECT_EQ(dynamic_cast<TTextWindow*>(v), nullptr);
}

// An altered form: only the "E R R O R" dialog, no window, no confirmation.
TEST(PrintMenu, AlteredFormShowsOnlyTheError) {
    TDocumentsHarness h;
    TTempFolder folder;
    ASSERT_TRUE(SetDosFileStamp(folder.Write("REPXPT.DVL", "Form\r\n"), ReportFormStamp + 1));
    TTestPrinter printer;
    TUsePrinter use(&printer);
    std::string screen;
    h.Device.PushAction([&] { screen = ScreenText(h); });
    h.Device.PushKey(kbEnter);
    PrintMenuEntry(13, [](uint16_t) {});
    EXPECT_NE(screen.find("E R R O R"), std::string::npos);
    EXPECT_EQ(screen.find("REPXPT.DVL"), std::string::npos);
    EXPECT_EQ(screen.find("A T T E N T I O N"), std::string::npos);
    EXPECT_TRUE(h.Device.ScriptEmpty());
    EXPECT_EQ(printer.All(), "");
}

}  // namespace
