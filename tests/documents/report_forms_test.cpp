#include "documents/report_forms.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/commands.h"
#include "core/keys.h"
#include "documents/form_stamp_check.h"
#include "documents/text_window.h"
#include "documents_harness.h"
#include "platform/dos_file_stamp.h"
#include "views/desktop.h"

namespace {

// Writes a form file with the given DOS stamp.
void WriteForm(const TTempFolder& folder, const std::string& name, uint32_t stamp,
               const std::string& text = "Form\r\n") {
    ASSERT_TRUE(SetDosFileStamp(folder.Write(name, text), stamp));
}

int WindowCount() {
    int n = 0;
    for (TView* v : Desktop->SubViews()) n += dynamic_cast<TTextWindow*>(v) != nullptr;
    return n;
}

TTextWindow* FrontTextWindow() {
    for (TView* v : Desktop->SubViews()) {
        if (auto* w = dynamic_cast<TTextWindow*>(v)) return w;
    }
    return nullptr;
}

// The whole stamp must match: a difference in the date half alone or in the
// time half alone is a changed file too.
TEST(FormStampCheck, OnlyTheExactStampPasses) {
    TTempFolder folder;
    struct Case {
        uint32_t stamp;
        TFormStamp result;
    };
    const Case cases[] = {
        {ReportFormStamp, TFormStamp::Unchanged},
        {ReportFormStamp + 1, TFormStamp::Changed},                       // two seconds later
        {ReportFormStamp + (1u << 16), TFormStamp::Changed},              // the next day, same time
        {(ReportFormStamp & 0xFFFF0000u) | 0x0000, TFormStamp::Changed},  // same day, midnight
        {PackDosDateTime(std::time(nullptr)), TFormStamp::Changed},       // saved just now
    };
    for (const Case& c : cases) {
        WriteForm(folder, "QSLSTD.DVL", c.stamp);
        EXPECT_EQ(CheckFormStamp("qslstd.dvl"), c.result) << std::hex << c.stamp;
    }
    EXPECT_EQ(CheckFormStamp("REPXDT.DVL"), TFormStamp::Unreadable);
}

TEST(ReportForms, TableOfCommandsAndNames) {
    ASSERT_EQ(ReportForms().size(), 6u);
    EXPECT_EQ(FindReportForm(cmReportFrench)->FileName, "REPXFR.DVL");
    EXPECT_EQ(FindReportForm(cmReportFrench)->ViewerName, "REPXFR.dvl");
    EXPECT_EQ(FindReportForm(cmQslPostcard)->ViewerName, "QSLSTD.DVL");
    EXPECT_EQ(FindReportForm(cmPrintMenu), nullptr);
}

TEST(ReportForms, CommandOpensTheFormInNumberedWindows) {
    TDocumentsHarness h;
    TTempFolder folder;
    WriteForm(folder, "REPXFR.DVL", ReportFormStamp, "Chers amis,\r\n");
    const int16_t first = NextTextWindowNumber;
    OpenReportFormCommand(*FindReportForm(cmReportFrench));
    OpenReportFormCommand(*FindReportForm(cmReportFrench));
    ASSERT_EQ(WindowCount(), 2);
    TTextWindow* front = FrontTextWindow();
    EXPECT_EQ(front->Title, "REPXFR.dvl");
    EXPECT_EQ(front->Number, first + 1);
    EXPECT_NE(h.Row(2).find("Chers amis,"), std::string::npos);
}

// An altered form shows only the "E R R O R" dialog; a missing one the
// viewer's message; neither opens a window.
TEST(ReportForms, ChangedOrMissingFormOpensNoWindow) {
    TDocumentsHarness h;
    TTempFolder folder;
    WriteForm(folder, "REPXDT.DVL", ReportFormStamp + 1);
    std::string screen;
    h.Device.PushAction([&] { screen = ScreenText(h); });
    h.Device.PushKey(kbEnter);
    OpenReportFormCommand(*FindReportForm(cmReportGerman));
    EXPECT_NE(screen.find("E R R O R"), std::string::npos);
    EXPECT_NE(screen.find("║ Attention: This textfile has been changed! Your"), std::string::npos);
    EXPECT_NE(screen.find(" contact with Velmor GmbH immediately! We will send you"), std::string::npos);
    EXPECT_NE(screen.find(" inform your sysop too!"), std::string::npos);
    EXPECT_EQ(WindowCount(), 0);

    h.Device.PushAction([&] { screen = ScreenText(h); });
    h.Device.PushKey(kbEnter);
    OpenReportFormCommand(*FindReportForm(cmReportEnglish));
    EXPECT_NE(screen.find("Kann Datei nicht öffnen:"), std::string::npos);
    EXPECT_NE(screen.find("REPXEN.DVL."), std::string::npos);
    EXPECT_EQ(WindowCount(), 0);
}

// The form stands behind the confirmation under its upper-case name and is
// gone again afterwards, printed or not.
TEST(ReportForms, PrintShowsTheFormWhileConfirmingThenClosesIt) {
    TDocumentsHarness h;
    TTempFolder folder;
    WriteForm(folder, "REPXFR.DVL", ReportFormStamp, "Chers amis,\r\n");
    TTestPrinter printer;
    TUsePrinter use(&printer);
    std::string screen;
    h.Device.PushAction([&] { screen = ScreenText(h); });
    h.Device.PushKey(kbEsc);
    PrintReportForm("REPXFR.DVL");
    h.Pump();
    EXPECT_NE(screen.find(" REPXFR.DVL "), std::string::npos);
    EXPECT_NE(screen.find("Chers amis,"), std::string::npos);
    EXPECT_NE(screen.find(" Do you really want to print this form?"), std::string::npos);
    EXPECT_EQ(printer.All(), "");
    EXPECT_EQ(WindowCount(), 0);

    h.Device.PushKey(kbTab);
    h.Device.PushKey(kbEnter);
    PrintReportForm("REPXFR.DVL");
    h.Pump();
    EXPECT_EQ(printer.All(), "\r\n\r\n\r\n  Chers amis,\r\n\x0C\r\n");
    EXPECT_EQ(WindowCount(), 0);
}

// The install step of the run command copies the built forms keeping their
// stamp, so the check passes on the copies; a user's record file already
// there stays as it is.
TEST(ReportForms, InstalledCopiesPassTheCheck) {
    TTempFolder folder;
    const std::string target = (folder.Path() / "data").string();
    std::filesystem::create_directory(target);
    const std::string record = target + "/freqsi.dat";
    std::ofstream(record) << "mine";
    const std::string command =
        std::string(KORV_SOURCE_DIR) + "/scripts/install-data.sh '" + KORV_DATA_DIR + "' '" + target + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::filesystem::current_path(target);
    for (const TReportForm& form : ReportForms()) {
        EXPECT_EQ(CheckFormStamp(form.FileName), TFormStamp::Unchanged) << form.FileName;
    }
    EXPECT_EQ(ReadFileBytes(record), "mine");
    std::filesystem::current_path(folder.Path());
}

}  // namespace
