/*
 * Sends the report form commands to the desk application and checks the title of the window that
 * comes to the front. The form files are written under bare names, so a temporary folder is made
 * the working directory first.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/commands.h"
#include "app/desk_app.h"
#include "documents/report_form_stamp.h"
#include "platform/dos_file_stamp.h"
#include "support/app_harness.h"
#include "views/desktop.h"
#include "views/window.h"

using THarness = TAppHarness<TDeskApp>;

namespace {

// Each of the six commands opens its form, stamped as shipped, in a window
// titled with the name the viewer is given.
TEST(ReportFormCommands, EachCommandOpensItsForm) {
    const auto previous = std::filesystem::current_path();
    std::string dir = (std::filesystem::temp_directory_path() / "korv-forms.XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    std::filesystem::current_path(dir);
    struct Case {
        uint16_t command;
        const char* file;
        const char* title;
    };
    // Titles are compared exactly, including the lower-case extension of the French form.
    const Case cases[] = {
        {cmQslPostcard, "QSLSTD.DVL", "QSLSTD.DVL"},   {cmReportGerman, "REPXDT.DVL", "REPXDT.DVL"},
        {cmReportEnglish, "REPXEN.DVL", "REPXEN.DVL"}, {cmReportFrench, "REPXFR.DVL", "REPXFR.dvl"},
        {cmReportSpanish, "REPXSP.DVL", "REPXSP.DVL"}, {cmReportPortuguese, "REPXPT.DVL", "REPXPT.DVL"},
    };
    {
        // The inner block destroys the application before the working directory is restored and
        // the folder removed.
        THarness h;
        for (const Case& c : cases) {
            std::ofstream(c.file) << c.file << "\r\n";
            // Stamped after the writing stream has closed, since writing sets the file's time
            // anew.
            ASSERT_TRUE(SetDosFileStamp(c.file, ReportFormStamp));
            TEvent e = MakeMessageEvent(evCommand, c.command);
            h.App->PutEvent(e);
            h.Pump();
            auto* w = dynamic_cast<TWindow*>(Desktop->Current);
            ASSERT_NE(w, nullptr) << c.file;
            EXPECT_EQ(w->Title, c.title);
        }
    }
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(dir);
}

}  // namespace
