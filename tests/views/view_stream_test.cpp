/*
 * Stores views in a memory stream, loads them back and compares both the objects and the bytes.
 * One dialog holding many kinds of control serves for the round trips, the check of links between
 * subviews and the damage tests. Other streams are laid out byte by byte with TBytes, so that the
 * format is checked against fixed numbers and not merely against the program's own writer. Links
 * between subviews are stored as positions in the group counted from 1, with 0 for none, while Nth
 * counts from 0. Classes are registered once for the suite, and each test gets its own
 * application, whose Desktop the screen checks use.
 */
#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

#include "streams/memory_stream.h"
#include "streams/register_objects.h"
#include "streams/string_collection.h"
#include "test_app.h"
#include "views/background.h"
#include "views/button.h"
#include "views/check_boxes.h"
#include "views/desktop.h"
#include "views/dialog.h"
#include "views/frame.h"
#include "views/history.h"
#include "views/inert_editors.h"
#include "views/input_line.h"
#include "views/label.h"
#include "views/list_box.h"
#include "views/multi_check_boxes.h"
#include "views/param_text.h"
#include "views/radio_buttons.h"
#include "views/range_validator.h"
#include "views/register_validate.h"
#include "views/register_views.h"
#include "views/scroll_bar.h"
#include "views/scroller.h"
#include "views/static_text.h"

