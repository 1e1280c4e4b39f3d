/*
 * Feeds the whole program long runs of random input and checks the state it ends in. The input
 * comes in batches: the function more queues up to 50 inputs and then itself as an action, so the
 * running event loop asks for the next batch when it has used up the last. After the final batch
 * it queues a fixed ending that closes what is open, restores the screen size and quits.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "app/desk_app.h"
#include "app/star_saver.h"
#include "core/keys.h"
#include "support/app_harness.h"
#include "views/desktop.h"
#include "views/menu_bar.h"
#include "views/status_line.h"

// Random keys, clicks, drags, resizes, pauses and Alt taps, thousands of
// them, must leave the program sound: it keeps running, and quits cleanly
// at the end with everything back in place.
TEST(RandomUse, ThousandsOfRandomInputsLeaveTheProgramSound) {
    const uint16_t keys[] = {
        kbF1,       kbF2,   kbF5,   kbF6,   kbF9,    kbF10,  kbShiftF6, kbCtrlF5,  kbEsc,    kbEnter, kbTab,
        kbShiftTab, kbUp,   kbDown, kbLeft, kbRight, kbHome, kbEnd,     kbPgUp,    kbPgDn,   kbAltA,  kbAltP,
        kbAltG,     kbAltW, kbAltB, kbAltT, kbAltU,  kbAltI, kbAltR,    kbAltL,    kbAltH,   kbAltV,  kbAltQ,
        kbAltC,     kbAlt1, kbAltO, kbIns,  kbDel,   kbBack, kbShiftF1, kbShiftF9, kbCtrlF9, 0x1E61,  0x2064,
    };
    // Fixed seeds make a run repeatable, and the checks print the seed. Each starts on a screen 40
    // to 99 columns wide and 10 to 39 rows high.
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        std::mt19937 rng(seed);
        TAppHarness<TDeskApp> h(static_cast<int>(40 + rng() % 60), static_cast<int>(10 + rng() % 30));
        TStarSaver saver(300);
        StarSaver = &saver;
        int sent = 0;
        constexpr int kInputs = 2000;
        std::function<void()> more = [&] {
            for (int i = 0; i < 50 && sent < kInputs; ++i, ++sent) {
                unsigned r = rng() % 100;
                // Out of 100 draws, about 70 are keys, 20 mouse input, 5 resizes, 2 pauses and 3
                // changes of Alt.
                if (r < 70) {
                    h.Device.PushKey(keys[rng() % std::size(keys)], rng() % 5 == 0 ? kbLeftShift : 0);
                } else if (r < 90) {
                    // Reaches column 99 and row 39, so on smaller screens some clicks fall
                    // outside.
                    int x = static_cast<int>(rng() % 100), y = static_cast<int>(rng() % 40);
                    h.Device.PushMouse(rng() % 4 == 0 ? mbRightButton : mbLeftButton, x, y);
                    if (rng() % 2)
                        h.Device.PushMouse(mbLeftButton, static_cast<int>(rng() % 100), static_cast<int>(rng() % 40));
                    h.Device.PushMouse(0, x, y);
                } else if (r < 95) {
                    h.Device.PushResize(static_cast<int>(1 + rng() % 120), static_cast<int>(1 + rng() % 50));
                } else if (r < 97) {
                    h.Device.PushAdvance(rng() % 400'000);
                } else {
                    h.Device.SetShiftState(rng() % 2 ? kbAltShift : 0);
                    h.Device.PushWake();
                }
            }
            if (sent < kInputs) {
                h.Device.PushAction(more);
            } else {
                // Alt may still be held from a random step, so it is let go before the closing
                // keys.
                h.Device.SetShiftState(0);
                for (int i = 0; i < 20; ++i) h.Device.PushKey(kbEsc);
                h.Device.PushResize(80, 25);
                h.Device.PushKey(kbAltX);
            }
        };
        more();
        h.App->Run();
        EXPECT_EQ(TView::TheTopView, nullptr) << seed;
        // A run may end early through "Quit to DOS"; a full one ends on an
        // 80 x 25 screen with the main views in their places.
        if (sent == kInputs && h.Device.ScriptEmpty()) {
            // An early quit in the last batch also has sent at kInputs; the empty script tells
            // that the ending was really read.
            EXPECT_EQ(MenuBar->GetBounds(), TRect(0, 0, 80, 1)) << seed;
            EXPECT_EQ(StatusLine->GetBounds(), TRect(0, 24, 80, 25)) << seed;
            EXPECT_EQ(Desktop->GetBounds(), TRect(0, 1, 80, 24)) << seed;
        }
        // The saver is a local that dies before the harness, so a view still holding it must let
        // go of it first.
        if (saver.Owner) saver.Owner->Delete(&saver);
        StarSaver = nullptr;
    }
}
