#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/keys.h"
#include "help/help_file.h"
#include "help/help_viewer.h"
#include "help/help_window.h"
#include "streams/memory_stream.h"
#include "support/app_harness.h"
#include "views/desktop.h"
#include "views/program.h"
#include "views/scroll_bar.h"
#include "views/standard_palettes.h"

namespace {

class TTestApp : public TApplication {
public:
    explicit TTestApp(TScreenDevice& device) : TApplication(device) { InitViews(); }
};

using THarness = TAppHarness<TTestApp>;

constexpr uint16_t hcIndex = 100;
constexpr uint16_t hcLogbook = 200;
constexpr uint16_t hcLong = 300;

// One paragraph in help source markup: "{text:context}" is a cross-reference.
struct TSourceParagraph {
    std::string Markup;
    bool Wrap;
};

THelpTopic MakeTopic(const std::vector<TSourceParagraph>& paragraphs) {
    THelpTopic topic;
    size_t joined = 0;
    for (const auto& p : paragraphs) {
        std::string text;
        for (size_t i = 0; i < p.Markup.size(); ++i) {
            if (p.Markup[i] != '{') {
                text += p.Markup[i];
                continue;
            }
            size_t colon = p.Markup.find(':', i);
            size_t close = p.Markup.find('}', colon);
            std::string word = p.Markup.substr(i + 1, colon - i - 1);
            uint16_t context = static_cast<uint16_t>(std::stoi(p.Markup.substr(colon + 1, close - colon - 1)));
            topic.CrossRefs.push_back(
                {context, static_cast<int16_t>(joined + text.size() + 1), static_cast<uint8_t>(word.size())});
            text += word;
            i = close;
        }
        joined += text.size();
        topic.Paragraphs.push_back({text, p.Wrap});
    }
    return topic;
}

// Line n of the long topic, "Line 01" to "Line 40"; line 1 holds a reference
// back to the index, line 36 one to the logbook, line 39 is 110 columns wide
// and ends in a reference to the long topic itself.
std::string LongLine(int n) {
    std::string line = std::string("Line ") + (n < 10 ? "0" : "") + std::to_string(n);
    if (n == 1) line += " {Index:100}";
    if (n == 36) line += " {Far away:200}";
    if (n == 39) line += " " + std::string(92, '-') + " {Right end:300}";
    return line + "\r";
}

// A help file in memory with three topics: the index (wrapping text with
// two references), the logbook (one reference back) and a long topic.
THelpFile* BuildHelpFile() {
    RegisterHelpFile();
    THelpFile out(std::make_unique<TMemoryStream>(), THelpFileMode::Create);
    out.RecordPositionOfTopic(hcIndex);
    out.PutTopic(MakeTopic({
        {"Korvantis keeps a logbook, a list of stations and a list of QSL cards. See {Logbook:200} for the "
         "keys of the record files and {Far topic:300} for a long text. The last words wrap here.\r",
         true},
        {"\r", false},
        {" A line that does not wrap.\r", false},
    }));
    out.RecordPositionOfTopic(hcLogbook);
    out.PutTopic(MakeTopic({{"The logbook topic. Back to the {Index:100}.\r", true}}));
    std::string longText;
    for (int n = 1; n <= 40; ++n) longText += LongLine(n);
    out.RecordPositionOfTopic(hcLong);
    out.PutTopic(MakeTopic({{longText, false}}));
    out.Finish();
    EXPECT_EQ(out.Stream().Status, stOk);
    return new THelpFile(std::make_unique<TMemoryStream>(static_cast<TMemoryStream&>(out.Stream()).Bytes()));
}

// The application's colours of the viewer: its palette entries 1-3 map to
// entries 6-8 of the blue window palette, which are application entries
// 13-15.
uint8_t AppColor(int entry) { return StandardAppPalette(apColor)[static_cast<size_t>(entry - 1)]; }
const uint8_t kNormal = AppColor(13);
const uint8_t kKeyword = AppColor(14);
const uint8_t kSelected = AppColor(15);

// The viewer sits at screen column 2, row 2 when the window is at (0, 1).
constexpr int kLeft = 2;
constexpr int kTop = 2;
constexpr int kWidth = 76;
constexpr int kHeight = 20;

class HelpViewerTest : public ::testing::Test {
protected:
    // Opens the help window on context the way the program does, but
    // without a modal loop, so the test can pump events.
    THelpWindow* Open(uint16_t context) {
        window = new THelpWindow(BuildHelpFile(), context);
        Application->Insert(window);
        return window;
    }
    THelpViewer& Viewer() { return *window->Viewer; }