namespace {

// Gives the bytes of one object, type number included. A failed write is reported, but the bytes
// written so far are still returned.
std::string Stored(const TStreamable* obj) {
    TMemoryStream out;
    out.Put(obj);
    EXPECT_EQ(out.Status, stOk);
    return out.Bytes();
}

// Reads one object from bytes; null (with the status in status) when the
// stream refused it.
std::unique_ptr<TStreamable> Loaded(const std::string& bytes, int16_t* status = nullptr) {
    TMemoryStream in(bytes);
    std::unique_ptr<TStreamable> obj = in.Get();
    if (status) *status = in.Status;
    if (in.Status != stOk) {
        // This holds for each load in the tests that goes through here, so those on damaged data
        // need only look at the status and the null.
        EXPECT_EQ(obj, nullptr) << "a refused object must not be handed out";
    }
    return obj;
}

// Loads an object and returns it as a T, or null after a noted failure when it is missing or of
// another class.
template <class T>
std::unique_ptr<T> LoadedAs(const std::string& bytes) {
    std::unique_ptr<TStreamable> obj = Loaded(bytes);
    auto* typed = dynamic_cast<T*>(obj.get());
    EXPECT_NE(typed, nullptr);
    if (!typed) return nullptr;
    // Ownership passes over only after the cast has succeeded. On the early return above, obj
    // still owns the object and frees it.
    obj.release();
    return std::unique_ptr<T>(typed);
}

// Bytes laid out by hand, as the 16-bit framework writes them.
struct TBytes {
    std::string Data;
    // Keeps the low 8 bits and returns the object, so that calls can be chained in the order of
    // the bytes.
    TBytes& B(int v) {
        Data += static_cast<char>(v & 0xFF);
        return *this;
    }
    // Low byte first: W(0x0311) gives 11 03. Negative numbers come out in two's complement, so
    // W(-5) gives FB FF.
    TBytes& W(int v) { return B(v).B(v >> 8); }
    TBytes& L(int32_t v) { return W(v & 0xFFFF).W((v >> 16) & 0xFFFF); }
    // A length byte and then the characters, so a text may have at most 255 of them.
    TBytes& S(std::string_view s) {
        B(static_cast<int>(s.size()));
        Data += s;
        return *this;
    }
    // The 22 bytes every view stores.
    TBytes& View(TRect r, TPoint cursor, int growMode, int dragMode, int state, int options, int eventMask) {
        // The size is stored, not the lower right corner: TRect(10, 4, 50, 14) becomes 10, 4, 40,
        // 10. Six words here, then two bytes and four words, make the 22 bytes.
        W(r.A.X).W(r.A.Y).W(r.B.X - r.A.X).W(r.B.Y - r.A.Y).W(cursor.X).W(cursor.Y);
        return B(growMode).B(dragMode).W(0).W(state).W(options).W(eventMask);
    }
};

std::unique_ptr<TStringCollection> Texts(std::initializer_list<const char*> texts) {
    auto list = std::make_unique<TStringCollection>(5, 5);
    for (const char* t : texts) list->Insert(new std::string(t));
    return list;
}

constexpr uint16_t cmDisabledHere = 200;

class ViewStreams : public ::testing::Test {
protected:
    // Streams know a class by its registered number, and the dialogs used here draw on several of
    // these groups, down to the validator inside an input line.
    static void SetUpTestSuite() {
        RegisterObjects();
        RegisterViews();
        RegisterDialogs();
        RegisterApp();
        RegisterEditors();
        RegisterValidate();
    }
    // Made anew for each test, so that Desktop exists and no view of an earlier test is on it.
    TTestHarness H;
};

// A dialog with a control of every kind, each one linked where it can be.
std::unique_ptr<TDialog> EveryControl(TStringCollection* list) {
    // The order of the Insert calls is part of the tests. A later insertion lies further in front,
    // so of the 18 controls the last has index 0, the list box, inserted seventh, has index 11,
    // and the frame comes last with 18. Adding or moving a control shifts the indexes used with
    // Nth.
    auto d = std::make_unique<TDialog>(TRect(5, 2, 75, 22), "Every control");
    d->Insert(new TBackground(TRect(60, 1, 69, 3), 0xB1));
    d->Insert(new TStaticText(TRect(2, 1, 30, 2), "\x03Static text\rsecond line"));
    // A control that others point to is made before them, as its pointer goes into their
    // constructors: the line for its label and history, the bars for the list box and the
    // scroller.
    auto* line = new TInputLine(TRect(12, 3, 30, 4), 12);
    line->SetValidator(std::make_unique<TRangeValidator>(1, 99));
    line->Data = "42";
    d->Insert(line);
    d->Insert(new TLabel(TRect(2, 3, 11, 4), "~N~umber", line));
    d->Insert(new THistory(TRect(30, 3, 33, 4), line, 7));
    auto* bar = new TScrollBar(TRect(30, 5, 31, 10));
    d->Insert(bar);
    auto* box = new TListBox(TRect(12, 5, 30, 10), 2, bar);
    d->Insert(box);
    // The list stays with the caller, who holds it in a unique_ptr that outlives the dialog.
    box->NewList(list);
    box->FocusItem(3);
    d->Insert(new TLabel(TRect(2, 5, 11, 6), "~L~ist", box));
    auto* radio =
        new TRadioButtons(TRect(34, 3, 58, 6), NewSItem("~A~M", NewSItem("~F~M", NewSItem("~S~SB", nullptr))));
    radio->Value = 2;
    radio->Sel = 2;
    d->Insert(radio);
    auto* check = new TCheckBoxes(TRect(34, 7, 58, 9), NewSItem("~N~oise", NewSItem("~F~ade", nullptr)));
    check->Value = 1;
    // The 2 is a mask, not an index: it names bit 1, the second item, which ButtonState(1) later
    // finds disabled.
    check->SetButtonState(2, false);
    d->Insert(check);
    d->Insert(new TMultiCheckBoxes(TRect(34, 10, 58, 12), NewSItem("~Q~SL", nullptr), 3, cfTwoBits, " X+"));
    d->Insert(new TParamText(TRect(2, 12, 30, 13), "%s: %d", 2));
    auto* hbar = new TScrollBar(TRect(2, 17, 30, 18));
    hbar->SetParams(3, 0, 10, 4, 1);
    d->Insert(hbar);
    auto* vbar = new TScrollBar(TRect(30, 13, 31, 17));
    d->Insert(vbar);
    d->Insert(new TScroller(TRect(2, 13, 30, 17), hbar, vbar));
    d->Insert(new TListViewer(TRect(34, 13, 58, 17), 3, nullptr, nullptr));
    d->Insert(new TButton(TRect(40, 17, 50, 19), "O~K~", cmOK, bfDefault));
    d->Insert(new TButton(TRect(52, 17, 66, 19), "~D~isabled", cmDisabledHere, bfNormal));
    // Makes the input line the current subview, so that the stored number of the current one has
    // something to show.
    line->Select();
    return d;
}

template <class T>
T* Nth(TGroup* g, int index) {
    // The cast gives null for a wrong class as well as for a missing subview. The failure is only
    // noted, so a caller that follows the pointer will then crash.
    auto* p = dynamic_cast<T*>(g->At(index));
    EXPECT_NE(p, nullptr) << "subview " << index << " is not a " << typeid(T).name();
    return p;
}

}  // namespace

