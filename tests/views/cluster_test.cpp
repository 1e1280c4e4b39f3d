/*
 * These tests drive clusters of radio buttons, check boxes and multi-state boxes inside a dialog
 * on a test device. The fixture builds the dialog and focuses the cluster; a test then pushes keys
 * or mouse events, pumps the harness so that they are handled, and compares the screen or the
 * cluster's Sel and Value. Sel is the index of the item with the cursor. Value depends on the kind
 * of box: the chosen index for radio buttons, one bit per item for check boxes, a group of bits
 * per item for multi-state boxes.
 */
#include <gtest/gtest.h>

#include "core/keys.h"
#include "test_app.h"
#include "views/check_boxes.h"
#include "views/desktop.h"
#include "views/dialog.h"
#include "views/input_line.h"
#include "views/multi_check_boxes.h"
#include "views/radio_buttons.h"

namespace {

// The list order gives the indices 0 to 4 used in every mask and Sel below. "Three" and "Five"
// mark a later letter because T and F are already taken.
TSItem* Items() {
    return NewSItem("~O~ne", NewSItem("~T~wo", NewSItem("T~h~ree", NewSItem("~F~our", NewSItem("F~i~ve", nullptr)))));
}

// A cluster of five items in three rows (two columns) at (2, 2) of a dialog
// at the top left of the desktop, so its cells start at screen (2, 3); an
// input line below it takes the focus away.
template <class TBox>
struct TClusterFixture {
    // Extra arguments go on to the box after its bounds and items; only the multi-state box is
    // given some.
    template <class... TArgs>
    explicit TClusterFixture(TArgs... args) {
        Dialog = new TDialog(TRect(0, 0, 40, 10), "Choice");
        Box = new TBox(TRect(2, 2, 30, 5), Items(), args...);
        Dialog->Insert(Box);
        Line = new TInputLine(TRect(2, 6, 20, 7), 10);
        Dialog->Insert(Line);
        Desktop->Insert(Dialog);
        Box->Select();
        H.Pump();
    }
    ~TClusterFixture() {
        // The dialog leaves the desktop before it is destroyed. H is a member, so it outlives this
        // body.
        Desktop->Delete(Dialog);
        delete Dialog;
    }
    void Keys(const std::vector<uint16_t>& keys) {
        for (uint16_t k : keys) H.Device.PushKey(k);
        H.Pump();
    }

    TTestHarness H;
    TDialog* Dialog;
    TBox* Box;
    TInputLine* Line;
};

// The cast keeps a char above 0x7F from being sign-extended into a different key code.
uint16_t Ch(char c) { return KeyCodeForChar(static_cast<uint8_t>(c)); }

}  // namespace

TEST(Clusters, DrawMarksColumnsAndColoursCellByCell) {
    {
        TClusterFixture<TRadioButtons> f;
        f.Box->SetButtonState(1u << 4, false);  // "Five" disabled
        f.Keys({kbDown});                       // the cursor and the mark on "Two"
        EXPECT_NE(f.H.Row(3).find("║  ( ) One    ( ) Four"), std::string::npos) << f.H.Row(3);
        EXPECT_NE(f.H.Row(4).find("║  (•) Two    ( ) Five"), std::string::npos) << f.H.Row(4);
        EXPECT_NE(f.H.Row(5).find("║  ( ) Three"), std::string::npos) << f.H.Row(5);
        // The second column starts after the widest text of the first and six
        // blanks: at 5 + 6 = 11 cells into the cluster.
        const struct {
            int x, y;
            uint8_t attr;
            const char* what;
        } cells[] = {
            {2, 3, 0x30, "normal item"},      {7, 3, 0x3E, "hot key"},        {8, 3, 0x30, "normal text"},
            {2, 4, 0x3F, "item with cursor"}, {7, 4, 0x3E, "its hot key"},    {8, 4, 0x3F, "its text"},
            {13, 4, 0x38, "disabled item"},   {18, 4, 0x38, "disabled text"}, {29, 5, 0x30, "background"},
        };
        // The hot letter keeps 0x3E with or without the cursor on its item. Cell (29, 5) is the
        // cluster's last one, where a sixth item would stand.
        for (const auto& c : cells) EXPECT_EQ(f.H.Attr(c.x, c.y), c.attr) << c.what;
        EXPECT_EQ(f.H.Device.Cursor().Where, (TPoint{2 + 2, 4}));
        EXPECT_TRUE(f.H.Device.Cursor().Visible);
    }

    TClusterFixture<TCheckBoxes> boxes;
    boxes.Box->Value = 0b01001;
    // Value was assigned directly, so the redraw has to be asked for before the rows are read.
    boxes.Box->DrawView();
    EXPECT_NE(boxes.H.Row(3).find("║  [X] One    [X] Four"), std::string::npos) << boxes.H.Row(3);
    EXPECT_NE(boxes.H.Row(4).find("║  [ ] Two    [ ] Five"), std::string::npos);
}

