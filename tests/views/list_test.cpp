#include <gtest/gtest.h>

#include "core/keys.h"
#include "streams/string_collection.h"
#include "test_app.h"
#include "views/desktop.h"
#include "views/dialog.h"
#include "views/list_box.h"
#include "views/scroll_bar.h"
#include "views/sorted_list_box.h"

namespace {

// A dialog that notes which view broadcast cmListItemSelected.
class TListDialog : public TDialog {
public:
    TListDialog() : TDialog(TRect(0, 0, 40, 12), "List") {}
    void HandleEvent(TEvent& event) override {
        TDialog::HandleEvent(event);
        if (event.What == evBroadcast && event.Message.Command == cmListItemSelected) {
            SelectedBy = static_cast<TView*>(event.Message.InfoPtr);
            ++Selections;
        }
    }
    TView* SelectedBy = nullptr;
    int Selections = 0;
};

std::unique_ptr<TStringCollection> Names(std::initializer_list<const char*> names) {
    auto list = std::make_unique<TStringCollection>(10, 10);
    for (const char* n : names) list->Insert(new std::string(n));
    return list;
}

const std::initializer_list<const char*> kAlphabet = {"Alpha",   "Bravo", "Charlie", "Delta", "Echo",
                                                      "Foxtrot", "Golf",  "Hotel",   "India", "Juliett"};

// A list box of two columns and four rows at (2, 2) in a dialog at the top
// left of the desktop (screen row 1), with its scroll bar to the right: the
// list's cells start at screen (2, 3).
template <class TBox = TListBox>
struct TListFixture {
    explicit TListFixture(std::initializer_list<const char*> names = kAlphabet, int columns = 2) : Items(Names(names)) {
        Dialog = new TListDialog;
        Bar = new TScrollBar(TRect(23, 2, 24, 6));
        Dialog->Insert(Bar);
        Box = new TBox(TRect(2, 2, 23, 6), columns, Bar);
        Dialog->Insert(Box);
        Box->NewList(Items.get());
        Desktop->Insert(Dialog);
        Box->Select();
        H.Pump();
    }
    ~TListFixture() {
        Desktop->Delete(Dialog);
        delete Dialog;
    }
    TTestHarness H;
    std::unique_ptr<TStringCollection> Items;
    TListDialog* Dialog;
    TScrollBar* Bar;
    TBox* Box;
};

}  // namespace

TEST(ListBox, DrawsColumnsFocusAndDividersCellByCell) {
    TListFixture<> f;
    std::string row0 = f.H.Row(3);
    // Columns of 11 cells: a blank, the text, the divider │ in the last cell.
    EXPECT_NE(row0.find("║  Alpha    │ Echo     ▲"), std::string::npos);
    EXPECT_NE(f.H.Row(6).find("║  Delta    │ Hotel    ▼"), std::string::npos);
    // Focused item white on green, others black on cyan, divider blue on cyan.
    const struct {
        int x, y;
        uint8_t attr;
    } cells[] = {{2, 3, 0x2F}, {11, 3, 0x2F}, {12, 3, 0x31}, {13, 3, 0x30}, {2, 4, 0x30}, {22, 6, 0x30}};
    for (const auto& c : cells) EXPECT_EQ(f.H.Attr(c.x, c.y), c.attr) << c.x << "," << c.y;
    // The focus moves; the (hidden) cursor stands on the focused item.
    f.Box->FocusItem(5);
    f.H.Pump();
    EXPECT_EQ(f.H.Attr(13, 4), 0x2F);
    EXPECT_EQ(f.H.Attr(2, 3), 0x30);
    EXPECT_EQ(f.Box->Cursor, (TPoint{12, 1}));
}

