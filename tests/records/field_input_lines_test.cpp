/*
 * Checks how two input lines judge their text when asked to accept a command, and how the numeric
 * line turns its text into record bytes and back. The validity tests put the tested line into a
 * form whose other line holds the focus, script the keys that answer an expected message box, call
 * Valid, and then compare the answer, the box texts, the line's text and the focus. The data test
 * needs no dialog and passes four-byte records through SetData and GetData. The validity tests
 * build a fresh harness and form for each row, so focus and scripted keys do not carry over.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "box_answers.h"
#include "core/keys.h"
#include "records/number_input_line.h"
#include "records/required_input_line.h"
#include "test_app.h"
#include "views/desktop.h"
#include "views/dialog.h"

namespace {

constexpr uint16_t kStore = 3004;

// A form with a plain line in front of the line under test, so that the
// tested line must take the focus itself when it refuses.
template <class TLine>
struct TForm {
    // Other is selected last, so it is the current view when Valid is called. A refusal must
    // therefore move the focus, while an accepted text must leave it where it was.
    explicit TForm(TTestHarness& h, TLine* line) : Line(line) {
        Dialog = new TDialog(TRect(0, 0, 40, 8), "Form");
        Dialog->Insert(line);
        Other = new TInputLine(TRect(2, 4, 20, 5), 10);
        Dialog->Insert(Other);
        Desktop->Insert(Dialog);
        Other->Select();
        (void)h;
    }
    TDialog* Dialog;
    TLine* Line;
    TInputLine* Other;
};

// Copies the four bytes as they lie in memory, so the result is right on a little-endian host.
// memcpy avoids reading an int32_t from a byte array that may not be aligned for it.
int32_t Value(TNumberInputLine& line) {
    uint8_t rec[4];
    line.GetData(rec);
    int32_t v;
    std::memcpy(&v, rec, 4);
    return v;
}

}  // namespace

TEST(NumberInputLine, ValidChecksTheNumberAndItsBounds) {
    struct Case {
        const char* text;
        int32_t min, max;
        uint16_t command;
        bool valid;
        const char* message;  // nullptr: no message
        const char* textAfter;
    };
    const char* k65535 = "Please insert a number between 0 and 65535.";
    // An empty text counts as 0 and becomes "0" even when it is refused: it passes from 0 to 65535
    // and fails from 1 to 30. A blank in front is accepted and stays as typed, a blank behind is
    // refused. With cmCancel and cmValid the text is neither checked nor changed.
    const Case cases[] = {
        {"", 0, 65535, kStore, true, nullptr, "0"},
        {"", 1, 30, kStore, false, "Please insert a number between 1 and 30.", "0"},
        {" 42", 0, 65535, kStore, true, nullptr, " 42"},
        {"42 ", 0, 65535, kStore, false, k65535, "42 "},
        {"$FF", 0, 65535, kStore, true, nullptr, "$FF"},
        {"-1", 0, 65535, kStore, false, k65535, "-1"},
        {"65535", 0, 65535, kStore, true, nullptr, "65535"},
        {"65536", 0, 65535, kStore, false, k65535, "65536"},
        {"-5", -10, 10, kStore, true, nullptr, "-5"},
        {"11", -10, 10, kStore, false, "Please insert a number between -10 and 10.", "11"},
        {"12x", 0, 65535, cmClose, false, k65535, "12x"},
        {"12x", 0, 65535, cmQuit, false, k65535, "12x"},
        {"12x", 0, 65535, cmCancel, true, nullptr, "12x"},
        {"12x", 0, 65535, cmValid, true, nullptr, "12x"},
        {"", 1, 30, cmCancel, true, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\" command " + std::to_string(c.command));
        TTestHarness h;
        TForm form(h, new TNumberInputLine(TRect(2, 2, 12, 3), 10, c.min, c.max));
        form.Line->Data = c.text;
        // The answer must be scripted before Valid, because the box takes its key inside that
        // call. Rows without a message script nothing, and ScriptEmpty shows that an expected box
        // really used its key.
        TBoxAnswers boxes(h.Device, c.message ? std::vector<uint16_t>{kbEnter} : std::vector<uint16_t>{});
        EXPECT_EQ(form.Line->Valid(c.command), c.valid);
        EXPECT_TRUE(h.Device.ScriptEmpty());
        EXPECT_EQ(boxes.Texts, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(form.Line->Data, c.textAfter);
        if (!c.valid) {
            // The refused line has the focus, with its whole text selected.
            EXPECT_EQ(form.Dialog->Current, form.Line);
            EXPECT_EQ(form.Line->SelStart, 0);
            EXPECT_EQ(form.Line->SelEnd, static_cast<int>(form.Line->Data.size()));
        } else {
            EXPECT_EQ(form.Dialog->Current, form.Other);
        }
    }
}

TEST(NumberInputLine, DataIsTheNumberAsFourLittleEndianBytes) {
    TTestHarness h;
    TNumberInputLine line(TRect(0, 0, 10, 1), 10, 0, 65535);
    EXPECT_EQ(line.DataSize(), 4u);
    struct Case {
        const char* text;
        int32_t value;
    };
    // Text that is no number gives 0, without a word.
    const Case cases[] = {{"42", 42}, {" 7", 7}, {"$FF", 255}, {"12a", 0}, {"", 0}, {"-2", -2}, {"70000", 70000}};
    // 70000 lies above the line's maximum of 65535 and still comes out as 70000: GetData converts
    // the text and leaves the bounds to Valid.
    for (const Case& c : cases) {
        line.Data = c.text;
        EXPECT_EQ(Value(line), c.value) << c.text;
    }
    // The low byte comes first: 0x39 + 0x30 * 256 = 57 + 12288 = 12345.
    const uint8_t rec[4] = {0x39, 0x30, 0, 0};  // 12345
    line.SetData(rec);
    EXPECT_EQ(line.Data, "12345");
    EXPECT_EQ(line.SelStart, 0);
    EXPECT_EQ(line.SelEnd, 5);
    const uint8_t zero[4] = {};
    line.SetData(zero);
    EXPECT_EQ(line.Data, "0");
    // Four bytes of 0xFF are -1 in two's complement. The minimum here is 0, yet SetData takes the
    // number as it is, and GetData must return the same bytes.
    const uint8_t minusOne[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    line.SetData(minusOne);
    EXPECT_EQ(line.Data, "-1");
    uint8_t out[4];
    line.GetData(out);
    EXPECT_EQ(std::memcmp(out, minusOne, 4), 0);
}

TEST(RequiredInputLine, ValidRefusesOnlyAnEmptyText) {
    struct Case {
        const char* text;
        uint16_t command;
        bool valid;
    };
    // Three blanks pass, since the text is not trimmed before it is found empty or not.
    const Case cases[] = {
        {"", kStore, false}, {"", cmClose, false},  {"", cmQuit, false}, {"", cmCancel, true},
        {"", cmValid, true}, {"   ", kStore, true}, {"x", kStore, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\" command " + std::to_string(c.command));
        TTestHarness h;
        TForm form(h, new TRequiredInputLine(TRect(2, 2, 12, 3), 10));
        form.Line->Data = c.text;
        TBoxAnswers boxes(h.Device, c.valid ? std::vector<uint16_t>{} : std::vector<uint16_t>{kbEnter});
        EXPECT_EQ(form.Line->Valid(c.command), c.valid);
        EXPECT_TRUE(h.Device.ScriptEmpty());
        EXPECT_EQ(boxes.Texts,
                  c.valid ? std::vector<std::string>{} : std::vector<std::string>{"This field must not remain empty."});
        // The cast gives both branches of the conditional the same pointer type.
        EXPECT_EQ(form.Dialog->Current, c.valid ? form.Other : static_cast<TInputLine*>(form.Line));
        // HoldsValidInput is given no command, so it is false for an empty text even in the
        // cmCancel and cmValid rows, where Valid answers true.
        EXPECT_EQ(form.Line->HoldsValidInput(), std::string(c.text) != "");
    }
}