    // The characters of n cells of row y from column x.
    std::string Text(int x, int y, int n) {
        h.App->Paint();
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>(h.Device.Screen().At(x + i, y).Char);
        return s;
    }
    // The viewer's line y (0 = its top row) as shown, trailing blanks cut.
    std::string Line(int y, int width = kWidth) {
        std::string s = Text(kLeft, kTop + y, width);
        return s.substr(0, s.find_last_not_of(' ') + 1);
    }
    // One letter per cell of n cells of row y from column x: n normal text,
    // k keyword, s selected keyword, ? anything else.
    std::string Colors(int x, int y, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) {
            uint8_t a = h.Attr(x + i, y);
            s += a == kNormal ? 'n' : a == kKeyword ? 'k' : a == kSelected ? 's' : '?';
        }
        return s;
    }
    void Keys(std::initializer_list<uint16_t> keys) {
        for (uint16_t k : keys) h.Device.PushKey(k);
        h.Pump();
    }

    THarness h;
    THelpWindow* window = nullptr;
};

TEST_F(HelpViewerTest, WindowIsCentredWithTitleViewerAndScrollBars) {
    Open(hcIndex);
    EXPECT_EQ(window->GetBounds(), TRect(0, 1, 80, 23));
    EXPECT_EQ(window->Number, wnNoNumber);
    EXPECT_EQ(window->Palette, wpBlueWindow);
    EXPECT_EQ(Viewer().GetBounds(), TRect(2, 1, 78, 21));
    ASSERT_NE(Viewer().HScrollBar, nullptr);
    ASSERT_NE(Viewer().VScrollBar, nullptr);
    EXPECT_EQ(Viewer().HScrollBar->GetBounds(), TRect(2, 21, 78, 22));
    EXPECT_EQ(Viewer().VScrollBar->GetBounds(), TRect(79, 1, 80, 21));
    EXPECT_EQ(window->Current, &Viewer());
    const std::string top = h.Row(1);
    EXPECT_NE(top.find("═ Hilfe-System ═"), std::string::npos) << top;
    EXPECT_EQ(top.substr(0, 3), "╔");
    // The window covers the desktop between menu bar and status line.
    EXPECT_EQ(h.Row(22).substr(0, 3), "╚");
}

TEST_F(HelpViewerTest, TextWrapsAtTheWidthInTheViewersColors) {
    Open(hcIndex);
    const std::vector<std::string> lines = {
        "Korvantis keeps a logbook, a list of stations and a list of QSL cards. See",
        "Logbook for the keys of the record files and Far topic for a long text. The",
        "last words wrap here.",
        "",
        " A line that does not wrap.",
        "",
    };
    for (size_t y = 0; y < lines.size(); ++y) EXPECT_EQ(Line(static_cast<int>(y)), lines[y]) << "line " << y;
    // The first keyword is selected, the second shown as a keyword, the rest
    // of the viewer (to its last column) in the normal colour.
    EXPECT_EQ(Colors(kLeft, kTop + 1, kWidth), "sssssss" + std::string(38, 'n') + "kkkkkkkkk" + std::string(22, 'n'));
    EXPECT_EQ(Colors(kLeft, kTop, kWidth), std::string(kWidth, 'n'));
    EXPECT_EQ(Colors(kLeft, kTop + kHeight - 1, kWidth), std::string(kWidth, 'n'));
    // Nothing spills over the frame.
    EXPECT_EQ(Text(kLeft - 1, kTop, 1), " ");
    EXPECT_EQ(Text(kLeft + kWidth, kTop, 1), " ");
}