TEST(ListBox, KeysMoveTheFocusWithinTheRange) {
    struct Case {
        const char* name;
        std::vector<uint16_t> keys;
        int focused;
        int topItem;
    };
    const Case cases[] = {
        {"down and up", {kbDown, kbDown, kbUp}, 1, 0},
        {"up stops at the first item", {kbUp}, 0, 0},
        {"right goes a column further", {kbRight}, 4, 0},
        {"left goes a column back", {kbDown, kbRight, kbLeft}, 1, 0},
        {"end is the last item of the page", {kbEnd}, 7, 0},
        {"page down scrolls by a column", {kbPgDn}, 8, 4},
        {"page down stops at the last item", {kbPgDn, kbPgDn}, 9, 4},
        {"home is the first item of the page", {kbPgDn, kbHome}, 4, 4},
        {"page up comes back", {kbPgDn, kbPgUp}, 0, 0},
        {"ctrl-page-down and ctrl-page-up", {kbCtrlPgDn, kbCtrlPgUp}, 0, 0},
        {"ctrl-page-down goes to the end", {kbCtrlPgDn}, 9, 4},
    };
    for (const auto& c : cases) {
        TListFixture<> f;
        for (uint16_t k : c.keys) f.H.Device.PushKey(k);
        f.H.Pump();
        EXPECT_EQ(f.Box->Focused, c.focused) << c.name;
        EXPECT_EQ(f.Box->TopItem, c.topItem) << c.name;
        EXPECT_EQ(f.Bar->Value, c.focused) << c.name;
    }
    // After scrolling, the second column shows the items from 8 on.
    TListFixture<> f;
    f.H.Device.PushKey(kbCtrlPgDn);
    f.H.Pump();
    EXPECT_NE(f.H.Row(3).find("║  Echo     │ India    ▲"), std::string::npos);
    EXPECT_NE(f.H.Row(5).find("║  Golf     │          "), std::string::npos) << f.H.Row(5);
}

TEST(ListBox, OneColumnScrollsByLinesAndShowsEmpty) {
    TListFixture<> f(kAlphabet, 1);
    f.H.Device.PushKey(kbEnd);  // the last item of the page
    f.H.Device.PushKey(kbDown);
    f.H.Pump();
    EXPECT_EQ(f.Box->Focused, 4);
    EXPECT_EQ(f.Box->TopItem, 1);
    EXPECT_NE(f.H.Row(3).find("║  Bravo"), std::string::npos);
    // The vertical page step of one column is a page less one line.
    EXPECT_EQ(f.Bar->PgStep, 3);
    f.Box->NewList(nullptr);
    f.H.Pump();
    EXPECT_EQ(f.Box->Range, 0);
    EXPECT_NE(f.H.Row(3).find("║  <empty>"), std::string::npos);
    f.H.Device.PushKey(kbDown);
    f.H.Device.PushKey(' ');
    f.H.Pump();
    EXPECT_EQ(f.Dialog->Selections, 0);
}

TEST(ListViewer, AHorizontalScrollBarShiftsTheTexts) {
    TTestHarness h;
    auto items = Names({"Alpha", "Bravo"});
    auto* d = new TDialog(TRect(0, 0, 40, 12), "List");
    auto* hbar = new TScrollBar(TRect(2, 6, 23, 7));
    d->Insert(hbar);
    // A list box's viewer part, given a horizontal bar.
    struct TWideList : TListViewer {
        TWideList(TScrollBar* h, TStringCollection* list) : TListViewer(TRect(2, 2, 23, 6), 1, h, nullptr), List(list) {
            SetRange(list->Count);
        }
        std::string GetText(int item, int maxLen) override { return List->Str(item).substr(0, maxLen); }
        TStringCollection* List;
    };
    auto* list = new TWideList(hbar, items.get());
    d->Insert(list);
    EXPECT_EQ(hbar->PgStep, 21);
    hbar->SetParams(2, 0, 10, 21, 1);
    Desktop->Insert(d);
    EXPECT_NE(h.Row(3).find("║  pha "), std::string::npos) << h.Row(3);
    EXPECT_NE(h.Row(4).find("║  avo "), std::string::npos) << h.Row(4);
    Desktop->Delete(d);
    delete d;
}

