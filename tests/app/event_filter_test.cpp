#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/commands.h"
#include "app/desk_app.h"
#include "core/keys.h"
#include "support/app_harness.h"
#include "views/menu_bar.h"
#include "views/window.h"

using THarness = TAppHarness<TDeskApp>;

namespace {

// The event GetEvent gives for the next piece of scripted input.
TEvent Fetch(THarness& h) {
    TEvent e;
    h.App->GetEvent(e);
    return e;
}

}  // namespace

TEST(EventFilter, OnlyPlainLeftPressesReachTheViews) {
    struct Case {
        uint8_t buttons;
        bool passes;
    };
    const Case cases[] = {
        {mbLeftButton, true},
        {mbRightButton, false},
        {mbMiddleButton, false},
        {mbLeftButton | mbRightButton, false},
        {mbLeftButton | mbMiddleButton, false},
        {mbRightButton | mbMiddleButton, false},
        {mbLeftButton | mbRightButton | mbMiddleButton, false},
    };
    for (const auto& c : cases) {
        THarness h;
        h.Device.PushMouse(c.buttons, 10, 10);
        TEvent down = Fetch(h);
        EXPECT_EQ(down.What, c.passes ? evMouseDown : evNothing) << int(c.buttons);
        h.Device.PushMouse(c.buttons, 11, 10);
        EXPECT_EQ(Fetch(h).What, evMouseMove) << int(c.buttons);
        h.Device.PushMouse(0, 11, 10);
        EXPECT_EQ(Fetch(h).What, evMouseUp) << int(c.buttons);
    }
}

TEST(EventFilter, AltTapOpensTheMenu) {
    // Steps: A Alt pressed, a Alt released, I an idle check, K a key
    // (Alt-X) fetched, M a mouse click fetched.
    struct Case {
        const char* steps;
        bool menu;
    };
    const Case cases[] = {
        {"AIaI", true},                      // a plain tap
        {"AIKaI", false},                    // Alt-X cancels the tap
        {"AIMaI", true},                     // a click with Alt held does not
        {"AIIIaI", true},                    // Alt held across several checks
        {"AaI", false},                      // no idle check saw Alt held
        {"II", false},    {"AIaIaI", true},  // the menu is posted once
    };
    for (const auto& c : cases) {
        THarness h;
        h.Pump();  // settle the first quiet moments
        int menus = 0;
        for (const char* p = c.steps; *p; ++p) {
            switch (*p) {
                case 'A': h.Device.SetShiftState(kbAltShift); break;
                case 'a': h.Device.SetShiftState(0); break;
                case 'I': h.App->Idle(); break;
                case 'K':
                    h.Device.PushKey(kbAltX, kbAltShift);
                    Fetch(h);
                    break;
                case 'M':
                    h.Device.PushClick(40, 12);
                    Fetch(h);
                    Fetch(h);
                    break;
            }
            // A posted cmMenu is the next event.
            if (*p == 'I') {
                TEvent e = Fetch(h);
                if (e.What == evCommand && e.Message.Command == cmMenu) ++menus;
            }
        }
        EXPECT_EQ(menus, c.menu ? 1 : 0) << c.steps;
    }
}

TEST(EventFilter, AltTapThroughTheLoopHighlightsTheMenuBar) {
    THarness h;
    h.Device.PushAction([&] { h.Device.SetShiftState(kbAltShift); });
    h.Device.PushWake();
    h.Device.PushAction([&] { h.Device.SetShiftState(0); });
    h.Device.PushWake();
    bool menuOpen = false;
    h.Device.PushAction([&] { menuOpen = TView::TheTopView == MenuBar; });
    h.Device.PushKey(kbEsc);
    h.Pump();
    EXPECT_TRUE(menuOpen);
}

// Context help runs in a folder with or without the help file.
class ContextHelp : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = std::filesystem::current_path();
        dir_ = std::filesystem::temp_directory_path() / ("korv-help-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        std::filesystem::current_path(saved_);
        std::filesystem::remove_all(dir_);
    }
    void InstallHelpFile() {
        std::filesystem::copy_file(std::filesystem::path(KORV_DATA_DIR) / kHelpFileName, dir_ / kHelpFileName);
    }
    std::filesystem::path saved_, dir_;
};