TEST(Clusters, KeysMoveOverEnabledItemsAndPress) {
    struct Case {
        const char* name;
        std::vector<uint16_t> keys;
        uint32_t disabled;
        int sel;
        uint32_t radioValue;
        uint32_t checkValue;
    };
    // Items fill columns first: 0 to 2 on the left, 3 and 4 on the right. So right goes from 0 to
    // 3, and again to 1 on the next row. Moving changes the radio value along with Sel, while
    // check boxes change only when pressed.
    const Case cases[] = {
        {"down and up", {kbDown, kbDown, kbUp}, 0, 1, 1, 0},
        {"up wraps to the last item", {kbUp}, 0, 4, 4, 0},
        {"right goes to the next column", {kbDown, kbRight}, 0, 4, 4, 0},
        {"right from the last column wraps to the next row", {kbRight, kbRight}, 0, 1, 1, 0},
        {"left from the first item goes to the last", {kbLeft}, 0, 4, 4, 0},
        {"space presses the item", {kbDown, ' '}, 0, 1, 1, 0b10},
        {"space twice turns a box back", {' ', ' '}, 0, 0, 0, 0},
        {"a hot key letter presses its item", {Ch('h')}, 0, 2, 2, 0b100},
        {"alt and the hot key", {kbAltF}, 0, 3, 3, 0b1000},
        {"disabled items are skipped", {kbDown, ' '}, 0b110, 3, 3, 0b1000},
        {"a disabled item's hot key does nothing", {Ch('t')}, 0b10, 0, 0, 0},
    };
    for (const auto& c : cases) {
        {
            // The inner block destroys this fixture before the next is built, so two harnesses
            // never exist at once.
            TClusterFixture<TRadioButtons> radio;
            radio.Box->SetButtonState(c.disabled, false);
            radio.Keys(c.keys);
            EXPECT_EQ(radio.Box->Sel, c.sel) << c.name;
            EXPECT_EQ(radio.Box->Value, c.radioValue) << c.name;
        }
        TClusterFixture<TCheckBoxes> check;
        check.Box->SetButtonState(c.disabled, false);
        check.Keys(c.keys);
        EXPECT_EQ(check.Box->Sel, c.sel) << c.name;
        EXPECT_EQ(check.Box->Value, c.checkValue) << c.name;
    }
}

TEST(Clusters, HotKeysReachTheClusterFromAnotherControl) {
    TClusterFixture<TCheckBoxes> f;
    f.Line->Select();
    f.Keys({Ch('f')});  // typed into the focused input line
    EXPECT_EQ(f.Line->Data, "f");
    EXPECT_EQ(f.Box->Value, 0u);
    f.Keys({kbAltF});
    EXPECT_EQ(f.Box->Value, 0b1000u);
    EXPECT_TRUE(f.Box->GetState(sfFocused));
    // With no item left to choose, the cluster cannot be selected.
    f.Box->SetButtonState(0xFFFFFFFF, false);
    EXPECT_FALSE(f.Box->Options & ofSelectable);
    // One enabled item is enough to make the cluster selectable again.
    f.Box->SetButtonState(1, true);
    EXPECT_TRUE(f.Box->Options & ofSelectable);
}

