/*
 * Drives the whole application on a headless device: keys, actions and resizes are queued first,
 * then Pump or Run works through them, and the tests look at the screen cells and the desktop.
 * Desktop and AppPalettes are globals, so a test that alters a palette has to put it back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/app_palettes.h"
#include "app/commands.h"
#include "app/desk_app.h"
#include "core/keys.h"
#include "support/app_harness.h"
#include "views/desktop.h"
#include "views/window.h"

using THarness = TAppHarness<TDeskApp>;

// The display kind is set before the application is built, since the palette selection is checked
// right after construction. The pointer comparison shows that GetPalette hands out the table
// itself and not a copy, which is what lets a later write show.
TEST(DeskApp, PaletteFollowsTheScreenAndIsLive) {
    struct Case {
        TDisplayKind kind;
        int selector;
        uint8_t desktop, menu, status;
    };
    const Case cases[] = {
        {TDisplayKind::Color, 0, 0x71, 0x70, 0x74},
        {TDisplayKind::BlackWhite, 1, 0x70, 0x70, 0x7F},
        {TDisplayKind::Monochrome, 2, 0x70, 0x07, 0x0F},
    };
    for (const auto& c : cases) {
        THeadlessDevice device(80, 25);
        device.SetDisplayKind(c.kind);
        TDeskApp app(device);
        EXPECT_EQ(AppPalette, c.selector);
        EXPECT_EQ(app.GetPalette().data(), reinterpret_cast<const char*>(AppPalettes[c.selector].data()));
        app.Paint();
        EXPECT_EQ(device.Attr(10, 5), c.desktop);
        EXPECT_EQ(device.Screen().At(10, 5).Char, 0xB0);
        EXPECT_EQ(device.Attr(7, 0), c.menu);     // 'p' of Applications
        EXPECT_EQ(device.Attr(1, 24), c.status);  // 'F' of F1
    }
    // A change written into the table shows at the next redraw.
    THarness h;
    // The table outlives this test, so the old value must return. Index 1 is the entry the menu
    // bar shows.
    uint8_t saved = AppPalettes[0][1];
    AppPalettes[0][1] = 0x4E;
    h.App->Redraw();
    EXPECT_EQ(h.Attr(7, 0), 0x4E);
    AppPalettes[0][1] = saved;
}

// The first Esc finds only the background and must leave it there; the second must bring the count
// back from 2 to 1.
TEST(DeskApp, EscClosesTheActiveWindowAndNothingWithoutOne) {
    THarness h;
    h.Device.PushKey(kbEsc);
    h.Pump();
    EXPECT_EQ(Desktop->SubViews().size(), 1u);  // only the background
    auto* w = new TWindow(TRect(0, 0, 30, 10), "A", 1);
    Desktop->Insert(w);
    h.Device.PushKey(kbEsc);
    h.Pump();
    EXPECT_EQ(Desktop->SubViews().size(), 1u);
}

// Left follows Ctrl-F5 and Up follows F5, so x going from 10 to 9 vouches for the one key and y
// from 5 to 4 for the other.
TEST(DeskApp, CtrlF5AndF5MoveTheActiveWindow) {
    THarness h;
    auto* w = new TWindow(TRect(10, 5, 40, 15), "A", 1);
    Desktop->Insert(w);
    h.Device.PushKey(kbCtrlF5);
    h.Device.PushKey(kbLeft);
    h.Device.PushKey(kbEnter);
    h.Device.PushKey(kbF5);
    h.Device.PushKey(kbUp);
    h.Device.PushKey(kbEnter);
    h.Pump();
    EXPECT_EQ(w->Origin, (TPoint{9, 4}));
}

TEST(DeskApp, AltXAndQuitToDosEndTheRun) {
    const std::vector<std::vector<uint16_t>> scripts = {
        {kbAltX}, {kbAltA, kbEnd, kbEnter},  // Quit to DOS, the last entry of Applications
    };
    for (const auto& keys : scripts) {
        THarness h;
        for (uint16_t key : keys) h.Device.PushKey(key);
        // Run returns only once the application ends, and the empty script then shows that no key
        // was left over.
        h.App->Run();
        EXPECT_EQ(h.App->EndState, cmQuit);
        EXPECT_TRUE(h.Device.ScriptEmpty());
    }
}

TEST(DeskApp, ProgramInfoIsTheStartUpBox) {
    THarness h;
    h.Device.PushKey(kbF9);
    // The action runs between the two keys, while the box is still open; after Pump the Enter has
    // already closed it.
    h.Device.PushAction([&] {
        EXPECT_NE(h.Row(10).find("K O R V A N T I S   1.1"), std::string::npos);
        EXPECT_NE(h.Row(8).find("Information"), std::string::npos);
    });
    h.Device.PushKey(kbEnter);
    h.Pump();
    EXPECT_EQ(h.Row(10).find("K O R V"), std::string::npos);
}

TEST(DeskApp, SmallScreensWorkClipped) {
    THarness h(40, 12);
    h.Device.PushKey(kbF9);
    h.Device.PushKey(kbEnter);
    h.Device.PushKey(kbAltA);
    h.Device.PushKey(kbEsc);
    h.Device.PushResize(20, 5);
    h.Device.PushResize(80, 25);
    h.Pump();
    // Row 24 is the last line of the final 80 x 25 size, so the status line has followed the
    // resizes.
    EXPECT_EQ(h.Row(24).substr(0, 9), " F1 Help ");
}
