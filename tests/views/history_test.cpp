#include <gtest/gtest.h>

#include "core/keys.h"
#include "test_app.h"
#include "views/button.h"
#include "views/desktop.h"
#include "views/dialog.h"
#include "views/history.h"
#include "views/history_list.h"
#include "views/input_line.h"
#include "views/param_text.h"

namespace {

constexpr uint16_t kId = 5;

// An input line of at most 6 characters with its history icon, at (2, 2)
// and (20, 2) of a dialog at the top left of the desktop (screen row 1).
struct THistoryFixture {
    THistoryFixture() {
        ClearHistory();
        Dialog = new TDialog(TRect(0, 0, 40, 12), "Find");
        Line = new TInputLine(TRect(2, 2, 20, 3), 6);
        Dialog->Insert(Line);
        Dialog->Insert(new THistory(TRect(20, 2, 23, 3), Line, kId));
        Dialog->Insert(new TButton(TRect(2, 8, 12, 10), "O~K~", cmOK, bfDefault));
        Desktop->Insert(Dialog);
        Line->Select();
        H.Pump();
    }
    ~THistoryFixture() {
        Desktop->Delete(Dialog);
        delete Dialog;
    }

    TTestHarness H;
    TDialog* Dialog;
    TInputLine* Line;
};

}  // namespace

TEST(History, ListsKeepTheNewestFirstWithoutRepeats) {
    ClearHistory();
    for (const char* s : {"one", "two", "", "one", "three"}) HistoryAdd(kId, s);
    HistoryAdd(kId + 1, "other");
    ASSERT_EQ(HistoryCount(kId), 3);
    EXPECT_EQ(HistoryStr(kId, 0), "three");
    EXPECT_EQ(HistoryStr(kId, 1), "one");
    EXPECT_EQ(HistoryStr(kId, 2), "two");
    EXPECT_EQ(HistoryStr(kId, 3), "");
    EXPECT_EQ(HistoryCount(kId + 1), 1);
    for (int i = 0; i < kMaxHistoryEntries + 5; ++i) HistoryAdd(kId, std::to_string(i));
    EXPECT_EQ(HistoryCount(kId), kMaxHistoryEntries);
    EXPECT_EQ(HistoryStr(kId, 0), std::to_string(kMaxHistoryEntries + 4));
    ClearHistory();
}

TEST(History, TheDropDownOffersEarlierEntriesAndFillsTheLine) {
    THistoryFixture f;
    // The icon: an arrow between two blanks in the sides' colour.
    EXPECT_NE(f.H.Row(3).find(" ↓ "), std::string::npos) << f.H.Row(3);
    EXPECT_EQ(f.H.Attr(20, 3), 0x72);
    EXPECT_EQ(f.H.Attr(21, 3), 0x20);
    EXPECT_EQ(f.H.Attr(22, 3), 0x72);
    // Texts are kept when the line loses the focus and when a button is pressed.
    f.H.Device.PushText("alpha");
    f.H.Device.PushKey(kbTab);
    f.H.Pump();
    f.Line->Select();
    f.H.Device.PushKey(kbCtrlY);
    f.H.Device.PushText("bravo");
    f.H.Pump();
    Message(f.Dialog, evBroadcast, cmRecordHistory, nullptr);
    EXPECT_EQ(HistoryStr(kId, 0), "bravo");
    EXPECT_EQ(HistoryStr(kId, 1), "alpha");
    f.H.Device.PushKey(kbCtrlY);
    f.H.Device.PushText("echo");
    // Down in the line drops the list down under it: the window spans the
    // line and a column either side, from the row above it.
    f.H.Device.PushKey(kbDown);
    f.H.Device.PushAction([&] {
        EXPECT_NE(f.H.Row(2).find("║╔═[■]══"), std::string::npos) << f.H.Row(2);
        EXPECT_NE(f.H.Row(3).find("║ echo"), std::string::npos) << f.H.Row(3);
        EXPECT_NE(f.H.Row(4).find("║ bravo"), std::string::npos) << f.H.Row(4);
        EXPECT_NE(f.H.Row(5).find("║ alpha"), std::string::npos) << f.H.Row(5);
        // The entry before the newest has the focus.
        EXPECT_EQ(f.H.Attr(3, 3), 0x1F);
        EXPECT_EQ(f.H.Attr(3, 4), 0x2F);
    });
    f.H.Device.PushKey(kbDown);
    f.H.Device.PushKey(kbEnter);
    f.H.Pump();
    EXPECT_EQ(f.Line->Data, "alpha");
    EXPECT_EQ(HistoryStr(kId, 0), "echo");
    // Esc leaves the line as it is; a click on the icon drops it down too,
    // and a double click chooses.
    f.H.Device.PushKey(kbDown);
    f.H.Device.PushKey(kbEsc);
    f.H.Pump();
    EXPECT_EQ(f.Line->Data, "alpha");
    f.H.Device.PushClick(21, 3);
    // The line's text is the newest entry now, "echo" the one below it.
    f.H.Device.PushClick(4, 4);
    f.H.Device.PushClick(4, 4);
    f.H.Pump();
    EXPECT_EQ(f.Line->Data, "echo");
}

TEST(History, AChosenEntryIsCutToTheLinesLength) {
    THistoryFixture f;
    HistoryAdd(kId, "a very long entry");
    f.H.Device.PushKey(kbDown);
    f.H.Device.PushKey(kbEnter);  // only the long entry is there: it has the focus
    f.H.Pump();
    EXPECT_EQ(f.Line->Data, "a very");
}

TEST(ParamText, FormatsItsData) {
    struct Case {
        const char* format;
        std::vector<intptr_t> params;
        const char* shown;
    };
    static const std::string name = "Logbook";
    const auto text = reinterpret_cast<intptr_t>(&name);
    const Case cases[] = {
        {"%s: %d records", {text, 42}, "Logbook: 42 records"},
        {"[%-9s][%9s]", {text, text}, "[Logbook  ][  Logbook]"},
        {"%5d|%05d|%-4d|%x", {-12, -12, 7, 255}, "  -12|-0012|7   |FF"},
        {"100%% %c", {'A'}, "100% A"},
        {"%d and %s missing", {}, "0 and  missing"},
        {"stray %q and %", {}, "stray %q and %"},
    };
    for (const auto& c : cases) {
        TParamText p(TRect(0, 0, 40, 1), c.format, static_cast<int>(c.params.size()));
        ASSERT_EQ(p.DataSize(), c.params.size() * sizeof(intptr_t));
        if (!c.params.empty()) p.SetData(c.params.data());
        EXPECT_EQ(p.GetText(), c.shown) << c.format;
    }
    // On screen, as static text.
    TTestHarness h;
    auto* d = new TDialog(TRect(0, 0, 40, 6), "Info");
    auto* p = new TParamText(TRect(2, 2, 38, 3), "File %s", 1);
    d->Insert(p);
    p->SetData(&text);
    Desktop->Insert(d);
    EXPECT_NE(h.Row(3).find("║ File Logbook"), std::string::npos) << h.Row(3);
    EXPECT_EQ(h.Attr(7, 3), 0x70);
    Desktop->Delete(d);
    delete d;
}