TEST_F(HelpViewerTest, ANarrowerWindowWrapsAgain) {
    Open(hcIndex);
    window->Locate(TRect(0, 1, 40, 23));
    h.Pump();
    ASSERT_EQ(Viewer().Size, (TPoint{36, 20}));
    const std::vector<std::string> lines = {
        "Korvantis keeps a logbook, a list of", "stations and a list of QSL cards.",
        "See Logbook for the keys of the",      "record files and Far topic for a",
        "long text. The last words wrap here.",
    };
    for (size_t y = 0; y < lines.size(); ++y) EXPECT_EQ(Line(static_cast<int>(y), 36), lines[y]);
    EXPECT_EQ(Colors(kLeft, kTop + 2, 16), "nnnnsssssssnnnnn");
    EXPECT_EQ(Colors(kLeft + 17, kTop + 3, 11), "kkkkkkkkknn");
    // Growing back lays the topic out for the full width again.
    window->Locate(TRect(0, 1, 80, 23));
    h.Pump();
    EXPECT_EQ(Line(1).substr(0, 7), "Logbook");
}

TEST_F(HelpViewerTest, TabAndShiftTabCycleThroughTheReferences) {
    struct Case {
        std::vector<uint16_t> keys;
        int selected;
    };
    const Case cases[] = {
        {{}, 0},
        {{kbTab}, 1},
        {{kbTab, kbTab}, 0},
        {{kbShiftTab}, 1},
        {{kbShiftTab, kbShiftTab}, 0},
        {{kbTab, kbShiftTab}, 0},
    };
    for (const auto& c : cases) {
        Open(hcIndex);
        for (uint16_t k : c.keys) h.Device.PushKey(k);
        h.Pump();
        EXPECT_EQ(Viewer().Selected, c.selected);
        const std::string colours = Colors(kLeft, kTop + 1, 54);
        EXPECT_EQ(colours.substr(0, 7), std::string(7, c.selected == 0 ? 's' : 'k'));
        EXPECT_EQ(colours.substr(45, 9), std::string(9, c.selected == 1 ? 's' : 'k'));
        // Tab stays with the viewer: the window's focus does not move.
        EXPECT_EQ(window->Current, &Viewer());
        Application->Delete(window);
        delete window;
    }
    window = nullptr;
}

TEST_F(HelpViewerTest, TabScrollsAFarReferenceIntoViewAndBack) {
    Open(hcLong);
    EXPECT_EQ(Line(0), "Line 01 Index");
    Keys({kbTab});
    // Line 36 becomes the bottom row of the 20 rows.
    EXPECT_EQ(Viewer().Delta, (TPoint{0, 16}));
    EXPECT_EQ(Line(kHeight - 1), "Line 36 Far away");
    EXPECT_EQ(Colors(kLeft + 8, kTop + kHeight - 1, 9), "ssssssssn");
    // Line 39 ends in a keyword at columns 101-109: it shows at the right
    // edge of the bottom row.
    Keys({kbTab});
    EXPECT_EQ(Viewer().Delta, (TPoint{34, 19}));
    EXPECT_EQ(Colors(kLeft + kWidth - 11, kTop + kHeight - 1, 11), "nnsssssssss");
    EXPECT_EQ(Text(kLeft + kWidth - 9, kTop + kHeight - 1, 9), "Right end");
    Keys({kbTab});
    EXPECT_EQ(Viewer().Delta, (TPoint{0, 0}));
    EXPECT_EQ(Colors(kLeft + 8, kTop, 6), "sssssn");
    Keys({kbShiftTab});
    EXPECT_EQ(Viewer().Delta, (TPoint{34, 19}));
    // Back to a keyword near the start of its line: the lines show from
    // their start again, and line 36 is already in view.
    Keys({kbShiftTab});
    EXPECT_EQ(Viewer().Delta, (TPoint{0, 19}));
    EXPECT_EQ(Colors(kLeft + 7, kTop + 16, 10), "nssssssssn");
    EXPECT_EQ(Colors(kLeft, kTop + kHeight - 1, kWidth), std::string(kWidth, 'n'));
}

