/*
 * Checks the bottom screen row of the desk application: its text, its colours, the keys behind it
 * and a mouse click on it.
 */
#include <gtest/gtest.h>

#include "app/desk_app.h"
#include "core/keys.h"
#include "screen_text.h"
#include "support/app_harness.h"
#include "views/menu_bar.h"
#include "views/status_line.h"

using THarness = TAppHarness<TDeskApp>;

TEST(StatusLine, ShowsTwoKeysAndHidesTwo) {
    THarness h;
    EXPECT_EQ(h.Row(24), " F1 Help  Alt Menu " + std::string(61, ' '));
    // Maps 70h, normal text, to n and 74h, the key names, to k. The k cells are columns 1 to 2
    // (F1) and 10 to 12 (Alt).
    auto color = [](uint8_t a) { return a == 0x70 ? 'n' : a == 0x74 ? 'k' : '?'; };
    EXPECT_EQ(AttrRow(h.Device.Screen(), 24, 0, 20, color), "nkknnnnnnnkkknnnnnnn");
    // The keys behind the texts, and the two hidden ones.
    std::vector<std::pair<uint16_t, uint16_t>> keys;
    for (TStatusItem* t = StatusLine->Items; t; t = t->Next) keys.emplace_back(t->KeyCode, t->Command);
    EXPECT_EQ(keys, (std::vector<std::pair<uint16_t, uint16_t>>{
                        {kbF1, cmHelp}, {kbF10, cmMenu}, {kbAltX, cmQuit}, {kbCtrlF5, cmResize}}));
}

TEST(StatusLine, ClickOnAltMenuOpensTheMenuBar) {
    THarness h;
    h.Device.PushClick(12, 24);
    uint16_t seen = 0;
    // Starts at 0, so a failure tells whether the action never ran (0) or another view was on top
    // (2).
    h.Device.PushAction([&] { seen = TView::TheTopView == MenuBar ? 1 : 2; });
    h.Device.PushKey(kbEsc);
    h.Pump();
    EXPECT_EQ(seen, 1);
}