TEST(Clusters, ClicksPressTheItemUnderTheMouse) {
    TClusterFixture<TCheckBoxes> f;
    f.Box->SetButtonState(1u << 1, false);
    f.Line->Select();
    // Column 19 is 17 cells into the cluster, past the second column's start at 11, and row 4 is
    // its second row: item 3 + 1 = 4.
    f.H.Device.PushClick(2 + 11 + 6, 3 + 1);  // on "Five"
    f.H.Pump();
    EXPECT_TRUE(f.Box->GetState(sfFocused));
    EXPECT_EQ(f.Box->Sel, 4);
    EXPECT_EQ(f.Box->Value, 0b10000u);
    f.H.Device.PushClick(2 + 3, 3 + 1);   // on the disabled "Two"
    f.H.Device.PushClick(2 + 25, 3 + 2);  // beyond the texts of the second column
    f.H.Pump();
    EXPECT_EQ(f.Box->Value, 0b10000u);
    // Released elsewhere, a press does not count.
    f.H.Device.PushMouse(mbLeftButton, 2 + 3, 3);
    f.H.Device.PushMouse(mbLeftButton, 2 + 3, 3 + 2);
    f.H.Device.PushMouse(0, 2 + 3, 3 + 2);
    f.H.Pump();
    EXPECT_EQ(f.Box->Value, 0b10000u);
    // The press alone has moved the cursor from "Five" to "One", although no box was turned.
    EXPECT_EQ(f.Box->Sel, 0);
}

TEST(Clusters, ValueIsTheData) {
    {
        TClusterFixture<TRadioButtons> radio;
        ASSERT_EQ(radio.Box->DataSize(), 2u);
        // The value travels low byte first, so {3, 0} means item 3.
        const uint8_t three[2] = {3, 0};
        radio.Box->SetData(three);
        EXPECT_EQ(radio.Box->Value, 3u);
        EXPECT_EQ(radio.Box->Sel, 3);
        radio.Keys({kbDown});
        // Filled with 0xFF so that a high byte left unwritten would show.
        uint8_t back[2] = {0xFF, 0xFF};
        radio.Box->GetData(back);
        EXPECT_EQ(back[0], 4);
        EXPECT_EQ(back[1], 0);
    }

    // Three states of two bits each: pressing steps a state down and round.
    TClusterFixture<TMultiCheckBoxes> multi(uint8_t{3}, uint16_t{cfTwoBits}, std::string_view(" X+"));
    ASSERT_EQ(multi.Box->DataSize(), 4u);
    // Item i sits at bits 2i and 2i + 1, and its state picks a character from " X+". For "Three",
    // 0b00100100 >> 4 gives 2, drawn as "+".
    const uint8_t states[4] = {0b00'10'01'00, 0, 0, 0};  // One 0, Two 1, Three 2
    multi.Box->SetData(states);
    EXPECT_NE(multi.H.Row(3).find("[ ] One"), std::string::npos);
    EXPECT_NE(multi.H.Row(4).find("[X] Two"), std::string::npos);
    EXPECT_NE(multi.H.Row(5).find("[+] Three"), std::string::npos);
    // Down moves to the next item without changing a state, so each space acts on one item only.
    multi.Keys({' ', kbDown, ' ', kbDown, ' '});
    uint8_t out[4] = {};
    multi.Box->GetData(out);
    EXPECT_EQ(out[0], 0b00'01'00'10);  // One 0 -> 2, Two 1 -> 0, Three 2 -> 1
}