TEST_F(HelpViewerTest, ScrollBarKeysScrollALongTopic) {
    struct Case {
        std::vector<uint16_t> keys;
        TPoint delta;
    };
    // 40 lines in 20 rows, the widest line 110 columns in 76.
    const Case cases[] = {
        {{kbDown}, {0, 1}},
        {{kbDown, kbDown, kbUp}, {0, 1}},
        {{kbUp}, {0, 0}},
        {{kbPgDn}, {0, 19}},
        {{kbPgDn, kbPgDn}, {0, 20}},
        {{kbPgDn, kbPgUp}, {0, 0}},
        {{kbCtrlPgDn}, {0, 20}},
        {{kbCtrlPgDn, kbCtrlPgUp}, {0, 0}},
        {{kbRight}, {1, 0}},
        {{kbEnd}, {34, 0}},
        {{kbEnd, kbHome}, {0, 0}},
        {{kbLeft}, {0, 0}},
        {{kbCtrlPgDn, kbEnd}, {34, 20}},
        {{kbCtrlPgDn, kbRight, kbRight}, {2, 20}},
    };
    for (const auto& c : cases) {
        Open(hcLong);
        for (uint16_t k : c.keys) h.Device.PushKey(k);
        h.Pump();
        EXPECT_EQ(Viewer().Delta, c.delta) << "after " << c.keys.size() << " keys, first " << c.keys[0];
        EXPECT_EQ(Viewer().VScrollBar->Value, c.delta.Y);
        EXPECT_EQ(Viewer().HScrollBar->Value, c.delta.X);
        // Every row shows its line from the column the scrolling reached.
        for (int y = 0; y < kHeight; ++y) {
            std::string line = MakeTopic({{LongLine(c.delta.Y + y + 1), false}}).Paragraphs[0].Text;
            line.pop_back();
            line = line.substr(std::min(line.size(), static_cast<size_t>(c.delta.X)), kWidth);
            EXPECT_EQ(Line(y), line) << "row " << y;
        }
        // The selected keyword "Index" (columns 8-12 of line 1) moves with
        // the text.
        if (c.delta.Y == 0) {
            std::string colours(kWidth, 'n');
            for (int x = 8; x < 13; ++x)
                if (x - c.delta.X >= 0) colours[static_cast<size_t>(x - c.delta.X)] = 's';
            EXPECT_EQ(Colors(kLeft, kTop, kWidth), colours);
        }
        Application->Delete(window);
        delete window;
    }
    window = nullptr;
}

TEST_F(HelpViewerTest, EnterFollowsTheSelectedReference) {
    Open(hcLong);
    Keys({kbDown, kbDown, kbTab, kbEnter});
    EXPECT_EQ(Line(0), "The logbook topic. Back to the Index.");
    EXPECT_EQ(Viewer().Delta, (TPoint{0, 0}));
    EXPECT_EQ(Viewer().Selected, 0);
    EXPECT_EQ(Colors(kLeft + 31, kTop, 6), "sssssn");
    EXPECT_EQ(Viewer().VScrollBar->Max, 0);
    Keys({kbEnter});
    EXPECT_EQ(Line(0).substr(0, 9), "Korvantis");
    Keys({kbTab, kbEnter});
    EXPECT_EQ(Line(0), "Line 01 Index");
    // Following a reference starts the new topic at its top, with its first
    // reference selected, even when it is the topic shown.
    Keys({kbShiftTab});
    ASSERT_EQ(Viewer().Delta, (TPoint{34, 19}));
    Keys({kbEnter});
    EXPECT_EQ(Viewer().Delta, (TPoint{0, 0}));
    EXPECT_EQ(Viewer().Selected, 0);
    EXPECT_EQ(Line(0), "Line 01 Index");
    EXPECT_EQ(Colors(kLeft + 8, kTop, 5), "sssss");
}