TEST_F(ViewStreams, EveryClassComesBackAsItWasStored) {
    auto list = Texts({"Alpha", "Bravo"});
    struct Case {
        const char* name;
        // A function and not a finished view, so that each view is built when its turn comes and
        // is gone before the next.
        std::function<std::unique_ptr<TView>()> build;
    };
    const Case cases[] = {
        {"view", [] { return std::make_unique<TView>(TRect(1, 2, 11, 7)); }},
        {"frame", [] { return std::make_unique<TFrame>(TRect(0, 0, 20, 8)); }},
        {"scroll bar",
         [] {
             auto b = std::make_unique<TScrollBar>(TRect(0, 0, 12, 1));
             b->SetParams(3, -5, 40, 7, 2);
             return b;
         }},
        {"background", [] { return std::make_unique<TBackground>(TRect(0, 0, 80, 23), 0xB0); }},
        {"static text", [] { return std::make_unique<TStaticText>(TRect(0, 0, 20, 2), "Some\rtext"); }},
        {"parameter text", [] { return std::make_unique<TParamText>(TRect(0, 0, 20, 1), "%d of %d", 2); }},
        {"button", [] { return std::make_unique<TButton>(TRect(0, 0, 10, 2), "~Y~es", cmYes, bfDefault); }},
        {"input line without validator", [] { return std::make_unique<TInputLine>(TRect(0, 0, 10, 1), 20); }},
        {"radio buttons",
         [] {
             auto r = std::make_unique<TRadioButtons>(TRect(0, 0, 20, 2), NewSItem("a", NewSItem("b", nullptr)));
             r->Value = 1;
             return r;
         }},
        {"check boxes",
         [] {
             auto c = std::make_unique<TCheckBoxes>(TRect(0, 0, 20, 1), NewSItem("x", nullptr));
             c->EnableMask = 0x7;
             return c;
         }},
        {"multi-state check boxes",
         [] {
             auto m =
                 std::make_unique<TMultiCheckBoxes>(TRect(0, 0, 20, 1), NewSItem("m", nullptr), 4, cfFourBits, "-123");
             m->Value = 3;
             return m;
         }},
        {"list viewer", [] { return std::make_unique<TListViewer>(TRect(0, 0, 20, 5), 2, nullptr, nullptr); }},
        {"list box without list", [] { return std::make_unique<TListBox>(TRect(0, 0, 20, 5), 1, nullptr); }},
        {"group", [] { return std::make_unique<TGroup>(TRect(0, 0, 20, 5)); }},
        {"window", [] { return std::make_unique<TWindow>(TRect(3, 4, 43, 14), "Window", 3); }},
        {"every control", [&] { return EveryControl(list.get()); }},
    };
    // Storing the loaded view again and comparing the bytes covers the fields that go into the
    // stream, without naming them for each class.
    for (const auto& c : cases) {
        std::unique_ptr<TView> view = c.build();
        std::string bytes = Stored(view.get());
        std::unique_ptr<TStreamable> back = Loaded(bytes);
        ASSERT_NE(back, nullptr) << c.name;
        // References, because typeid of a polymorphic object gives its real class, while typeid of
        // the pointer would give just the declared type.
        const TStreamable& loaded = *back;
        const TView& original = *view;
        EXPECT_EQ(typeid(loaded), typeid(original)) << c.name;
        auto* v = dynamic_cast<TView*>(back.get());
        EXPECT_EQ(v->GetBounds(), view->GetBounds()) << c.name;
        EXPECT_EQ(Stored(back.get()), bytes) << c.name;
    }
}

