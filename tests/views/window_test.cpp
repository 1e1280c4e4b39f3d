/*
 * Runs window handling inside an application set up by TTestHarness. Input is queued first, as
 * command events on h.App or as keys, mouse steps and resizes on h.Device; h.Pump then works
 * through it, and the checks read bounds, order and the current window. The harness has to exist
 * before Open is called, because Open inserts into the global Desktop. Window bounds count from
 * the desktop's corner but mouse positions from the screen's, so a title in desktop row 5 is
 * pressed at screen row 6.
 */
#include <gtest/gtest.h>

#include "core/keys.h"
#include "test_app.h"
#include "views/desktop.h"
#include "views/menu_bar.h"
#include "views/status_line.h"
#include "views/window.h"

namespace {

TWindow* Open(const TRect& r, const char* title, int16_t number) {
    auto* w = new TWindow(r, title, number);
    Desktop->Insert(w);
    return w;
}

}  // namespace

TEST(Windows, WindowCommandsFollowWhetherAWindowIsOpen) {
    TTestHarness h;
    for (uint16_t c : {cmClose, cmResize, cmNext, cmPrev, cmZoom}) EXPECT_FALSE(TView::CommandEnabled(c)) << c;
    TWindow* w = Open(TRect(0, 0, 30, 10), "A", 1);
    for (uint16_t c : {cmClose, cmResize, cmNext, cmPrev, cmZoom}) EXPECT_TRUE(TView::CommandEnabled(c)) << c;
    TEvent close = MakeMessageEvent(evCommand, cmClose);
    h.App->PutEvent(close);
    h.Pump();
    // The window's pointer serves only as a search key here; nothing is read through it once the
    // close command has run.
    EXPECT_EQ(Desktop->IndexOf(w), -1);
    EXPECT_FALSE(TView::CommandEnabled(cmClose));
}

TEST(Windows, KeyboardMoveAndResize) {
    TTestHarness h;
    TWindow* w = Open(TRect(10, 5, 40, 15), "A", 1);
    TEvent resize = MakeMessageEvent(evCommand, cmResize);
    h.App->PutEvent(resize);
    // The keys are queued before Pump, so they are waiting when the resize command starts to take
    // input.
    h.Device.PushKey(kbRight);
    h.Device.PushKey(kbRight);
    h.Device.PushKey(kbDown);
    h.Device.PushKey(kbRight, kbLeftShift);  // Shift grows
    h.Device.PushKey(kbDown, kbLeftShift);
    h.Device.PushKey(kbEnter);
    h.Pump();
    // Two steps right and one down move 10,5,40,15 to 12,6,42,16; the two shifted keys then push
    // only the lower right corner, to 43,17.
    EXPECT_EQ(w->GetBounds(), TRect(12, 6, 43, 17));
    // Esc puts the window back where the move started.
    h.App->PutEvent(resize);
    h.Device.PushKey(kbLeft);
    h.Device.PushKey(kbEsc);
    h.Pump();
    EXPECT_EQ(w->GetBounds(), TRect(12, 6, 43, 17));
}

TEST(Windows, NextBringsTheBackWindowForwardAndPreviousSendsTheFrontOneBack) {
    TTestHarness h;
    TWindow* a = Open(TRect(0, 0, 20, 8), "A", 1);
    TWindow* b = Open(TRect(2, 1, 22, 9), "B", 2);
    TWindow* c = Open(TRect(4, 2, 24, 10), "C", 3);
    // The later steps rely on this starting order, front to back: C, B, A.
    ASSERT_EQ(Desktop->Current, c);
    auto command = [&](uint16_t cmd) {
        TEvent e = MakeMessageEvent(evCommand, cmd);
        h.App->PutEvent(e);
        h.Pump();
    };
    // The order becomes A, C, B, and after the second cmNext B, A, C. cmPrev then sends B behind
    // the others, giving A, C, B again.
    command(cmNext);
    EXPECT_EQ(Desktop->Current, a);
    EXPECT_EQ(Desktop->First(), a);
    command(cmNext);
    EXPECT_EQ(Desktop->Current, b);
    command(cmPrev);
    EXPECT_EQ(Desktop->Current, a);
    // The desktop's last view is not one of the three windows, so the rearmost window is the view
    // before it.
    EXPECT_EQ(Desktop->Last()->PrevView(), b);
}

TEST(Windows, AltDigitSelectsTheWindowWithThatNumber) {
    TTestHarness h;
    TWindow* a = Open(TRect(0, 0, 20, 8), "A", 1);
    Open(TRect(2, 1, 22, 9), "B", 2);
    // B was opened last and covers part of A, so the key has to change the selection, not just
    // confirm it.
    h.Device.PushKey(kbAlt1);
    h.Pump();
    EXPECT_EQ(Desktop->Current, a);
}

