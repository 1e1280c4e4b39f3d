/*
 * Opens the information boxes of the desk program and checks their drawn rows, colours, texts and
 * ways of closing. The first three tests queue a key, an action and a closing input, then call
 * Pump. The action runs while the box is still open and copies what it sees into locals, which are
 * compared once Pump has returned. The last test skips the event loop: it builds the address
 * dialogs with MakeInfoDialog and measures their text directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/app_palettes.h"
#include "app/commands.h"
#include "app/desk_app.h"
#include "app/info_dialogs.h"
#include "core/keys.h"
#include "screen_text.h"
#include "support/app_harness.h"
#include "views/desktop.h"
#include "views/dialog.h"
#include "views/static_text.h"

using THarness = TAppHarness<TDeskApp>;

namespace {

// The box sits centred on the 80 x 23 desktop below the menu bar.
constexpr int kLeft = 10;
// For a box of 60 x 13: column (80 - 60) / 2 = 10, and row 1 + (23 - 13) / 2 = 6, where the 1 is
// the menu bar's row.
constexpr int kTop = 6;

// Must run inside a queued action, while the box is open. It paints first so that the device's
// screen holds the current views before the cells are copied.
std::vector<std::string> BoxRows(THarness& h) {
    h.App->Paint();
    return ScreenRect(h.Device.Screen(), kLeft, kTop, 60, 13);
}

}  // namespace

TEST(InfoDialogs, QuickHelpCardAsDrawn) {
    THarness h;
    std::vector<std::string> rows;
    h.Device.PushKey(kbShiftF1);
    h.Device.PushAction([&] { rows = BoxRows(h); });
    h.Device.PushKey(kbEsc);
    h.Pump();
    const std::vector<std::string> expected = {
        "╔═[■]═══════════════ Q u i c k H e l p ════════════════════╗",
        "║                                                          ║",
        "║                                                          ║",
        "║     F2: Logbook          │  F1:    Help system           ║",
        "║     F3: Stations         │  Alt:   Menu                  ║",
        "║     F4: QSL cards        │  ESC:   Close window          ║",
        "║     F7: Print menu       │  Alt-X: Quit to DOS           ║",
        "║                                                          ║",
        "║                                                          ║",
        "║                                                          ║",
        "║                           Okay       ▄                   ║",
        "║                     ▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀                   ║",
        "╚══════════════════════════════════════════════════════════╝",
    };
    // If the action never ran, rows is empty; stopping here reports that once and keeps the loop
    // from reading past the end of expected.
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], expected[i]) << "row " << i;
}

TEST(InfoDialogs, CardColoursAreTheGrayDialogsStaticTextAndButton) {
    THarness h;
    uint8_t text = 0, button = 0, frame = 0;
    h.Device.PushKey(kbShiftF1);
    h.Device.PushAction([&] {
        text = h.Attr(kLeft + 6, kTop + 3);      // 'F' of F2
        button = h.Attr(kLeft + 28, kTop + 10);  // 'k' of Okay
        frame = h.Attr(kLeft, kTop);
    });
    h.Device.PushKey(kbEnter);
    h.Pump();
    const TAppPalette& p = AppPalettes[0];
    // Palette entries are counted from 1 but the array from 0, so entry 37 is p[36].
    EXPECT_EQ(text, p[37 - 1]);
    EXPECT_EQ(button, p[43 - 1]);  // the only control, so focused
    EXPECT_EQ(frame, p[33 - 1]);
}

TEST(InfoDialogs, EachKeyOpensItsBoxAndEveryWayClosesIt) {
    struct Opener {
        uint16_t key;
        const char* title;
    };
    const Opener openers[] = {
        {kbShiftF1, "Q u i c k H e l p"},
        {kbShiftF9, "C o n t a c t   a d d r e s s"},
        {kbCtrlF9, "E - m a i l   a d d r e s s"},
    };
    enum class Close { Enter, Esc, HotKey, Button, CloseBox };
    const Close closes[] = {Close::Enter, Close::Esc, Close::HotKey, Close::Button, Close::CloseBox};
    for (const auto& o : openers) {
        for (Close c : closes) {
            THarness h;
            bool shown = false;
            h.Device.PushKey(o.key);
            // All three boxes have the same top row, so one row number serves to find each title.
            h.Device.PushAction([&] { shown = h.Row(kTop).find(o.title) != std::string::npos; });
            switch (c) {
                case Close::Enter: h.Device.PushKey(kbEnter); break;
                case Close::Esc: h.Device.PushKey(kbEsc); break;
                case Close::HotKey: h.Device.PushText("k"); break;
                case Close::Button: h.Device.PushClick(kLeft + 25, kTop + 10); break;
                // Column 3 of the frame is the square in the "[■]" mark.
                case Close::CloseBox: h.Device.PushClick(kLeft + 3, kTop); break;
            }
            h.Pump();
            EXPECT_TRUE(shown) << o.title;
            EXPECT_EQ(h.Row(kTop).find(o.title), std::string::npos) << o.title << " " << int(c);
            // The one view left is what the desktop holds with no window open; a box that was
            // merely hidden would still be counted.
            EXPECT_EQ(Desktop->SubViews().size(), 1u);
        }
    }
}

TEST(InfoDialogs, AddressTextsFitTheirAreaAndNameTheMaker) {
    struct Case {
        uint16_t command;
        const char* mustShow;
    };
    const Case cases[] = {
        {cmContact, "Velmor GmbH"},
        {cmEmailContact, "korvantis@velmor.example"},
    };
    for (const auto& c : cases) {
        // No desktop takes this dialog over, so the test owns it and deletes it at the end of the
        // pass.
        TDialog* dialog = MakeInfoDialog(c.command);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Size, (TPoint{60, 13}));
        EXPECT_EQ(dialog->Options & ofCentered, ofCentered);
        TStaticText* text = nullptr;
        for (TView* v : dialog->SubViews())
            if (auto* t = dynamic_cast<TStaticText*>(v)) text = t;
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetBounds(), TRect(1, 1, 59, 9));
        // Laid out without limit, every line of the text is one line on the
        // screen (nothing wraps) and all of them fit into the eight rows.
        auto lines = TStaticText::Layout(text->Text, 58, 20);
        // Ends as the number of the last line with characters in it: trailing empty lines don't
        // count, but blank lines between paragraphs do.
        size_t used = 0;
        for (size_t i = 0; i < lines.size(); ++i)
            if (!lines[i].Chars.empty()) used = i + 1;
        EXPECT_LE(used, 8u);
        // Each '\r' ends one line, so 6 breaks mean 7 lines. A line too long for 58 columns would
        // wrap and make used larger than that.
        size_t breaks = 0;
        for (char ch : text->Text) breaks += ch == '\r';
        EXPECT_EQ(used, breaks + 1);
        EXPECT_NE(text->Text.find(c.mustShow), std::string::npos);
        EXPECT_NE(text->Text.find("velmor.example"), std::string::npos);
        delete dialog;
    }
    EXPECT_EQ(MakeInfoDialog(cmQuit), nullptr);
}