TEST_F(ViewStreams, ADialogWithEveryControlKeepsItsLinksDataAndState) {
    auto list = Texts({"Alpha", "Bravo", "Charlie", "Delta", "Echo"});
    // The command is disabled before the dialog is built and loaded, so that its button is greyed
    // in both.
    TView::DisableCommand(cmDisabledHere);
    std::unique_ptr<TDialog> d = EveryControl(list.get());
    std::string bytes = Stored(d.get());
    auto back = LoadedAs<TDialog>(bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Stored(back.get()), bytes);
    ASSERT_EQ(back->SubViews().size(), d->SubViews().size());
    EXPECT_EQ(back->Title, "Every control");
    EXPECT_EQ(back->Palette, dpGrayDialog);
    // The frame lies behind the controls, so it comes last in the order from front to back.
    EXPECT_EQ(back->Frame, back->Last());
    // Subviews front to back: the last inserted first.
    auto* disabled = Nth<TButton>(back.get(), 0);
    auto* ok = Nth<TButton>(back.get(), 1);
    EXPECT_TRUE(disabled->GetState(sfDisabled));
    EXPECT_FALSE(ok->GetState(sfDisabled));
    EXPECT_TRUE(ok->AmDefault);
    // The bars were inserted just before the scroller, the vertical one later, so it is nearer the
    // front: 4 against 5. Comparing pointers shows that the links lead to the loaded bars and not
    // to copies.
    auto* scroller = Nth<TScroller>(back.get(), 3);
    EXPECT_EQ(scroller->VScrollBar, Nth<TScrollBar>(back.get(), 4));
    EXPECT_EQ(scroller->HScrollBar, Nth<TScrollBar>(back.get(), 5));
    EXPECT_EQ(scroller->HScrollBar->Value, 3);
    auto* check = Nth<TCheckBoxes>(back.get(), 8);
    EXPECT_EQ(check->Value, 1u);
    EXPECT_FALSE(check->ButtonState(1));
    EXPECT_EQ(check->Strings->Str(1), "~F~ade");
    EXPECT_EQ(Nth<TRadioButtons>(back.get(), 9)->Value, 2u);
    auto* listLabel = Nth<TLabel>(back.get(), 10);
    auto* box = Nth<TListBox>(back.get(), 11);
    EXPECT_EQ(listLabel->Link, box);
    EXPECT_EQ(box->VScrollBar, Nth<TScrollBar>(back.get(), 12));
    ASSERT_NE(box->List(), nullptr);
    // The loaded box has a list of its own, read from the stream, not the one the test holds.
    EXPECT_NE(box->List(), list.get());
    EXPECT_EQ(box->GetText(4, 10), "Echo");
    // Counted from 0, item 3 is "Delta".
    EXPECT_EQ(box->Focused, 3);
    auto* history = Nth<THistory>(back.get(), 13);
    auto* line = Nth<TInputLine>(back.get(), 15);
    EXPECT_EQ(history->Link, line);
    EXPECT_EQ(history->HistoryId, 7);
    EXPECT_EQ(Nth<TLabel>(back.get(), 14)->Link, line);
    EXPECT_EQ(back->Current, line);
    EXPECT_EQ(line->Data, "42");
    // The validator works as it did: the range holds.
    auto* range = dynamic_cast<TRangeValidator*>(line->Validator.get());
    ASSERT_NE(range, nullptr);
    EXPECT_TRUE(range->IsValid("99"));
    EXPECT_FALSE(range->IsValid("100"));
    // Shown, it draws as the original does.
    Desktop->Insert(back.get());
    // The rows of the loaded dialog are kept before the original takes its place at the same spot,
    // so the two pictures can be compared line by line.
    std::vector<std::string> rows;
    for (int y = 0; y < 25; ++y) rows.push_back(H.Row(y));
    // Delete takes the dialog off the desktop without freeing it; its unique_ptr still owns it.
    // Left inserted, it would have two owners.
    Desktop->Delete(back.get());
    Desktop->Insert(d.get());
    for (int y = 0; y < 25; ++y) EXPECT_EQ(H.Row(y), rows[static_cast<size_t>(y)]) << y;
    Desktop->Delete(d.get());
    // A button loaded while its command is enabled is not greyed.
    TView::EnableCommand(cmDisabledHere);
    // These are the very bytes that gave a greyed button before. Whether it is greyed depends on
    // the commands enabled at the time of loading.
    auto enabled = LoadedAs<TDialog>(bytes);
    ASSERT_NE(enabled, nullptr);
    EXPECT_FALSE(Nth<TButton>(enabled.get(), 0)->GetState(sfDisabled));
}