TEST(Windows, ZoomFillsTheDesktopAndComesBack) {
    TTestHarness h;
    TWindow* w = Open(TRect(5, 5, 30, 12), "A", 1);
    w->Zoom();
    // The extent is the desktop's area in its own coordinates, the same ones the window's bounds
    // use; GetBounds would be one row off.
    EXPECT_EQ(w->GetBounds(), Desktop->GetExtent());
    w->Zoom();
    EXPECT_EQ(w->GetBounds(), TRect(5, 5, 30, 12));
}

TEST(Windows, MouseDragsTheTitleAndTheCorner) {
    TTestHarness h;
    TWindow* w = Open(TRect(5, 5, 30, 12), "A", 1);
    // The title row is screen row 6 (the desktop starts on row 1).
    h.Device.PushMouse(mbLeftButton, 12, 6);
    // The button is still down, so this is a drag of 3 columns and 2 rows from the press; the
    // event with no buttons ends it.
    h.Device.PushMouse(mbLeftButton, 15, 8);
    h.Device.PushMouse(0, 15, 8);
    h.Pump();
    EXPECT_EQ(w->GetBounds(), TRect(8, 7, 33, 14));
    // The lower right corner resizes.
    h.Device.PushMouse(mbLeftButton, 32, 14);
    // Right and bottom bounds are exclusive: the corner cell of 8,7,33,14 is column 32, desktop
    // row 13, screen row 14. Dragging it by 4 and 2 gives 37 and 16.
    h.Device.PushMouse(mbLeftButton, 36, 16);
    h.Device.PushMouse(0, 36, 16);
    h.Pump();
    EXPECT_EQ(w->GetBounds(), TRect(8, 7, 37, 16));
}

TEST(Windows, ScreenResizeKeepsMenuDesktopAndStatusLineInPlace) {
    TTestHarness h;
    Open(TRect(0, 0, 80, 23), "Big", 1);
    Open(TRect(10, 5, 40, 15), "Small", 2);
    h.Device.PushResize(40, 12);
    h.Pump();
    EXPECT_EQ(MenuBar->GetBounds(), TRect(0, 0, 40, 1));
    EXPECT_EQ(Desktop->GetBounds(), TRect(0, 1, 40, 11));
    EXPECT_EQ(StatusLine->GetBounds(), TRect(0, 11, 40, 12));
    EXPECT_EQ(h.Device.Screen().Width(), 40);
    // Sizes too small to hold a menu, a desktop and a status line must not spoil the layout that
    // follows at 100 by 40.
    h.Device.PushResize(10, 3);
    h.Device.PushResize(3, 2);
    h.Device.PushResize(1, 1);
    h.Device.PushResize(100, 40);
    h.Pump();
    EXPECT_EQ(StatusLine->GetBounds(), TRect(0, 39, 100, 40));
    EXPECT_EQ(Desktop->GetBounds(), TRect(0, 1, 100, 39));
    EXPECT_EQ(h.Device.Screen().Height(), 40);
    // The windows are still on the desktop, where they can be seen.
    for (TView* v : Desktop->SubViews()) {
        TRect r = v->GetBounds();
        r.Intersect(Desktop->GetExtent());
        EXPECT_FALSE(r.Empty());
    }
}

TEST(Windows, CloseBoxZoomBoxAndDoubleClickOnTheTitle) {
    TTestHarness h;
    TWindow* w = Open(TRect(5, 5, 30, 12), "A", 1);
    // The zoom box [↑] is at the window's columns 20-22 of its title row (screen row 6).
    h.Device.PushClick(5 + 21, 6);
    h.Pump();
    EXPECT_EQ(w->GetBounds(), Desktop->GetExtent());
    // A double click on the title zooms back.
    h.Device.PushClick(20, 1);
    // The zoomed window starts at the desktop's top, so its title is now in screen row 1.
    h.Device.PushClick(20, 1);
    h.Pump();
    EXPECT_EQ(w->GetBounds(), TRect(5, 5, 30, 12));
    // A press on the close box [■] released elsewhere does nothing; a click closes.
    h.Device.PushMouse(mbLeftButton, 8, 6);
    // Column 8 is the window's column 3, on the close box; the pointer leaves it before the button
    // is released.
    h.Device.PushMouse(mbLeftButton, 15, 9);
    h.Device.PushMouse(0, 15, 9);
    h.Pump();
    EXPECT_EQ(Desktop->IndexOf(w), 0);
    h.Device.PushClick(8, 6);
    h.Pump();
    EXPECT_EQ(Desktop->IndexOf(w), -1);
}

TEST(Program, AWheelTurnReachesTheEventLoopAsAMouseAction) {
    TTestHarness h;
    h.Device.PushWheel(-1, 10, 5);
    TEvent e;
    // The event is fetched directly instead of through Pump, so that its fields can be checked.
    h.App->GetEvent(e);
    EXPECT_EQ(e.What, evMouseWheel);
    EXPECT_EQ(e.Mouse.Wheel, -1);
    // The parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(e.Mouse.Where, (TPoint{10, 5}));
}
