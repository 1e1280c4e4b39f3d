#include <gtest/gtest.h>

#include <string>

#include "app/commands.h"
#include "app/desk_app.h"
#include "app/star_saver.h"
#include "core/keys.h"
#include "support/app_harness.h"
#include "views/desktop.h"
#include "views/window.h"

using THarness = TAppHarness<TDeskApp>;

namespace {

// What the stand-in interpreter saw, and how it behaves.
struct TShellLog {
    THarness* Harness = nullptr;
    std::string Greeting;
    int Runs = 0;
    int SuspendsSeen = -1;
    int ResumesSeen = -1;
    int64_t Lasts = 0;
    bool Starts = true;
};
TShellLog shellLog;

bool FakeInterpreter(std::string_view greeting) {
    ++shellLog.Runs;
    shellLog.Greeting = greeting;
    shellLog.SuspendsSeen = shellLog.Harness->Device.Suspends();
    shellLog.ResumesSeen = shellLog.Harness->Device.Resumes();
    shellLog.Harness->Device.ManualClock().Advance(shellLog.Lasts);
    return shellLog.Starts;
}

}  // namespace

TEST(DosShell, TerminalIsHandedOverAndTheScreenComesBackAsItWas) {
    struct Case {
        bool starts;
        int64_t lastsMs;
    };
    // A shell that cannot start, a short one, and one used for longer than
    // the saver's idle time.
    const Case cases[] = {{false, 0}, {true, 1000}, {true, 10 * 60 * 1000}};
    for (const auto& c : cases) {
        THarness h;
        TStarSaver saver(300);
        StarSaver = &saver;
        shellLog = TShellLog{&h, "", 0, -1, -1, c.lastsMs, c.starts};
        h.App->CommandInterpreter = FakeInterpreter;
        auto* w = new TWindow(TRect(5, 3, 45, 15), "Kept", 1);
        Desktop->Insert(w);
        // Quiet rounds would let the saver's idle time pass.
        h.Pump(0);
        std::string before = h.Row(4);
        int presents = h.Device.Presents();

        // Through the menu: Alt-A, up to "Quit to DOS", up once more.
        h.Device.PushKey(kbAltA);
        h.Device.PushKey(kbEnd);
        h.Device.PushKey(kbUp);
        h.Device.PushKey(kbEnter);
        h.Pump(1);

        EXPECT_EQ(shellLog.Runs, 1);
        EXPECT_EQ(shellLog.Greeting, "Back to Korvantis with EXIT...");
        EXPECT_EQ(shellLog.SuspendsSeen, 1);
        EXPECT_EQ(shellLog.ResumesSeen, 0);
        EXPECT_EQ(h.Device.Resumes(), 1);
        EXPECT_GT(h.Device.Presents(), presents);
        ASSERT_EQ(Desktop->SubViews().size(), 2u);
        EXPECT_EQ(Desktop->Current, w);
        EXPECT_EQ(h.Row(4), before);
        // Time spent in the shell is not idle time.
        EXPECT_FALSE(saver.Active) << c.lastsMs;
        if (saver.Owner) saver.Owner->Delete(&saver);
        StarSaver = nullptr;
    }
}