TEST_F(ViewStreams, AHandLaidDialogLoadsAndStoresToTheSameBytes) {
    // TDialog (10): the view part, four subviews topmost first, the current
    // one, then the window part.
    TBytes b;
    b.W(10).View(TRect(10, 4, 50, 14), {0, 0}, 0, 0x20, 0x0009, 0x1043, 0xFFFF).W(4);
    // 1: TButton (12) "O~K~", cmOK, bfDefault, the default.
    b.W(12).View(TRect(15, 7, 25, 9), {0, 0}, 0, 0x20, 0x0001, 0x0035, 0x0311).S("O~K~").W(10).B(1).B(1);
    // 2: TLabel (18) linked forwards to subview 3.
    b.W(18).View(TRect(2, 2, 10, 3), {0, 0}, 0, 0x20, 0x0001, 0x0030, 0x0311).S("~N~ame").W(3);
    // 3: TInputLine (11) of 10 characters, "abc" all selected as the current
    // line has it, with a range validator (82) of 1 to 99: Options, the
    // 32-byte set of + and the digits, Min, Max.
    b.W(11).View(TRect(10, 2, 30, 3), {4, 0}, 0, 0x20, 0x0003, 0x1005, 0x0111);
    // The first word is the greatest length, 10. The last, 3, puts the end of the selection behind
    // "abc".
    b.W(10).W(3).W(0).W(0).W(3).S("abc");
    b.W(82).W(0);
    // Character n is bit n mod 8 of byte n / 8. '+' is 43, so bit 3 of byte 5, or 08h. '0' to '7'
    // are 48 to 55 and fill byte 6; '8' and '9' are 56 and 57, bits 0 and 1 of byte 7, or 03h.
    for (int i = 0; i < 32; ++i) b.B(i == 5 ? 0x08 : i == 6 ? 0xFF : i == 7 ? 0x03 : 0);
    b.L(1).L(99);
    // 4: TFrame (2).
    b.W(2).View(TRect(0, 0, 40, 10), {0, 0}, 0x0C, 0x20, 0x0001, 0x0000, 0x0311);
    // The current subview; Flags wfMove | wfClose, ZoomRect, Number, the gray
    // palette, the frame as subview 4, the title.
    b.W(3).B(0x05).W(10).W(4).W(50).W(14).W(0).W(2).W(4).S("Station");

    auto d = LoadedAs<TDialog>(b.Data);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetBounds(), TRect(10, 4, 50, 14));
    EXPECT_EQ(d->Title, "Station");
    EXPECT_EQ(d->Flags, wfMove | wfClose);
    EXPECT_EQ(d->Frame, d->Last());
    auto* button = Nth<TButton>(d.get(), 0);
    EXPECT_EQ(button->Title, "O~K~");
    EXPECT_EQ(button->Command, cmOK);
    // Subview 3 of the stream is index 2 here. The label before it names it by number, so the link
    // can be set only once the later subview has been read.
    auto* line = Nth<TInputLine>(d.get(), 2);
    EXPECT_EQ(Nth<TLabel>(d.get(), 1)->Link, line);
    EXPECT_EQ(d->Current, line);
    EXPECT_EQ(line->Data, "abc");
    EXPECT_EQ(line->MaxLen, 10);
    auto* range = dynamic_cast<TRangeValidator*>(line->Validator.get());
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->Min, 1);
    EXPECT_EQ(range->Max, 99);
    // Storing must give back each byte laid out by hand, so the writer is held to the fixed format
    // as well as the reader.
    EXPECT_EQ(Stored(d.get()), b.Data);
    // Our own range validator of 1 to 99 is stored as laid out here.
    TRangeValidator ours(1, 99);
    // The search takes the first 52 00 in the data, so nothing laid out before the validator may
    // contain that pair. From there the length is type number, Options, character set and the two
    // limits: 44 bytes.
    EXPECT_EQ(Stored(&ours), b.Data.substr(b.Data.find(std::string("\x52\x00", 2)), 2 + 2 + 32 + 8));
}

