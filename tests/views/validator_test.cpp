/*
 * Tests the validators on their own, in streams and inside input lines of a running dialog. Tables
 * of texts check what passes while it is typed and what passes as a whole, two questions with
 * often different answers. The stream tests write a validator, compare its bytes with a fixed
 * layout and read it back, then feed in damaged bytes that must give no object. The dialog tests
 * queue keys first and then run the dialog, which takes them from the queue until a command ends
 * it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/keys.h"
#include "streams/memory_stream.h"
#include "streams/register_objects.h"
#include "test_app.h"
#include "views/button.h"
#include "views/desktop.h"
#include "views/dialog.h"
#include "views/filter_validator.h"
#include "views/input_line.h"
#include "views/picture_validator.h"
#include "views/range_validator.h"
#include "views/register_validate.h"
#include "views/string_lookup_validator.h"

namespace {

// Gives the bytes as two hex digits each with blanks between, so that a failed comparison can be
// read.
std::string Hex(const std::string& bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string out;
    // The byte must be unsigned: a plain char of 80h or more may be negative, and the shift would
    // then index before kDigits.
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

std::unique_ptr<TStringCollection> Strings(std::initializer_list<const char*> texts) {
    auto list = std::make_unique<TStringCollection>(4, 4);
    // The strings are allocated here and handed to the collection as raw pointers; nothing here
    // frees them.
    for (const char* t : texts) list->Insert(new std::string(t));
    return list;
}

// Writes v with Put and reads it back with Get.
template <class T>
std::unique_ptr<T> RoundTrip(const TValidator& v, std::string* bytes = nullptr) {
    // The checks here are EXPECTs, so a failure is noted but the pointer is still returned.
    // Callers therefore test it with ASSERT_TRUE before they look inside.
    TMemoryStream out;
    out.Put(v);
    EXPECT_EQ(out.Status, stOk);
    if (bytes) *bytes = out.Bytes();
    TMemoryStream in(out.Bytes());
    auto back = in.GetAs<T>();
    EXPECT_EQ(in.Status, stOk);
    return back;
}

class Validators : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. A stream finds the class to build by the type
    // number in front of the data, so the classes must be registered before anything is stored or
    // loaded.
    static void SetUpTestSuite() {
        RegisterObjects();
        RegisterValidate();
    }
};

}  // namespace

TEST_F(Validators, PicturesMatchCompleteIncompleteOrNot) {
    struct Case {
        const char* pic;
        const char* input;
        bool fill;
        TPicResult result;
        const char* output;  // the input afterwards
    };
    // Filling adds the fixed characters that must come next: "555" becomes "555-", and "5551"
    // becomes "555-1". Letters may be changed even without filling, as "abc" to "ABC" under "&&&"
    // and "tue" to "Tue". An optional part gives way when the rest needs the character, so "[#]#"
    // is complete with the single "1". A picture with an open brace, a stray bracket or nothing
    // after its last ; or * gives prSyntax whatever the input.
    const Case cases[] = {
        {"###-####", "555-1234", false, TPicResult::prComplete, "555-1234"},
        {"###-####", "555", false, TPicResult::prIncomplete, "555"},
        {"###-####", "555", true, TPicResult::prIncomplete, "555-"},
        {"###-####", "5551", true, TPicResult::prIncomplete, "555-1"},
        {"###-####", "55a", false, TPicResult::prError, "55a"},
        {"###-####", "555-12345", false, TPicResult::prError, "555-12345"},
        {"&&&", "abc", false, TPicResult::prComplete, "ABC"},
        {"!@?", "x1y", false, TPicResult::prComplete, "X1y"},
        {"??", "a1", false, TPicResult::prError, "a1"},
        {"#[#]", "1", false, TPicResult::prComplete, "1"},
        {"#[#]", "12", false, TPicResult::prComplete, "12"},
        {"[#]#", "1", false, TPicResult::prComplete, "1"},
        {"*3#", "12", false, TPicResult::prIncomplete, "12"},
        {"*3#", "123", false, TPicResult::prComplete, "123"},
        {"*#", "", false, TPicResult::prEmpty, ""},
        {"*#", "0123456789", false, TPicResult::prComplete, "0123456789"},
        {"{Mon,Tue,Wed}", "tue", false, TPicResult::prComplete, "Tue"},
        {"{Mon,Tue,Wed}", "T", false, TPicResult::prIncomplete, "T"},
        {"{Mon,Tue,Wed}", "Thu", false, TPicResult::prError, "Thu"},
        {"#;*#", "3*4", false, TPicResult::prComplete, "3*4"},
        {"*{#,}", "12", false, TPicResult::prComplete, "12"},
        {"{#", "1", false, TPicResult::prSyntax, "1"},
        {"#]", "1", false, TPicResult::prSyntax, "1"},
        {"#;", "1", false, TPicResult::prSyntax, "1"},
        {"*", "1", false, TPicResult::prSyntax, "1"},
    };
    for (const auto& c : cases) {
        TPXPictureValidator v(c.pic, c.fill);
        // Picture changes its argument in place, so each case works on a copy and compares it
        // afterwards, also when the result is an error.
        std::string input = c.input;
        EXPECT_EQ(v.Picture(input, c.fill), c.result) << c.pic << " / " << c.input;
        EXPECT_EQ(input, c.output) << c.pic << " / " << c.input;
        // Status tells of the picture, not of the input: text that does not match leaves it at
        // vsOk.
        EXPECT_EQ(v.Status, c.result == TPicResult::prSyntax ? vsSyntax : vsOk) << c.pic;
    }
    // A picture that can match in very many ways gives up instead of
    // searching for ever.
    TPXPictureValidator v("*{*{*#,*#},*#}x", false);
    // The 60 ones can be shared out among the nested repeats in a vast number of ways, and the
    // final y, where the picture wants an x, makes each of them fail.
    std::string input = std::string(60, '1') + "y";
    EXPECT_EQ(v.Picture(input, false), TPicResult::prError);
    // Nor does one that repeats without taking characters go deeper than
    // the stack allows, while a text of 255 characters still matches.
    TPXPictureValidator deep("*999*999T", true);
    std::string t = "T";
    // The exact result is left open; what counts is that the call returns and does not claim a
    // match.
    EXPECT_NE(deep.Picture(t, true), TPicResult::prComplete);
    TPXPictureValidator any("*255{@}", false);
    std::string longest(255, 'x');
    EXPECT_EQ(any.Picture(longest, false), TPicResult::prComplete);
}

TEST_F(Validators, FilterAndRangeAcceptWhatTheyShould) {
    TFilterValidator letters(CharRange('a', 'z'));
    std::string text = "abc";
    EXPECT_TRUE(letters.IsValidInput(text, false));
    EXPECT_TRUE(letters.IsValid("abc"));
    EXPECT_FALSE(letters.IsValid("abC"));

    struct Case {
        int32_t min, max;
        const char* text;
        bool input;  // passes while typed
        bool valid;  // passes as a whole
    };
    // Typing is judged by characters alone, so "150" passes for 1 to 100 until the whole is
    // checked. A minus is refused at once when the range starts at 1, but with -10 to 10 even "1-"
    // may be typed and fails only as a whole. "2147483648" is one more than an int32_t holds and
    // must fail rather than wrap round to a negative number.
    const Case cases[] = {
        {1, 100, "50", true, true},
        {1, 100, "150", true, false},
        {1, 100, "0", true, false},
        {1, 100, "-5", false, false},
        {1, 100, "5a", false, false},
        {1, 100, "+7", true, true},
        {-10, 10, "-10", true, true},
        {-10, 10, "-", true, false},
        {-10, 10, "1-", true, false},
        {0, 2147483647, "2147483647", true, true},
        {0, 2147483647, "2147483648", true, false},
        {INT32_MIN, 0, "-2147483648", true, true},
        {1, 100, "", true, false},
    };
    for (const auto& c : cases) {
        TRangeValidator v(c.min, c.max);
        std::string typed = c.text;
        EXPECT_EQ(v.IsValidInput(typed, false), c.input) << c.text;
        EXPECT_EQ(v.IsValid(c.text), c.valid) << c.text;
    }

    TStringLookupValidator lookup(Strings({"AM", "FM", "LSB", "USB"}));
    EXPECT_TRUE(lookup.IsValid("LSB"));
    // The lookup minds the case of letters.
    EXPECT_FALSE(lookup.IsValid("lsb"));
    // Without a list there is nothing to match, so the text is refused and no null pointer is
    // followed.
    EXPECT_FALSE(TStringLookupValidator(nullptr).IsValid("AM"));
}

TEST_F(Validators, StoreTheirLayoutAndLoadBack) {
    std::string bytes;
    TPXPictureValidator pic("##:##", true);
    auto pic2 = RoundTrip<TPXPictureValidator>(pic, &bytes);
    // In order: type number 50h as a word with its low byte first, Options as a word (1, voFill),
    // the length 5 as a byte, then the characters.
    EXPECT_EQ(Hex(bytes), "50 00 01 00 05 23 23 3A 23 23");
    ASSERT_TRUE(pic2);
    EXPECT_EQ(pic2->Pic, "##:##");
    EXPECT_EQ(pic2->Options, voFill);
    EXPECT_EQ(pic2->Status, vsOk);

    TFilterValidator filter(CharSetOf("AZ") | CharRange(0xF0, 0xFF));
    auto filter2 = RoundTrip<TFilterValidator>(filter, &bytes);
    // 'A' 41h is bit 1 of byte 8, 'Z' 5Ah bit 2 of byte 11, F0h-FFh bytes 30 and 31.
    EXPECT_EQ(Hex(bytes),
              "51 00 00 00 00 00 00 00 00 00 00 00 02 00 00 04 00 00 00 00 00 00 00 00 00 00 00 00 "
              "00 00 00 00 00 00 FF FF");
    ASSERT_TRUE(filter2);
    EXPECT_EQ(filter2->ValidChars, filter.ValidChars);

    TRangeValidator range(-5, 300);
    range.Options = voTransfer;
    auto range2 = RoundTrip<TRangeValidator>(range, &bytes);
    // Type number, Options, the 32-byte character set, then Min and Max with 4 bytes each: 44 in
    // all. The numbers therefore start at offset 36, where -5 is FB FF FF FF and 300, or 12Ch, is
    // 2C 01 00 00.
    ASSERT_EQ(bytes.size(), 2u + 2u + 32u + 8u);
    EXPECT_EQ(Hex(bytes.substr(0, 4)), "52 00 02 00");
    EXPECT_EQ(Hex(bytes.substr(36)), "FB FF FF FF 2C 01 00 00");
    ASSERT_TRUE(range2);
    EXPECT_EQ(range2->Min, -5);
    EXPECT_EQ(range2->Max, 300);
    EXPECT_EQ(range2->ValidChars, range.ValidChars);
    EXPECT_EQ(range2->Options, voTransfer);

    TStringLookupValidator lookup(Strings({"FM", "AM"}));
    auto lookup2 = RoundTrip<TStringLookupValidator>(lookup, &bytes);
    // After type number and Options the list follows as an object of its own, with type number 33h
    // and a count of 2. AM stands before FM though it was inserted second, as the collection keeps
    // its strings sorted.
    EXPECT_EQ(Hex(bytes), "53 00 00 00 33 00 02 00 04 00 04 00 02 41 4D 02 46 4D 00");
    ASSERT_TRUE(lookup2 && lookup2->Strings);
    EXPECT_EQ(lookup2->Strings->Count, 2);
    EXPECT_TRUE(lookup2->IsValid("FM"));

    // A picture that does not parse loads, and says so in its Status.
    TMemoryStream bad(std::string("\x50\x00\x00\x00\x02{#", 7));
    // The length is given to the string above because its bytes contain zeros, at which a plain C
    // string would end.
    auto badPic = bad.GetAs<TPXPictureValidator>();
    ASSERT_TRUE(badPic);
    EXPECT_EQ(badPic->Status, vsSyntax);
}

TEST_F(Validators, DamagedValidatorsAreRefused) {
    std::vector<std::string> damaged = {
        std::string("\x50\x00\x01\x00\x09##", 7),    // picture longer than the data
        std::string("\x51\x00\x00\x00\xFF\xFF", 6),  // character set cut short
        std::string("\x52\x00\x00\x00", 4) + std::string(32, '\0') + std::string("\x01\x00", 2),  // no Max
        std::string("\x53\x00\x00\x00\x50\x00\x00\x00\x00", 9),  // a picture where the list belongs
        std::string("\x53\x00\x00\x00\x33\x00\x05\x00", 8),      // a list of 5 with no items
    };
    for (const auto& bytes : damaged) {
        // Each case has a fresh stream, so the status of one refusal cannot carry over to the
        // next.
        TMemoryStream in(bytes);
        EXPECT_EQ(in.Get(), nullptr) << Hex(bytes);
        EXPECT_NE(in.Status, stOk) << Hex(bytes);
    }
}

TEST_F(Validators, AnInputLineUndoesRefusedTypingAndFillsInThePicture) {
    TTestHarness h;
    auto* d = new TDialog(TRect(0, 0, 40, 10), "Form");
    auto* number = new TInputLine(TRect(2, 2, 20, 3), 10);
    number->SetValidator(std::make_unique<TRangeValidator>(0, 999));
    d->Insert(number);
    auto* phone = new TInputLine(TRect(2, 4, 20, 5), 12);
    phone->SetValidator(std::make_unique<TPXPictureValidator>("###-####", true));
    d->Insert(phone);
    d->Insert(new TButton(TRect(2, 6, 12, 8), "O~K~", cmOK, bfDefault));
    // Moves the focus to the first input line, where the queued typing has to start.
    d->SelectNext(false);
    ASSERT_EQ(d->Current, number);
    h.Device.PushText("1x-2");  // the letter and the minus sign are refused
    h.Device.PushKey(kbTab);
    // The hyphen is not typed; the filling picture supplies it after the third digit.
    h.Device.PushText("5551234");
    h.Device.PushKey(kbEnter);
    // The queued keys are used up in here: Tab moves to the phone line, and Enter presses the
    // default button, which ends the loop with cmOK.
    EXPECT_EQ(Desktop->ExecView(d), cmOK);
    EXPECT_EQ(number->Data, "12");
    EXPECT_EQ(phone->Data, "555-1234");
    // ExecView leaves the dialog alive, which is why its lines can be read above and it is deleted
    // here.
    delete d;
}

TEST_F(Validators, AnInputLineWithARangeRefusesOutOfRangeText) {
    TTestHarness h;
    auto* d = new TDialog(TRect(0, 0, 40, 10), "Form");
    auto* line = new TInputLine(TRect(2, 2, 20, 3), 10);
    line->SetValidator(std::make_unique<TRangeValidator>(1, 100));
    d->Insert(line);
    d->Insert(new TButton(TRect(2, 6, 12, 8), "O~K~", cmOK, bfDefault));
    d->SelectNext(false);
    h.Device.PushText("150");
    h.Device.PushKey(kbEnter);  // refused: the message box comes up
    bool shown = false;
    // The action takes its turn in the queue between the two Enter keys, at the moment when the
    // message box is on the screen. A look after ExecView would come too late.
    h.Device.PushAction([&] {
        for (int y = 0; y < 25; ++y)
            if (h.Row(y).find("Value not in the range 1 to 100") != std::string::npos) shown = true;
    });
    h.Device.PushKey(kbEnter);  // closes the message box
    h.Device.PushKey(kbEsc);    // cancelling needs no valid text
    EXPECT_EQ(Desktop->ExecView(d), cmCancel);
    EXPECT_TRUE(shown);
    EXPECT_EQ(line->Data, "150");
    // cmValid asks whether the line can be used at all, not whether its text is right, so the
    // "150" left over from the cancelled dialog does no harm.
    EXPECT_TRUE(line->Valid(cmValid));
    TInputLine faulty(TRect(0, 0, 10, 1), 5);
    faulty.SetValidator(std::make_unique<TPXPictureValidator>("{#", false));
    EXPECT_FALSE(faulty.Valid(cmValid));  // a dialog with it does not open

    // A transferring range validator gives the line a Longint record.
    line->Validator->Options |= voTransfer;
    EXPECT_EQ(line->DataSize(), 4u);
    uint8_t rec[4] = {0x2A, 0, 0, 0};
    // SetData turns the record into text and GetData turns text into the record. 2Ah in the lowest
    // byte is 42, shown as "42".
    line->SetData(rec);
    EXPECT_EQ(line->Data, "42");
    line->Data = "77";
    line->GetData(rec);
    EXPECT_EQ(rec[0], 77);
    delete d;
}