TEST_F(HelpViewerTest, AClickSelectsAndADoubleClickFollows) {
    Open(hcIndex);
    // "Far topic" on the second line, columns 45-53.
    h.Device.PushClick(kLeft + 50, kTop + 1);
    h.Pump();
    EXPECT_EQ(Viewer().Selected, 1);
    EXPECT_EQ(Colors(kLeft + 45, kTop + 1, 9), "sssssssss");
    EXPECT_EQ(Colors(kLeft, kTop + 1, 7), "kkkkkkk");
    // A click beside a keyword changes nothing.
    h.Device.PushAdvance(1000);
    h.Device.PushClick(kLeft + 40, kTop + 1);
    h.Pump();
    EXPECT_EQ(Viewer().Selected, 1);
    EXPECT_EQ(Line(0).substr(0, 9), "Korvantis");
    h.Device.PushAdvance(1000);
    h.Device.PushClick(kLeft + 3, kTop + 1);
    h.Device.PushClick(kLeft + 3, kTop + 1);
    h.Pump();
    EXPECT_EQ(Line(0), "The logbook topic. Back to the Index.");
}

TEST_F(HelpViewerTest, ClicksFindKeywordsInAScrolledTopic) {
    Open(hcLong);
    // Scrolled to the end: line 36 ("Far away" at columns 8-15) on row 15.
    Keys({kbCtrlPgDn});
    h.Device.PushClick(kLeft + 10, kTop + 15);
    h.Pump();
    EXPECT_EQ(Viewer().Selected, 1);
    // Scrolled 34 columns: "Right end" of line 39 at columns 67-75 of row 18.
    Keys({kbEnd});
    h.Device.PushAdvance(1000);
    h.Device.PushClick(kLeft + 67, kTop + 18);
    h.Pump();
    EXPECT_EQ(Viewer().Selected, 2);
    EXPECT_EQ(Colors(kLeft + 66, kTop + 18, 10), "nsssssssss");
    h.Device.PushClick(kLeft + 67, kTop + 18);
    h.Pump();
    EXPECT_EQ(Viewer().Delta, (TPoint{0, 0}));
    EXPECT_EQ(Viewer().Selected, 0);
}

TEST_F(HelpViewerTest, AContextWithoutTopicShowsTheBuiltInText) {
    Open(4711);
    EXPECT_EQ(Line(0), "");
    EXPECT_EQ(Line(1), " No help available in this context.");
    EXPECT_EQ(Viewer().Selected, -1);
    // Tab, Enter and clicks have nothing to act on.
    h.Device.PushClick(kLeft + 5, kTop + 1);
    Keys({kbTab, kbShiftTab, kbEnter});
    EXPECT_EQ(Line(1), " No help available in this context.");
    EXPECT_EQ(Colors(kLeft, kTop + 1, kWidth), std::string(kWidth, 'n'));
}

TEST_F(HelpViewerTest, AMissingOrUnreadableHelpFileShowsTheBuiltInText) {
    RegisterHelpFile();
    for (THelpFile* file : {static_cast<THelpFile*>(nullptr),
                            new THelpFile(std::make_unique<TMemoryStream>(std::string("FBHF garbage")))}) {
        window = new THelpWindow(file, hcIndex);
        Application->Insert(window);
        EXPECT_EQ(Line(1), " No help available in this context.");
        Application->Delete(window);
        delete window;
    }
    window = nullptr;
}

TEST_F(HelpViewerTest, EscClosesAWindowThatIsNotModal) {
    Open(hcIndex);
    Keys({kbEsc});
    EXPECT_EQ(Application->IndexOf(window), -1);
    window = nullptr;
}

// The program runs the window modally on the application; Esc ends the run
// with cmCancel, and the window is drawn as above meanwhile.
TEST_F(HelpViewerTest, EscEndsTheModalRun) {
    auto* w = new THelpWindow(BuildHelpFile(), hcLogbook);
    bool seen = false;
    h.Device.PushKey(kbDown);
    h.Device.PushAction([&] {
        seen = true;
        EXPECT_EQ(w->GetBounds(), TRect(0, 1, 80, 23));
        EXPECT_NE(h.Row(1).find(" Hilfe-System "), std::string::npos);
        EXPECT_EQ(Text(kLeft, kTop, 37), "The logbook topic. Back to the Index.");
        EXPECT_EQ(Colors(kLeft + 29, kTop, 8), "nnsssssn");
    });
    h.Device.PushKey(kbEsc);
    EXPECT_EQ(Application->ExecView(w), cmCancel);
    EXPECT_TRUE(seen);
    EXPECT_EQ(w->Owner, nullptr);
    delete w;
}

}  // namespace