TEST_F(ViewStreams, FirstVersionViewsBecomeCurrentOnes) {
    // A version-1.0 dialog (no version bit) with radio buttons whose Value is
    // a Word and that have no enable mask, and an input line without a
    // validator; no frame.
    TBytes b;
    // The options are 0043h where the current dialog above has 1043h. The missing bit 1000h tells
    // the loader that the older layout follows.
    b.W(10).View(TRect(0, 0, 30, 8), {0, 0}, 0, 0x20, 0x0009, 0x0043, 0xFFFF).W(2);
    // Value and cursor are a word each here. The current layout has four bytes for Value, then the
    // cursor word, then four bytes of enable mask.
    b.W(14).View(TRect(2, 2, 20, 5), {2, 0}, 0, 0x20, 0x0001, 0x0037, 0x0111).W(2).W(2);
    b.W(3).W(3).W(10).S("A").S("B").S("C").B(0);
    b.W(11).View(TRect(2, 6, 20, 7), {1, 0}, 0, 0x20, 0x0003, 0x0005, 0x0111);
    b.W(5).W(0).W(0).W(0).W(2).S("hi");
    b.W(0).B(0x05).W(0).W(0).W(30).W(8).W(0).W(0).W(0).S("Old");
    auto d = LoadedAs<TDialog>(b.Data);
    ASSERT_NE(d, nullptr);
    // The palette word was laid out as 0; the older dialog becomes a gray one on loading.
    EXPECT_EQ(d->Palette, dpGrayDialog);
    EXPECT_EQ(d->Options & ofVersion, ofVersion20);
    auto* radio = Nth<TRadioButtons>(d.get(), 0);
    EXPECT_EQ(radio->Value, 2u);
    // With no mask in the data, all bits are set, so that no item comes up disabled.
    EXPECT_EQ(radio->EnableMask, 0xFFFFFFFFu);
    EXPECT_EQ(radio->Strings->Str(2), "C");
    auto* line = Nth<TInputLine>(d.get(), 1);
    EXPECT_EQ(line->Data, "hi");
    // The line's options lack the version bit too, so no validator is looked for and the next
    // bytes are left for the window part.
    EXPECT_EQ(line->Validator, nullptr);
    // Stored again, it is a current one and loads as such.
    auto again = LoadedAs<TDialog>(Stored(d.get()));
    // Had storing kept the older options with the newer layout, the second load would read the
    // fields at the wrong places.
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Nth<TRadioButtons>(again.get(), 0)->Value, 2u);
}

TEST_F(ViewStreams, EditorTypesLoadAsInertViewsOfTheirSize) {
    // A TEditWindow (74) holding a TMemo (71) with an indicator (73) and a
    // TFileEditor (72): the window part, then the editor as subview 2.
    TBytes b;
    b.W(74).View(TRect(0, 0, 40, 12), {0, 0}, 0x1F, 0x20, 0x0009, 0x0043, 0xFFFF).W(4);
    b.W(73).View(TRect(2, 11, 14, 12), {0, 0}, 0, 0x20, 0x0001, 0x0000, 0x0000);
    // The third word after the view part is the indicator, subview 1. The buffer size of 100 comes
    // next.
    b.W(71).View(TRect(1, 1, 20, 6), {0, 0}, 0, 0x20, 0x0003, 0x0001, 0x0111).W(0).W(0).W(1).W(100).B(1);
    // The memo's text has a length word in front, not the length byte that S writes, so its
    // characters are appended directly.
    b.W(5).Data += "hello";
    b.W(72).View(TRect(1, 6, 39, 11), {0, 0}, 0, 0x20, 0x0003, 0x0001, 0x0111).W(0).W(0).W(1).W(0).B(0);
    b.S("C:\\NOTES.TXT").W(1).W(2).W(3);
    b.W(2).View(TRect(0, 0, 40, 12), {0, 0}, 0x0C, 0x20, 0x0001, 0x0000, 0x0311);
    b.W(2).B(0x0F).W(0).W(0).W(40).W(12).W(1).W(0).W(4).S("NOTES.TXT").W(2);
    auto w = LoadedAs<TInertEditWindow>(b.Data);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Stored(w.get()), b.Data);
    auto* indicator = Nth<TInertIndicator>(w.get(), 0);
    auto* memo = Nth<TInertMemo>(w.get(), 1);
    EXPECT_EQ(w->Editor, memo);
    EXPECT_EQ(memo->Indicator, indicator);
    EXPECT_EQ(memo->Size, (TPoint{19, 5}));
    // The memo's text is its data, kept though neither shown nor edited.
    ASSERT_EQ(memo->DataSize(), 102u);
    // Filled with EEh so that the 0 found at rec[7], just behind "hello", must have been written
    // by GetData.
    std::vector<uint8_t> rec(102, 0xEE);
    memo->GetData(rec.data());
    EXPECT_EQ(rec[0], 5);
    EXPECT_EQ(rec[1], 0);
    EXPECT_EQ(std::string(rec.begin() + 2, rec.begin() + 7), "hello");
    EXPECT_EQ(rec[7], 0);
    EXPECT_EQ(Nth<TInertFileEditor>(w.get(), 2)->FileName, "C:\\NOTES.TXT");
    // On screen: blanks where the memo is; keys and clicks do nothing.
    Desktop->Insert(w.get());
    w->Select();
    memo->Select();
    H.Device.PushText("typed");
    // The click falls inside the memo, which has also been selected, so both keys and mouse have
    // their chance to change it.
    H.Device.PushClick(5, 3);
    H.Pump();
    EXPECT_EQ(memo->Text, "hello");
    // The memo begins at row 1 of the window and has five rows. The menu bar pushes the desktop
    // down by one, which gives screen rows 2 to 6.
    for (int y = 2; y < 7; ++y) EXPECT_EQ(H.Row(y).substr(3, 19), std::string(19, ' ')) << y;
    // Takes the window off the desktop before its unique_ptr frees it.
    Desktop->Delete(w.get());
}

