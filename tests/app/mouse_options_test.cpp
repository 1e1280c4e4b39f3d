/*
 * Drives the mouse options dialog through the menu and checks its layout, the double-click speed,
 * the test text and the reversed buttons. The dialog works on two globals, DoubleDelay and
 * MouseReverse. The speed changes while the bar is moved and is put back on cancel, while the
 * button setting changes on OK. Input is queued on the scripted device and runs in Pump; queued
 * actions sample the state between two inputs. Each test starts with a TMouseSettings so that no
 * changed global leaks into the next one.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/app_palettes.h"
#include "app/click_test_text.h"
#include "app/commands.h"
#include "app/desk_app.h"
#include "app/mouse_options_dialog.h"
#include "core/keys.h"
#include "screen_text.h"
#include "support/app_harness.h"
#include "views/desktop.h"
#include "views/scroll_bar.h"

using THarness = TAppHarness<TDeskApp>;

namespace {

// The dialog sits centred on the 80 x 23 desktop below the menu bar.
constexpr int kLeft = 23;
// For a dialog of 34 x 12: column (80 - 34) / 2 = 23, and row 1 + (23 - 12) / 2 = 6, with the half
// row dropped.
constexpr int kTop = 6;
// Screen cells of its parts.
constexpr TPoint kTestText{kLeft + 3, kTop + 3};
// The offsets below are counted from the frame's corner in the picture of LayoutAsDrawn; a change
// to the layout must be made in both places.
constexpr TPoint kBarLeftArrow{kLeft + 3, kTop + 4};
constexpr TPoint kBarRightArrow{kLeft + 29, kTop + 4};
constexpr TPoint kOkButton{kLeft + 13, kTop + 9};
constexpr TPoint kCancelButton{kLeft + 25, kTop + 9};

// Restores the mouse settings a test changes.
struct TMouseSettings {
    // Sets the defaults on entry as well as on exit instead of saving what it found. Declare it
    // before the harness, so that the program is destroyed first and the globals are reset last.
    TMouseSettings() { DoubleDelay = 8, MouseReverse = false; }
    ~TMouseSettings() { DoubleDelay = 8, MouseReverse = false; }
};

// Window, Configuration, Mouse.
void OpenDialog(THarness& h) {
    // Alt-W drops the Window box down, End goes to its last item, Configuration, Enter opens the
    // submenu and the letter picks Mouse. This just queues the keys; the dialog appears during
    // Pump.
    h.Device.PushKey(kbAltW);
    h.Device.PushKey(kbEnd);
    h.Device.PushKey(kbEnter);
    h.Device.PushText("m");
}

}  // namespace

TEST(MouseOptions, LayoutAsDrawn) {
    // The picture shows the bar's thumb at the default speed of 8 and an empty check box, so the
    // defaults must be in force before the dialog opens.
    TMouseSettings settings;
    THarness h;
    std::vector<std::string> rows;
    OpenDialog(h);
    h.Device.PushAction([&] {
        h.App->Paint();
        rows = ScreenRect(h.Device.Screen(), kLeft, kTop, 34, 12);
    });
    h.Device.PushKey(kbEsc);
    h.Pump();
    // clang-format off
    const std::vector<std::string> expected = {
        "╔═[■]════ Mouse options ═════════╗",
        "║                                ║",
        "║  Mouse double click            ║",
        "║  Fast       Medium      Slow   ║",
        "║  ◄▒▒▒▒▒▒▒▒▒■▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒►   ║",
        "║                                ║",
        "║   [ ] Reverse mouse buttons    ║",
        "║                                ║",
        "║                                ║",
        "║            OK   ▄    Cancel ▄  ║",
        "║          ▀▀▀▀▀▀▀▀    ▀▀▀▀▀▀▀▀  ║",
        "╚════════════════════════════════╝",
    };
    // clang-format on
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], expected[i]) << "row " << i;
}

TEST(MouseOptions, SpeedFollowsTheBarAtOnceAndCancelPutsItBack) {
    enum class End { OkClick, Enter, CancelClick, Esc, CloseBox };
    struct Case {
        std::vector<uint16_t> keys;  // on the focused scroll bar
        std::vector<TPoint> clicks;  // on the scroll bar's arrows
        uint16_t whileOpen;
        End end;
        uint16_t after;
    };
    // The bar runs from 1 to 20 and starts at 8: End gives 20, two steps right give 10, three
    // clicks on the right arrow give 11. In the last case Home gives 1, the left arrow can't go
    // lower, and the right arrow makes it 2. OK and Enter keep the value; the other endings return
    // to 8.
    const Case cases[] = {
        {{kbEnd}, {}, 20, End::CancelClick, 8},
        {{kbEnd}, {}, 20, End::Esc, 8},
        {{kbEnd}, {}, 20, End::CloseBox, 8},
        {{kbHome}, {}, 1, End::OkClick, 1},
        {{kbRight, kbRight}, {}, 10, End::Enter, 10},
        {{}, {kBarRightArrow, kBarRightArrow, kBarRightArrow}, 11, End::OkClick, 11},
        {{kbHome}, {kBarLeftArrow, kBarRightArrow}, 2, End::Esc, 8},
    };
    for (const auto& c : cases) {
        TMouseSettings settings;
        THarness h;
        uint16_t seen = 0;
        int barValue = 0;
        OpenDialog(h);
        for (uint16_t key : c.keys) h.Device.PushKey(key);
        for (TPoint p : c.clicks) {
            h.Device.PushClick(p.X, p.Y);
            // The highest speed set by clicks here is 11 ticks of 55 ms, about 605 ms, so a pause
            // of 1000 ms lies well outside it.
            h.Device.PushAdvance(1000);  // no double clicks
        }
        // Queued before the closing input, so it sees the setting while the dialog is open. If the
        // dialog isn't current, barValue stays 0, which no case expects.
        h.Device.PushAction([&] {
            seen = DoubleDelay;
            auto* dialog = dynamic_cast<TMouseOptionsDialog*>(Desktop->Current);
            if (dialog) barValue = dialog->DelayBar->Value;
        });
        switch (c.end) {
            case End::OkClick: h.Device.PushClick(kOkButton.X, kOkButton.Y); break;
            case End::Enter: h.Device.PushKey(kbEnter); break;
            case End::CancelClick: h.Device.PushClick(kCancelButton.X, kCancelButton.Y); break;
            case End::Esc: h.Device.PushKey(kbEsc); break;
            case End::CloseBox: h.Device.PushClick(kLeft + 3, kTop); break;
        }
        h.Pump();
        EXPECT_EQ(seen, c.whileOpen) << c.whileOpen;
        EXPECT_EQ(barValue, c.whileOpen);
        EXPECT_EQ(DoubleDelay, c.after) << c.whileOpen;
        EXPECT_EQ(Desktop->SubViews().size(), 1u);
    }
}

TEST(MouseOptions, BarStartsAtTheSpeedInForce) {
    TMouseSettings settings;
    // Differs from the default of 8, so a bar with a fixed starting value would fail.
    DoubleDelay = 15;
    TMouseOptionsDialog dialog;
    EXPECT_EQ(dialog.DelayBar->Value, 15);
    EXPECT_EQ(dialog.OldDelay, 15);
    EXPECT_EQ(dialog.Current, dialog.DelayBar);
    EXPECT_EQ(DoubleDelay, 15);
}

TEST(MouseOptions, DoubleClicksOnTheTestTextSwitchItsColour) {
    const TAppPalette& p = AppPalettes[0];
    const uint8_t normal = p[38 - 1], selected = p[39 - 1];
    // With equal colours a switch couldn't be seen, and the cases would prove nothing.
    ASSERT_NE(normal, selected);
    struct Case {
        std::vector<uint16_t> keys;    // speed set on the bar first
        std::vector<int64_t> gaps;     // ms before each click after the first
        std::vector<uint8_t> colours;  // after each click
    };
    // A pair counts as a double click if its gap is below the setting times 55 ms. At 8 that is
    // 440 ms, so 300 passes and 600 does not; at 1, 30 passes and 300 does not; at 20 it is 1100
    // ms, so 1000 passes. colours needs one entry more than gaps, for the first click.
    const Case cases[] = {
        // One click does nothing; the second, at once, is a double click.
        {{}, {0}, {normal, selected}},
        // Two double clicks switch it back.
        {{}, {0, 1000, 0}, {normal, selected, selected, normal}},
        // About 440 ms at the default speed.
        {{}, {300}, {normal, selected}},
        {{}, {600}, {normal, normal}},
        // At the fastest setting (one tick, 55 ms) only very quick ones count.
        {{kbHome}, {300}, {normal, normal}},
        {{kbHome}, {30}, {normal, selected}},
        // At the slowest, 20 ticks: more than a second.
        {{kbEnd}, {1000}, {normal, selected}},
    };
    for (const auto& c : cases) {
        TMouseSettings settings;
        THarness h;
        std::vector<uint8_t> colours;
        OpenDialog(h);
        for (uint16_t key : c.keys) h.Device.PushKey(key);
        // Longer than the slowest setting's 1100 ms, which sets the first test click apart from
        // what came before.
        h.Device.PushAdvance(2000);
        // Queues a click and, right behind it, an action that records the colour, so each click
        // adds one entry to colours.
        auto click = [&] {
            h.Device.PushClick(kTestText.X + 5, kTestText.Y);
            h.Device.PushAction([&] { colours.push_back(h.Attr(kTestText.X, kTestText.Y)); });
        };
        click();
        for (int64_t gap : c.gaps) {
            h.Device.PushAdvance(gap);
            click();
        }
        h.Device.PushKey(kbEsc);
        h.Pump();
        // front() needs at least one gap, so a new case must not leave gaps empty.
        EXPECT_EQ(colours, c.colours) << c.gaps.front();
    }
}

TEST(MouseOptions, ReverseButtonsChangeOnOkOnlyAndTakeEffectInTheEventFilter) {
    struct Case {
        bool before;
        std::vector<uint16_t> keys;  // after the dialog opened
        bool after;
    };
    // Tab moves from the bar to the check box and the space bar toggles it; Alt-R toggles it
    // directly. Enter accepts the change and Esc drops it.
    const Case cases[] = {
        {false, {kbTab, ' ', kbEnter}, true}, {false, {kbAltR, kbEnter}, true}, {false, {kbTab, ' ', kbEsc}, false},
        {true, {kbTab, ' ', kbEnter}, false}, {true, {kbEnter}, true},          {true, {kbTab, ' ', kbEsc}, true},
    };
    for (const auto& c : cases) {
        TMouseSettings settings;
        // Comes after TMouseSettings, which would reset it, and before the dialog opens, since the
        // check box shows the value it finds.
        MouseReverse = c.before;
        THarness h;
        std::string box;
        OpenDialog(h);
        h.Device.PushAction([&] { box = h.Row(kTop + 6); });
        for (uint16_t k : c.keys) h.Device.PushKey(k);
        h.Pump();
        EXPECT_NE(box.find(c.before ? "[X] Reverse" : "[ ] Reverse"), std::string::npos) << box;
        EXPECT_EQ(MouseReverse, c.after) << c.before << " " << c.keys.size();

        // A physical press of each button: which reaches the views as a
        // left press, and which is dropped.
        for (uint8_t button : {mbLeftButton, mbRightButton}) {
            h.Device.PushMouse(button, 10, 10);
            TEvent e;
            h.App->GetEvent(e);
            // With reversal on, the right button gives true == true and passes, while the left
            // gives false == true and is dropped. With it off, the results swap.
            bool actsAsLeft = (button == mbRightButton) == c.after;
            EXPECT_EQ(e.What, actsAsLeft ? evMouseDown : evNothing) << int(button);
            if (actsAsLeft) {
                // The views see a left press even when the right button was pushed: the filter
                // swaps the button as well as letting the event through.
                EXPECT_EQ(e.Mouse.Buttons, mbLeftButton);
            }
            // Fetches the release and lets 1000 ms pass, so the next button starts with none held
            // and can't form a double click with this one.
            h.Device.PushMouse(0, 10, 10);
            h.App->GetEvent(e);
            h.Device.PushAdvance(1000);
            h.App->GetEvent(e);
        }
    }
}