TEST(ListBox, ClicksFocusSpaceAndDoubleClickSelect) {
    TListFixture<> f;
    // Column 1 starts 11 cells into the list; its third row is item 6.
    f.H.Device.PushClick(2 + 11 + 3, 3 + 2);
    f.H.Pump();
    EXPECT_EQ(f.Box->Focused, 6);
    EXPECT_EQ(f.Dialog->Selections, 0);
    f.H.Device.PushClick(2 + 11 + 3, 3 + 2);  // the second click of a double click
    f.H.Pump();
    EXPECT_EQ(f.Dialog->Selections, 1);
    EXPECT_EQ(f.Dialog->SelectedBy, f.Box);
    f.H.Device.PushKey(kbUp);
    f.H.Device.PushKey(' ');
    f.H.Pump();
    EXPECT_EQ(f.Box->Focused, 5);
    EXPECT_EQ(f.Dialog->Selections, 2);
    // The scroll bar's down arrow moves the focus; a click on the bar
    // leaves the focus with the list.
    f.H.Device.PushClick(23, 3 + 3);
    f.H.Pump();
    EXPECT_EQ(f.Box->Focused, 6);
    EXPECT_TRUE(f.Box->GetState(sfFocused));
    // Dragging across the items follows the mouse.
    f.H.Device.PushMouse(mbLeftButton, 3, 3);
    f.H.Device.PushMouse(mbLeftButton, 3, 4);
    f.H.Device.PushMouse(mbLeftButton, 3, 5);
    f.H.Device.PushMouse(0, 3, 5);
    f.H.Pump();
    EXPECT_EQ(f.Box->Focused, 2);
}

TEST(ListBox, DataIsTheListAndTheFocusedItem) {
    TListFixture<> f;
    auto other = Names({"One", "Two", "Three"});
    TListBoxRec rec{other.get(), 2};
    ASSERT_EQ(f.Box->DataSize(), sizeof rec);
    f.Box->SetData(&rec);
    EXPECT_EQ(f.Box->Range, 3);
    EXPECT_EQ(f.Box->Focused, 2);
    EXPECT_EQ(f.Box->GetText(2, 3), "Two");  // sorted: One, Three, Two
    TListBoxRec back;
    f.Box->GetData(&back);
    EXPECT_EQ(back.List, other.get());
    EXPECT_EQ(back.Selection, 2);
    f.Box->NewList(nullptr);  // the list stays ours
}

TEST(SortedListBox, TypedCharactersSearchAndBackspaceShortens) {
    struct Case {
        const char* name;
        std::string typed;
        const char* focused;
        int searchPos;
    };
    const Case cases[] = {
        {"a first letter", "C", "Charlie", 0},
        {"more letters narrow the search", "Charly", "Charly", 5},
        {"backspace shortens the search", "Charly\b\b", "Charlie", 3},
        {"the first item at or after the text", "Cz", "Delta", 1},
        {"nothing at or after: the character is refused", "Dz", "Delta", 0},
        {"the order is the collection's: capitals first", "a", "Alpha", -1},
        {"backspace on an empty search does nothing", "\b", "Alpha", -1},
    };
    for (const auto& c : cases) {
        TListFixture<TSortedListBox> f({"Alpha", "Bravo", "Charlie", "Charly", "Delta"}, 1);
        for (char ch : c.typed)
            f.H.Device.PushKey(ch == '\b' ? uint16_t{kbBack} : KeyCodeForChar(static_cast<uint8_t>(ch)));
        f.H.Pump();
        EXPECT_EQ(f.Box->GetText(f.Box->Focused, 20), c.focused) << c.name;
        EXPECT_EQ(f.Box->SearchPos, c.searchPos) << c.name;
    }
    // The cursor stands after the typed characters; an arrow key starts anew.
    TListFixture<TSortedListBox> f({"Alpha", "Bravo", "Charlie", "Charly", "Delta"}, 1);
    f.H.Device.PushText("Cha");
    f.H.Pump();
    int row = 3 + f.Box->Focused;
    EXPECT_EQ(f.H.Device.Cursor().Where, (TPoint{3 + 3, row}));
    f.H.Device.PushKey(kbDown);
    f.H.Device.PushText("B");
    f.H.Pump();
    EXPECT_EQ(f.Box->Focused, 1);
    EXPECT_EQ(f.Box->SearchPos, 0);
}