TEST_F(ViewStreams, DamagedStreamsAreRefusedWithoutHarm) {
    auto list = Texts({"Alpha", "Bravo", "Charlie"});
    // The dialog lives only until the end of this statement; the tests below need just its bytes.
    std::string good = Stored(EveryControl(list.get()).get());
    // Cut anywhere, the dialog is refused.
    for (size_t n = 0; n < good.size(); ++n) {
        int16_t status = stOk;
        // The lengths run from 0 to one byte short of the whole, so an empty stream is refused as
        // well.
        EXPECT_EQ(Loaded(good.substr(0, n), &status), nullptr) << n;
        EXPECT_NE(status, stOk) << n;
    }
    // Any one byte turned over gives a dialog or a refusal, never a crash.
    for (size_t i = 0; i < good.size(); ++i) {
        std::string bad = good;
        bad[i] = static_cast<char>(bad[i] ^ 0xFF);
        // The result is dropped on purpose, since some turned bytes still give a valid dialog.
        // Loaded itself checks that a refusal hands out nothing, and an accepted object is freed
        // at once.
        Loaded(bad);
    }
    // Lies the loader sees through.
    struct Case {
        const char* name;
        // Writes the bytes of the case into an empty TBytes.
        std::function<void(TBytes&)> lay;
    };
    // The start of a group with the given count. The case itself must add the subviews and, after
    // them, the word for the current one.
    const auto group = [](TBytes& b, int count) {
        b.W(6).View(TRect(0, 0, 10, 5), {0, 0}, 0, 0, 1, 0, 0xFFFF).W(count);
    };
    // A label whose last word is the position of its peer, counted from 1.
    const auto label = [](TBytes& b, int link) {
        b.W(18).View(TRect(0, 0, 5, 1), {0, 0}, 0, 0, 1, 0x30, 0x311).S("x").W(link);
    };
    const Case cases[] = {
        {"a peer index beyond the subviews", [&](TBytes& b) { group(b, 1), label(b, 2), b.W(0); }},
        {"a peer of the wrong class: a plain view as a scroller's bar",
         [&](TBytes& b) {
             group(b, 2);
             // The first word after the view part names subview 2 as a bar. That subview has type
             // 1, a plain view, which the loader learns only when it gets there.
             b.W(4).View(TRect(0, 0, 5, 5), {0, 0}, 0, 0, 1, 1, 0x311).W(2).W(0).W(0).W(0).W(0).W(0);
             b.W(1).View(TRect(0, 0, 1, 1), {0, 0}, 0, 0, 1, 0, 0).W(0);
         }},
        {"a peer reference outside any group", [&](TBytes& b) { label(b, 1); }},
        {"a current subview beyond the subviews", [&](TBytes& b) { group(b, 0), b.W(1); }},
        {"more subviews than the data holds", [&](TBytes& b) { group(b, 60000), b.W(0); }},
        {"an unknown type", [&](TBytes& b) { group(b, 1), b.W(999), b.W(0); }},
        {"a negative size",
         [&](TBytes& b) {
             // The width goes out as FB FF, which is -5 when read as a signed word.
             b.W(1).View(TRect(0, 0, -5, 1), {0, 0}, 0, 0, 1, 0, 0);
         }},
        {"an absurd size",
         [&](TBytes& b) {
             // Each side fits a signed word, but together they make 900 million cells.
             b.W(1).View(TRect(0, 0, 30000, 30000), {0, 0}, 0, 0, 1, 0, 0);
         }},
        {"an input line text longer than its length",
         [&](TBytes& b) {
             // The greatest length is 2 and the text has 4 characters.
             b.W(11).View(TRect(0, 0, 5, 1), {0, 0}, 0, 0, 1, 0x1005, 0x111).W(2).W(0).W(0).W(0).W(0).S("long");
             b.W(0);
         }},
        {"a list box whose list is no collection",
         [&](TBytes& b) {
             // The list box is followed by an object of type 17, a static text, at the place of
             // its list.
             b.W(16).View(TRect(0, 0, 5, 3), {0, 0}, 0, 0, 1, 0x1, 0x311).W(0).W(0).W(1).W(0).W(0).W(0);
             b.W(17).View(TRect(0, 0, 1, 1), {0, 0}, 0, 0, 1, 0, 0).S("t");
         }},
        {"list columns wider than the list",
         [&](TBytes& b) {
             b.W(5).View(TRect(0, 0, 5, 3), {0, 0}, 0, 0, 1, 1, 0x311).W(0).W(0).W(500).W(0).W(0).W(0);
         }},
        {"a cluster cursor beyond its items",
         [&](TBytes& b) {
             // The cursor is on item 5, while the item count that follows is 1.
             b.W(14).View(TRect(0, 0, 9, 2), {0, 0}, 0, 0, 1, 0x1037, 0x111).L(0).W(5).L(-1);
             b.W(1).W(1).W(1).S("a").B(0);
         }},
        {"a cluster item count beyond the data",
         [&](TBytes& b) {
             // The data ends after the claim of 9000 items, so the count has to be checked against
             // what is left.
             b.W(14).View(TRect(0, 0, 9, 2), {0, 0}, 0, 0, 1, 0x1037, 0x111).L(0).W(0).L(-1).W(9000).W(9000).W(1);
         }},
        {"a memo text longer than its buffer",
         [&](TBytes& b) {
             // The buffer size is 2, the text length 3.
             b.W(71).View(TRect(0, 0, 9, 2), {0, 0}, 0, 0, 1, 1, 0x111).W(0).W(0).W(0).W(2).B(0).W(3);
             b.Data += "abc";
         }},
    };
    for (const auto& c : cases) {
        TBytes b;
        c.lay(b);
        int16_t status = stOk;
        EXPECT_EQ(Loaded(b.Data, &status), nullptr) << c.name;
        // Stricter than the tests above, which accept any status but stOk: these must be refused
        // with stGetError.
        EXPECT_EQ(status, stGetError) << c.name;
    }
}

TEST_F(ViewStreams, GroupsNestedBeyondReasonAreRefusedWithoutExhaustingTheStack) {
    // Builds groups inside one another around a plain view. A group's current-subview word stands
    // behind its subviews, so these words follow in a second loop once the innermost view is
    // written.
    const auto nested = [](int depth) {
        TBytes b;
        for (int i = 0; i < depth; ++i) b.W(6).View(TRect(0, 0, 10, 5), {0, 0}, 0, 0, 1, 0, 0xFFFF).W(1);
        b.W(1).View(TRect(0, 0, 1, 1), {0, 0}, 0, 0, 1, 0, 0);
        for (int i = 0; i < depth; ++i) b.W(1);
        return b.Data;
    };
    auto fine = Loaded(nested(20));
    ASSERT_NE(fine, nullptr);
    // Moderate nesting must load in full: the same bytes come out again.
    EXPECT_EQ(Stored(fine.get()), nested(20));
    int16_t status = stOk;
    // The data is complete and laid out just as for 20 levels, so depth is the one reason to
    // refuse it. The loader has to stop by itself, before its recursion uses up the stack.
    EXPECT_EQ(Loaded(nested(100000), &status), nullptr);
    EXPECT_EQ(status, stGetError);
}
