/*
 * Drives input lines and scroll bars with queued or direct events and compares the resulting text,
 * cursor or value. Edit runs an input line in a modal dialog, so all of its input has to be queued
 * before ExecView starts. The scroll bar tests instead keep one bar alive through a list of steps,
 * each starting from the value the step before left, so their order matters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/keys.h"
#include "test_app.h"
#include "views/desktop.h"
#include "views/dialog.h"
#include "views/input_line.h"
#include "views/scroll_bar.h"
#include "views/window.h"

namespace {

// Types keys into a focused input line of the given length and returns its
// text and cursor.
struct TEdit {
    std::string text;
    int cursor;
};

struct TKey {
    uint16_t code;
    uint8_t shift = 0;
};

TEdit Edit(const std::string& start, const std::vector<TKey>& keys, int maxLen = 10) {
    TTestHarness h;
    auto* d = new TDialog(TRect(0, 0, 40, 8), "Edit");
    auto* line = new TInputLine(TRect(2, 2, 20, 3), maxLen);
    d->Insert(line);
    // The record is a length byte followed by the characters, the form SetData reads. The start
    // text must fit in maxLen, as the copy below does not check it.
    std::vector<uint8_t> rec(line->DataSize());
    rec[0] = static_cast<uint8_t>(start.size());
    std::copy(start.begin(), start.end(), rec.begin() + 1);
    line->SetData(rec.data());  // selects the whole text
    for (const auto& k : keys) h.Device.PushKey(k.code, k.shift);
    h.Device.PushKey(kbEnter);
    // ExecView returns only once the dialog is ended, so this action is queued last, behind the
    // keys, and closes it after they have been handled.
    h.Device.PushAction([&] { d->EndModal(cmOK); });
    Desktop->ExecView(d);
    // Text and cursor are copied out before the dialog is deleted.
    TEdit result{line->Data, line->CurPos};
    delete d;
    return result;
}

uint16_t Ch(char c) { return KeyCodeForChar(static_cast<uint8_t>(c)); }

}  // namespace

TEST(InputLine, EditingKeys) {
    struct Case {
        const char* name;
        std::string start;
        std::vector<TKey> keys;
        std::string text;
        int cursor;
    };
    // Each case starts with the whole text selected and the cursor at its end. In the backspace
    // and delete case the cursor goes to 1, Del removes b, Backspace removes a, and "cd" is left
    // with the cursor at 0.
    const Case cases[] = {
        {"typing replaces the selected text", "old", {{Ch('n')}, {Ch('e')}, {Ch('w')}}, "new", 3},
        {"arrows end the selection", "abc", {{kbLeft}, {Ch('x')}}, "abxc", 3},
        {"home and end", "abc", {{kbHome}, {Ch('1')}, {kbEnd}, {Ch('2')}}, "1abc2", 5},
        {"backspace and delete", "abcd", {{kbHome}, {kbRight}, {kbDel}, {kbBack}}, "cd", 0},
        {"insert toggles overwrite", "abcd", {{kbHome}, {kbIns}, {Ch('X')}, {Ch('Y')}}, "XYcd", 2},
        {"shift extends a selection that typing replaces",
         "abcd",
         {{kbHome}, {kbRight, kbLeftShift}, {kbRight, kbLeftShift}, {Ch('Z')}},
         "Zcd",
         1},
        {"ctrl-y empties the line", "abcd", {{kbCtrlY}}, "", 0},
        {"the maximum length holds", "", {{Ch('1')}, {Ch('2')}, {Ch('3')}, {Ch('4')}}, "123", 3},
        {"code page 850 letters are text", "", {{0x0084}, {0x0099}}, "\x84\x99", 2},
    };
    for (const auto& c : cases) {
        // The short limit is picked by the case's name, so the two strings must match; with the
        // usual 10 all four digits would fit.
        TEdit e = Edit(c.start, c.keys, c.name == std::string("the maximum length holds") ? 3 : 10);
        EXPECT_EQ(e.text, c.text) << c.name;
        EXPECT_EQ(e.cursor, c.cursor) << c.name;
    }
}

TEST(ScrollBar, KeysAndParametersStayWithinTheRange) {
    TTestHarness h;
    auto* d = new TDialog(TRect(0, 0, 40, 12), "Bars");
    auto* v = new TScrollBar(TRect(30, 1, 31, 11));
    auto* hbar = new TScrollBar(TRect(1, 10, 29, 11));
    // Has to be set before the Select call below, which is to make the bar current.
    v->Options |= ofSelectable;
    d->Insert(v);
    d->Insert(hbar);
    v->SetParams(5, 0, 20, 8, 1);
    hbar->SetParams(50, 0, 10, 4, 1);  // clamped to the maximum
    EXPECT_EQ(hbar->Value, 10);
    v->SetParams(5, 10, 2, 1, 1);  // a maximum below the minimum becomes the minimum
    EXPECT_EQ(v->Min, 10);
    EXPECT_EQ(v->Max, 10);
    EXPECT_EQ(v->Value, 10);
    v->SetParams(5, 0, 20, 8, 1);
    v->Select();
    struct Case {
        uint16_t key;
        int value;
    };
    // Values carry over from one key to the next. With a page step of 8, 5 goes to 6, then 14, and
    // the next page would reach 22 but stops at the maximum of 20.
    const Case cases[] = {{kbDown, 6}, {kbPgDn, 14},    {kbPgDn, 20}, {kbDown, 20},
                          {kbUp, 19},  {kbCtrlPgUp, 0}, {kbUp, 0},    {kbCtrlPgDn, 20}};
    for (const auto& c : cases) {
        TEvent e = MakeKeyEvent(c.key);
        v->HandleEvent(e);
        EXPECT_EQ(v->Value, c.value) << c.key;
    }
    // A click on the arrow at the top steps back by one.
    Desktop->Insert(d);
    // Global coordinates depend on the owners, so the point is taken only after the dialog is in
    // the desktop.
    TPoint up = v->MakeGlobal({0, 0});
    h.Device.PushClick(up.X, up.Y);
    h.Pump();
    EXPECT_EQ(v->Value, 19);
    Desktop->Delete(d);
    delete d;
}

TEST(ScrollBar, PageAreasThumbDraggingAndKeysThroughItsWindow) {
    TTestHarness h;
    auto* w = new TWindow(TRect(0, 0, 40, 12), "Bars", wnNoNumber);
    // Horizontal along the bottom: (2, 11) to (38, 12), 36 cells, on screen row 12.
    TScrollBar* bar = w->StandardScrollBar(sbHorizontal | sbHandleKeyboard);
    // The arrows take columns 2 and 37, which leaves the 34 cells from 3 to 36 for the track.
    bar->SetParams(0, 0, 34, 10, 1);
    Desktop->Insert(w);
    h.Pump();
    // Arrows, the thumb on the first cell of the track, the track.
    EXPECT_NE(h.Row(12).find("◄■▒▒▒▒"), std::string::npos) << h.Row(12);
    EXPECT_EQ(h.Attr(2, 12), 0x31);
    EXPECT_EQ(h.Attr(3, 12), 0x31);
    struct Step {
        const char* what;
        std::function<void()> input;
        int value;
    };
    const Step steps[] = {
        {"a click right of the thumb pages on", [&] { h.Device.PushClick(30, 12); }, 10},
        {"a click left of the thumb pages back", [&] { h.Device.PushClick(4, 12); }, 0},
        {"the right arrow steps on", [&] { h.Device.PushClick(37, 12); }, 1},
        {"dragging the thumb to the end",
         [&] {
             // The thumb stands on column 4 only because the step before left the value at 1.
             // Column 39 lies beyond the bar, and the value has to stop at 34; the last event,
             // with no button down, ends the drag.
             h.Device.PushMouse(mbLeftButton, 4, 12);
             h.Device.PushMouse(mbLeftButton, 20, 12);
             h.Device.PushMouse(mbLeftButton, 39, 12);
             h.Device.PushMouse(0, 39, 12);
         },
         34},
        {"dragging half-way",
         [&] {
             h.Device.PushMouse(mbLeftButton, 36, 12);
             // Column 20 is 17 cells from the start of the track, whose end cells are 33 apart.
             // Over a range of 34 that is about 17.5, and 18 is expected.
             h.Device.PushMouse(mbLeftButton, 20, 12);
             h.Device.PushMouse(0, 20, 12);
         },
         18},
        // The window's focused view leaves the keys to the bar.
        {"home through the window", [&] { h.Device.PushKey(kbHome); }, 0},
        {"ctrl-right pages on", [&] { h.Device.PushKey(kbCtrlRight); }, 10},
        {"end", [&] { h.Device.PushKey(kbEnd); }, 34},
    };
    for (const auto& s : steps) {
        s.input();
        h.Pump();
        EXPECT_EQ(bar->Value, s.value) << s.what;
    }
    EXPECT_NE(h.Row(12).find("▒▒■►"), std::string::npos) << h.Row(12);
    Desktop->Delete(w);
    delete w;
}