TEST_F(ContextHelp, WithoutTheFileEveryF1SaysSo) {
    THarness h;
    int boxes = 0;
    for (int i = 0; i < 2; ++i) {
        h.Device.PushKey(kbF1);
        h.Device.PushAction([&] {
            if (h.Row(10).find("Helpfile not found.") != std::string::npos) ++boxes;
        });
        h.Device.PushKey(kbEnter);
    }
    h.Pump();
    EXPECT_EQ(boxes, 2);
    EXPECT_FALSE(HelpInUse);
}

TEST_F(ContextHelp, ADamagedFileIsRefusedLikeAMissingOne) {
    std::ofstream(dir_ / kHelpFileName, std::ios::binary) << "FBHF\x10\x00\x00\x00garbage";
    THarness h;
    bool said = false;
    h.Device.PushKey(kbF1);
    h.Device.PushAction([&] { said = h.Row(10).find("Helpfile not found.") != std::string::npos; });
    h.Device.PushKey(kbEnter);
    h.Pump();
    EXPECT_TRUE(said);
}

TEST_F(ContextHelp, F1OnAMenuItemShowsItsTopicAndF1InsideDoesNothing) {
    InstallHelpFile();
    THarness h;
    std::string title;
    h.Device.PushKey(kbAltA);  // Logbook highlighted
    h.Device.PushKey(kbF1);
    h.Device.PushAction([&] {
        auto* w = dynamic_cast<TWindow*>(TView::TheTopView);
        if (w) title = w->Title;
        // The topic of the highlighted item, Logbook.
        h.App->Paint();
        bool logbook = false;
        for (int y = 2; y < 22; ++y) logbook = logbook || h.Device.Row(y).find("freqsi.dat") != std::string::npos;
        EXPECT_TRUE(logbook);
        EXPECT_TRUE(HelpInUse);
        // The window is 80 x 22, centred on the 25-row screen.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->GetBounds(), TRect(0, 1, 80, 23));
        EXPECT_NE(h.Row(1).find(" Hilfe-System "), std::string::npos);
    });
    TView* before = nullptr;
    h.Device.PushAction([&] { before = TView::TheTopView; });
    h.Device.PushKey(kbF1);  // nothing happens inside the help window
    h.Device.PushAction([&] { EXPECT_EQ(TView::TheTopView, before); });
    h.Device.PushKey(kbEsc);  // closes the help window
    h.Device.PushKey(kbEsc);  // closes the menu
    h.Pump();
    EXPECT_EQ(title, "Hilfe-System");
    EXPECT_FALSE(HelpInUse);
    EXPECT_EQ(TView::TheTopView, nullptr);
}

// The help window lies between the menu bar and the status line on any
// terminal, and comes back to 80 x 22 when the terminal does.
TEST_F(ContextHelp, TheHelpWindowKeepsOffTheMenuBarThroughResizes) {
    InstallHelpFile();
    struct TStep {
        TPoint screen;
        TRect window;
    };
    const TStep steps[] = {
        {{60, 20}, TRect(0, 1, 60, 19)}, {{80, 25}, TRect(0, 1, 80, 23)}, {{40, 12}, TRect(0, 1, 40, 11)},
        {{80, 25}, TRect(0, 1, 80, 23)}, {{30, 8}, TRect(0, 1, 30, 7)},   {{80, 25}, TRect(0, 1, 80, 23)},
    };
    THarness h;
    h.Device.PushKey(kbF1);
    TView* window = nullptr;
    std::vector<std::string> before;
    h.Device.PushAction([&] {
        window = TView::TheTopView;
        h.App->Paint();
        for (int y = 0; y < 25; ++y) before.push_back(h.Device.Row(y));
    });
    for (const TStep& step : steps) {
        h.Device.PushResize(step.screen.X, step.screen.Y);
        h.Device.PushAction([&] {
            EXPECT_EQ(window->GetBounds(), step.window) << step.screen.X << "x" << step.screen.Y;
            h.App->Paint();
            EXPECT_EQ(h.Device.Row(0).find("Hilfe"), std::string::npos);
        });
    }
    h.Device.PushAction([&] {
        for (int y = 0; y < 25; ++y) EXPECT_EQ(h.Device.Row(y), before[static_cast<size_t>(y)]) << y;
    });
    h.Device.PushKey(kbEsc);
    h.Pump();
    EXPECT_TRUE(h.Device.ScriptEmpty());
    EXPECT_EQ(TView::TheTopView, nullptr);
}
