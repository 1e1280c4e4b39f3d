/*
 * Runs message boxes and dialogs modally and checks the command they return, their look and the
 * data they hold. The modal calls do not return until a button or key closes the box, so keys,
 * clicks and checks of the open box are queued on the harness first. Dialogs that are examined
 * after closing stay allocated until the test deletes them.
 */
#include <gtest/gtest.h>

#include "core/keys.h"
#include "test_app.h"
#include "views/button.h"
#include "views/desktop.h"
#include "views/dialog.h"
#include "views/input_line.h"
#include "views/label.h"
#include "views/message_box.h"

TEST(MessageBoxes, EnterPressesTheFocusedButtonAndEscCancels) {
    TTestHarness h;
    struct Case {
        uint16_t options;
        std::vector<uint16_t> keys;
        uint16_t expected;
    };
    // Yes has the focus first, so one Tab reaches No and two reach Cancel. Esc gives cmCancel even
    // in a box that has only an OK button.
    const Case cases[] = {
        {mfInformation | mfOKButton, {kbEnter}, cmOK}, {mfError | mfOKButton, {kbEsc}, cmCancel},
        {mfWarning | mfYesNoCancel, {kbEnter}, cmYes}, {mfWarning | mfYesNoCancel, {kbTab, kbEnter}, cmNo},
        {mfWarning | mfYesNoCancel, {kbAltN}, cmNo},   {mfWarning | mfYesNoCancel, {kbTab, kbTab, kbEnter}, cmCancel},
    };
    for (const auto& c : cases) {
        for (uint16_t k : c.keys) h.Device.PushKey(k);
        EXPECT_EQ(MessageBox("Text", c.options), c.expected);
    }
}

TEST(MessageBoxes, LayoutTitleTextAndButton) {
    TTestHarness h;
    // Queued ahead of Enter, so the checks run while the box is still on screen.
    h.Device.PushAction([&] {
        // The 40 x 9 box is centred on the 80 x 23 desktop: (20, 7) to (60, 16).
        EXPECT_EQ(h.Row(8).substr(h.Row(8).find("╔")), "╔═[■]════════ Information ═════════════╗░░░░░░░░░░░░░░░░░░░░");
        EXPECT_NE(h.Row(10).find("║        K O R V A N T I S   1.1       ║"), std::string::npos);
        EXPECT_NE(h.Row(14).find("║                  OK   ▄              ║"), std::string::npos);
        // Dialog background, frame and the focused button's colours.
        EXPECT_EQ(h.Attr(28, 10), 0x70);
        EXPECT_EQ(h.Attr(20, 8), 0x7F);
        EXPECT_EQ(h.Attr(38, 14), 0x2F);
        // Column 44 is the half block to the right of the button, which is its shadow.
        EXPECT_EQ(h.Attr(44, 14), 0x70);
    });
    h.Device.PushKey(kbEnter);
    // The escape ends after 03 because K is not a hex digit; a text starting with A to F would be
    // swallowed by it. The byte itself is not shown, and the text appears centred.
    EXPECT_EQ(MessageBox("\x03K O R V A N T I S   1.1", mfInformation | mfOKButton), cmOK);
}

TEST(Dialogs, LabelFocusesItsLinkAndInputLineKeepsItsData) {
    TTestHarness h;
    auto* d = new TDialog(TRect(0, 0, 40, 10), "Form");
    auto* first = new TInputLine(TRect(10, 2, 30, 3), 10);
    d->Insert(first);
    d->Insert(new TLabel(TRect(2, 2, 10, 3), "~F~irst", first));
    auto* second = new TInputLine(TRect(10, 4, 30, 5), 5);
    d->Insert(second);
    d->Insert(new TLabel(TRect(2, 4, 10, 5), "~S~econd", second));
    d->Insert(new TButton(TRect(10, 6, 20, 8), "O~K~", cmOK, bfDefault));
    // Moves the focus to the first input line, which the typed text below relies on.
    d->SelectNext(false);
    ASSERT_EQ(d->Current, first);
    h.Device.PushText("abc");
    h.Device.PushKey(kbAltS);
    h.Device.PushText("toolong");  // only 5 characters fit
    h.Device.PushKey(kbEnter);
    EXPECT_EQ(Desktop->ExecView(d), cmOK);
    EXPECT_EQ(first->Data, "abc");
    EXPECT_EQ(second->Data, "toolo");
    // Each input line takes its maximum length plus a length byte; the labels and the button add
    // nothing. The fields follow in order of insertion, so the second starts at offset 11.
    ASSERT_EQ(d->DataSize(), 11u + 6u);
    std::vector<uint8_t> rec(d->DataSize());
    d->GetData(rec.data());
    EXPECT_EQ(rec[0], 3);
    EXPECT_EQ(std::string(rec.begin() + 1, rec.begin() + 4), "abc");
    EXPECT_EQ(rec[4], 0);
    EXPECT_EQ(rec[11], 5);
    delete d;
}

TEST(Dialogs, ClickingAButtonPressesIt) {
    TTestHarness h;
    auto* d = new TDialog(TRect(0, 0, 40, 10), "Form");
    d->Insert(new TButton(TRect(2, 6, 12, 8), "O~K~", cmOK, bfDefault));
    d->Insert(new TButton(TRect(14, 6, 24, 8), "Cancel", cmCancel, bfNormal));
    d->Options |= ofCentered;
    // Inserted only for a moment, so that the centring is applied and the button's screen position
    // can be read. It is taken out again because ExecView is given the dialog afterwards.
    Desktop->Insert(d);
    TPoint cancel = d->MakeGlobal({16, 6});
    Desktop->Delete(d);
    h.Device.PushClick(cancel.X, cancel.Y);
    EXPECT_EQ(Desktop->ExecView(d), cmCancel);
    delete d;
}

TEST(Dialogs, PastedTextGoesToTheInputLineAndPressesNoButton) {
    TTestHarness h;
    auto* d = new TDialog(TRect(0, 0, 40, 10), "Form");
    auto* name = new TInputLine(TRect(10, 2, 30, 3), 10);
    d->Insert(name);
    d->Insert(new TLabel(TRect(2, 2, 10, 3), "~N~ame", name));
    auto* yes = new TButton(TRect(2, 6, 12, 8), "~Y~es", cmYes, bfDefault);
    d->Insert(yes);
    d->Insert(new TButton(TRect(14, 6, 24, 8), "~C~ancel", cmCancel, bfNormal));
    // Starts on the button, where typed letters could act as hot keys. If the first paste pressed
    // Cancel the result would not be cmYes, and if it pressed Yes the name would stay empty.
    d->SetCurrent(yes, TSelectMode::Normal);
    // On a focused button neither its hot key letters nor a blank press
    // anything when they come from a paste.
    h.Device.PushPaste("c y");
    // Unlike the pasted letters this is a real key press, so the label's hot key works and moves
    // the focus to the input line.
    h.Device.PushKey(kbAltN);
    h.Device.PushPaste("cy n");
    h.Device.PushKey(kbEnter);
    EXPECT_EQ(Desktop->ExecView(d), cmYes);
    EXPECT_EQ(name->Data, "cy n");
    delete d;
}
