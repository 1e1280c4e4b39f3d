/*
 * Drives the desk application through queued commands, keys and resizes, then compares the windows
 * it opens with exact screen text, bounds and colours. Reference tables open as ordinary windows,
 * so a test can pump the events and look at the desktop afterwards. A glossary box holds the event
 * loop until it is closed, so its checks are queued as actions ahead of the closing key, and one
 * pump runs the lot. On the 80 x 25 screen the desktop is 80 x 23 and begins at screen row 1, so
 * desktop row r is screen row r + 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/commands.h"
#include "app/desk_app.h"
#include "app/main_menu.h"
#include "core/codepage.h"
#include "core/keys.h"
#include "reference/glossary_dialog.h"
#include "reference/reference_views.h"
#include "reference/reference_window.h"
#include "reference/tables/bandplan.h"
#include "reference/tables/glossary_topics.h"
#include "reference/tables/reference_tables.h"
#include "reference/tables/spelling_alphabet.h"
#include "screen_text.h"
#include "support/app_harness.h"
#include "views/desktop.h"
#include "views/menu.h"
#include "views/window.h"

using THarness = TAppHarness<TDeskApp>;

namespace {

// Pumps at once, which suits windows that stay open by themselves. Where a glossary box is to be
// inspected, the tests put the event themselves and fill the script before they pump.
void Command(THarness& h, uint16_t command) {
    TEvent e = MakeMessageEvent(evCommand, command);
    h.App->PutEvent(e);
    h.Pump();
}

// Null when the current view is absent or is no TWindow. Desktop itself must exist, so call this
// while a harness is alive.
TWindow* FrontWindow() { return dynamic_cast<TWindow*>(Desktop->Current); }

}  // namespace

TEST(ReferenceWindows, BandplanFillsTheDesktopWithItsTable) {
    THarness h;
    h.Device.PushKey(kbAltB);
    h.Pump();
    TWindow* w = FrontWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetBounds(), TRect(0, 0, 80, 23));
    EXPECT_EQ(w->Title, "Shortwave bandplan");
    EXPECT_EQ(w->Number, 0);
    EXPECT_EQ(w->Flags, wfMove | wfGrow | wfClose | wfZoom);
    // The table's own interior paints it.
    auto isBandplanView = [](TView* v) { return dynamic_cast<TBandplanView*>(v) != nullptr; };
    // The window has other subviews too, so the table's view is picked out by its type and must
    // occur exactly once.
    EXPECT_EQ(std::count_if(w->SubViews().begin(), w->SubViews().end(), isBandplanView), 1);
    const TScreenBuffer& s = h.Device.Screen();
    // Interior row n is screen row n + 2; the text starts one column in.
    EXPECT_EQ(ScreenRect(s, 1, 2, 72, 1)[0],
              "               Usage    │               Band    │            Frequencies");
    EXPECT_EQ(ScreenRect(s, 1, 4, 72, 1)[0],
              "           Broadcast    │     120-meter-band    │     2.300 -  2.495 kHz");
    EXPECT_EQ(ScreenRect(s, 1, 22, 78, 1)[0],
              " ───────────────────────┴───────────────────────┴───────────────────────────  ");
    // A window 23 rows high has 21 rows inside its frame, and 80 columns leave 78. The expected
    // text is one blank, the table line, then blanks up to column 78.
    TTableLines lines = BandplanLines();
    for (int row = 0; row < 21; ++row) {
        std::string expected = " " + lines[static_cast<size_t>(row)];
        expected.resize(78, ' ');
        EXPECT_EQ(s.RowText(row + 2).substr(1, 78), expected) << row;
        // Blank cells count as well: the interior must have one colour, light grey on blue, from
        // edge to edge. ASSERT stops at the first wrong cell instead of reporting up to 78 x 21 of
        // them.
        for (int x = 1; x < 79; ++x) ASSERT_EQ(s.At(x, row + 2).Attr, 0x17) << x << "," << row;
    }
}

TEST(ReferenceWindows, EveryCommandOpensItsTitledWindow) {
    struct Case {
        uint16_t key;
        const char* title;
    };
    const Case cases[] = {
        {kbAltB, "Shortwave bandplan"}, {kbAltT, "DX-schedule: For best reception conditions"},
        {kbAltU, "Sunspots chart"},     {kbAltI, "SINPO-code"},
        {kbAltR, "RST-code"},           {kbAltL, "Spelling alphabet"},
        {kbAltH, "CW alphabet"},        {kbAltV, "QSO abbreviations for HAMs"},
        {kbAltQ, "Important Q-codes"},  {kbAltC, "Country prefixes"},
    };
    // One harness serves all the cases, so the windows pile up. The final count of 11 is the ten
    // windows opened here and one more subview of the desktop.
    THarness h;
    for (const auto& c : cases) {
        h.Device.PushKey(c.key);
        h.Pump();
        ASSERT_NE(FrontWindow(), nullptr);
        EXPECT_EQ(FrontWindow()->Title, c.title);
        // Screen row 1 is the top frame of a window at desktop row 0. The blanks around the title
        // are part of what the frame draws.
        EXPECT_NE(h.Row(1).find(std::string(" ") + c.title + " "), std::string::npos) << c.title;
    }
    // Any number may be open.
    EXPECT_EQ(Desktop->SubViews().size(), 11u);
}

TEST(ReferenceWindows, CommandsCallTheirOperationsWhateverTheirOrder) {
    // Replaces two of the opening operations by entries in a log. The commands are sent in the
    // order prefixes, qso, and the log must show the same order with no entry twice.
    class TRecordingApp : public TDeskApp {
    public:
        using TDeskApp::TDeskApp;
        std::string Called;
        void OpenCountryPrefixes() override { Called += "prefixes "; }
        void OpenQsoAbbreviations() override { Called += "qso "; }
    };
    // Command() takes a harness of TDeskApp, which is another type than this one, so the events
    // are put and pumped by hand.
    TAppHarness<TRecordingApp> h;
    TEvent e = MakeMessageEvent(evCommand, cmCountryPrefixes);
    h.App->PutEvent(e);
    h.Pump();
    e = MakeMessageEvent(evCommand, cmQsoAbbreviations);
    h.App->PutEvent(e);
    h.Pump();
    EXPECT_EQ(h.App->Called, "prefixes qso ");
}

TEST(ReferenceWindows, SpellingAlphabetStartsOnTheSecondRowWithAccentedCapitals) {
    THarness h;
    Command(h, cmSpellingAlphabet);
    const TScreenBuffer& s = h.Device.Screen();
    // The first interior row is blank and the table's top rule follows on screen row 3, which puts
    // the first letter's entry on row 4.
    EXPECT_EQ(s.RowText(2).substr(1, 78), std::string(78, ' '));
    EXPECT_EQ(ScreenRect(s, 2, 3, 5, 1)[0], "─────");
    std::string row = s.RowText(4);  // A Alfa ÁL-FA
    // RowText gives code page 850 bytes, where B5h is Á. The next line looks for the same word
    // after conversion to UTF-8.
    EXPECT_NE(row.find("\xB5L-FA"), std::string::npos);
    EXPECT_NE(Utf8FromCp850(row).find("ÁL-FA"), std::string::npos);
}

TEST(ReferenceWindows, ShrinkingCutsAndGrowingShowsBlankArea) {
    THarness h;
    Command(h, cmBandplan);
    TWindow* w = FrontWindow();
    // The frame takes two rows and two columns, leaving 28 x 6 cells: screen rows 2 to 7, with the
    // bottom frame on row 8.
    w->Locate(TRect(0, 0, 30, 8));
    const TScreenBuffer& s = h.Device.Screen();
    h.App->Paint();
    EXPECT_EQ(ScreenRect(s, 1, 2, 28, 1)[0], "               Usage    │   ");
    EXPECT_EQ(ScreenRect(s, 1, 6, 28, 1)[0], "            Amateurs    │   ");
    EXPECT_EQ(ScreenRect(s, 1, 7, 28, 1)[0], "           Broadcast    │   ");
    // The corner character takes three bytes in UTF-8, so substr(0, 3) cuts out exactly one cell.
    EXPECT_EQ(ScreenRect(s, 0, 8, 30, 1)[0].substr(0, 3), "╚");
    // Back to full size, then moved to the right: the table stays put inside.
    w->Locate(TRect(5, 0, 85, 23));
    h.App->Paint();
    EXPECT_EQ(ScreenRect(s, 6, 2, 24, 1)[0], "               Usage    ");
    // Zoomed on a larger screen, the rows below the table are blank.
    h.Device.PushResize(100, 40);
    h.Pump();
    // Made smaller than the desktop first, so that the full-desktop bounds checked below must come
    // from Zoom.
    w->Locate(TRect(0, 0, 40, 10));
    w->Zoom();
    h.App->Paint();
    EXPECT_EQ(w->GetBounds(), Desktop->GetExtent());
    // The 21 table rows end at screen row 22. The desktop is now 38 rows high, which puts the
    // bottom frame on row 38 and leaves rows 23 to 37 to be blank.
    for (int y = 2 + 21; y < 38; ++y) {
        EXPECT_EQ(s.RowText(y).substr(1, 98), std::string(98, ' ')) << y;
        EXPECT_EQ(s.At(50, y).Attr, 0x17);
    }
}

TEST(ReferenceWindows, TheSameTableTwiceGivesTwoWindowsTheNewerInFront) {
    THarness h;
    Command(h, cmRstCode);
    TWindow* older = FrontWindow();
    std::string olderRow = h.Row(5);
    Command(h, cmRstCode);
    TWindow* newer = FrontWindow();
    // A second command must create a new window and not bring the first to the front. With equal
    // bounds the newer one hides the older completely until Esc closes it.
    EXPECT_NE(older, newer);
    EXPECT_EQ(older->GetBounds(), newer->GetBounds());
    EXPECT_EQ(Desktop->First(), newer);
    h.Device.PushKey(kbEsc);
    h.Pump();
    EXPECT_EQ(FrontWindow(), older);
    EXPECT_EQ(h.Row(5), olderRow);
}

TEST(Glossary, DialogGeometryAndTheSixtyCharacterLine) {
    THarness h;
    TEvent e = MakeMessageEvent(evCommand, cmGlossaryIonosphere);
    h.App->PutEvent(e);
    // Runs inside the box's own event loop. After Pump returns the box is gone and there would be
    // nothing left to measure.
    h.Device.PushAction([&] {
        h.App->Paint();
        const TScreenBuffer& s = h.Device.Screen();
        // The 66 x 14 dialog is centred on the 80 x 23 desktop at (7, 4),
        // screen row 5.
        EXPECT_EQ(ScreenRect(s, 7, 5, 5, 1)[0], "╔═[■]");
        // The title with its blanks is 12 characters in a frame of 66: (66 - 12) / 2 = 27, and 7 +
        // 27 = 34.
        EXPECT_EQ(ScreenRect(s, 34, 5, 13, 1)[0], " Ionosphere ═");
        EXPECT_EQ(ScreenRect(s, 6, 5, 1, 1)[0], "░");
        EXPECT_EQ(ScreenRect(s, 72, 5, 1, 1)[0], "╗");
        // The text area starts at dialog (3, 1); its rows 0 and 1 are blank.
        EXPECT_EQ(ScreenRect(s, 10, 6, 60, 2), (std::vector<std::string>{std::string(60, ' '), std::string(60, ' ')}));
        // Column 10 is the box's column 7 plus 3. Row 8 is the frame row 5, plus 1, plus the two
        // blank text rows.
        EXPECT_EQ(ScreenRect(s, 10, 8, 60, 1)[0], "The ionosphere is part of our atmospheric layer in a height ");
        EXPECT_EQ(ScreenRect(s, 10, 9, 60, 1)[0], "between 50 and about 800 km. It is built up of the so called");
        EXPECT_EQ(ScreenRect(s, 10, 12, 60, 1)[0], std::string(60, ' '));
        // The button at dialog (23, 11).
        EXPECT_NE(ScreenRect(s, 30, 16, 20, 1)[0].find("Okay"), std::string::npos);
    });
    h.Device.PushKey(kbEsc);
    h.Pump();
    EXPECT_EQ(TView::TheTopView, nullptr);
}

// Through a smaller terminal and back. The glossary box (66 x 14) cannot be
// resized: it keeps its size, clipped, its text inside its frame. A
// reference window made 60 x 15 shrinks only where it must. Back at 80 x 25
// both have their old size and place, the box centred again, and the
// screen is as it was.
TEST(Glossary, TheBoxAndAWindowComeBackFromASmallerTerminal) {
    struct TPath {
        TPoint small;
        TRect window;  // on the desktop, while small
        TRect box;
    };
    // At 60 x 20 the desktop is 60 x 18: the window still fits and moves 10 left and 1 up, while
    // the box is centred in height only, (18 - 14) / 2 = 2, and starts at column 0 because 66
    // columns do not fit. At 40 x 12 the window is cut to the 40 x 10 desktop and the box starts
    // at its corner.
    const TPath paths[] = {
        {{60, 20}, TRect(0, 3, 60, 18), TRect(0, 2, 66, 16)},
        {{40, 12}, TRect(0, 0, 40, 10), TRect(0, 0, 66, 14)},
    };
    for (const TPath& path : paths) {
        THarness h;
        Command(h, cmBandplan);
        TWindow* window = FrontWindow();
        ASSERT_NE(window, nullptr);
        window->Locate(TRect(10, 4, 70, 19));
        TEvent e = MakeMessageEvent(evCommand, cmGlossaryIonosphere);
        h.App->PutEvent(e);
        std::vector<std::string> before;
        TView* box = nullptr;
        // The box exists only while its loop runs, so its pointer and the reference picture of the
        // screen are taken here for the later actions to use.
        h.Device.PushAction([&] {
            box = Desktop->Current;
            h.App->Paint();
            before = ScreenRect(h.Device.Screen(), 0, 0, 80, 25);
        });
        h.Device.PushResize(path.small.X, path.small.Y);
        h.Device.PushAction([&] {
            EXPECT_EQ(window->GetBounds(), path.window) << path.small.X;
            EXPECT_EQ(box->GetBounds(), path.box) << path.small.X;
            // The text starts three columns inside the left frame.
            h.App->Paint();
            // For 60 x 20 the loop below runs over rows 4 to 15, all twelve inner rows of the box.
            // For 40 x 12 it ends at row 10, before the screen's last row.
            const TScreenBuffer& s = h.Device.Screen();
            // Screen rows of the box's rows 1 to 12, as far as they show.
            for (int y = path.box.A.Y + 2; y < std::min(path.box.A.Y + 14, path.small.Y - 1); ++y)
                EXPECT_EQ(ScreenRect(s, 0, y, 3, 1)[0], "║  ") << path.small.X << " row " << y;
        });
        h.Device.PushResize(80, 25);
        h.Device.PushAction([&] {
            EXPECT_EQ(window->GetBounds(), TRect(10, 4, 70, 19));
            EXPECT_EQ(box->GetBounds(), TRect(7, 4, 73, 18));
            h.App->Paint();
            EXPECT_EQ(ScreenRect(h.Device.Screen(), 0, 0, 80, 25), before) << path.small.X;
        });
        h.Device.PushKey(kbEsc);
        h.Pump();
        // An empty script proves that the actions ran. Had the box closed early, their
        // expectations might never have been evaluated.
        EXPECT_TRUE(h.Device.ScriptEmpty());
        EXPECT_EQ(FrontWindow(), window);
    }
}

TEST(Glossary, TheMenuListsTheTopicsInTheirOrder) {
    // The caller owns the menu that is built. No application is needed to walk its items.
    std::unique_ptr<TMenu> menu(BuildMainMenu());
    const TMenuItem* glossary = menu->Items;
    while (glossary && glossary->Name != "~G~lossary") glossary = glossary->Next;
    ASSERT_NE(glossary, nullptr);
    ASSERT_NE(glossary->SubMenu, nullptr);
    const TMenuItem* item = glossary->SubMenu->Items;
    // Walks the topics and the linked items side by side. The ASSERT catches a menu that is too
    // short before item is used, and the null check after the loop catches one that is too long.
    for (const TGlossaryTopic& topic : GlossaryTopics()) {
        ASSERT_NE(item, nullptr) << topic.MenuText;
        EXPECT_EQ(item->Name, topic.MenuText);
        EXPECT_EQ(item->Command, topic.Command);
        EXPECT_EQ(item->HelpCtx, hcGlossary);
        item = item->Next;
    }
    EXPECT_EQ(item, nullptr);
}

TEST(Glossary, WithoutADesktopNothingOpens) {
    // Holds only if no harness is alive, so this test must not create one.
    ASSERT_EQ(Desktop, nullptr);
    ShowGlossaryTopic(GlossaryTopics().front());
    EXPECT_EQ(TView::TheTopView, nullptr);
}

TEST(Glossary, EveryTopicOpensAndClosesEachWay) {
    THarness h;
    // Taken in turn: the first topic is closed with Enter, the second with Esc, the third with
    // Alt-O, the fourth with Enter again.
    const std::vector<uint16_t> closers = {kbEnter, kbEsc, kbAltO};
    size_t i = 0;
    for (const auto& topic : GlossaryTopics()) {
        std::string title;
        TEvent e = MakeMessageEvent(evCommand, topic.Command);
        h.App->PutEvent(e);
        // The title is copied while the box is open. If no window is on top it stays empty and the
        // comparison after the pump fails.
        h.Device.PushAction([&] {
            if (auto* w = dynamic_cast<TWindow*>(TView::TheTopView)) title = w->Title;
        });
        h.Device.PushKey(closers[i++ % closers.size()]);
        h.Pump();
        EXPECT_EQ(title, topic.Title);
        EXPECT_EQ(TView::TheTopView, nullptr);
    }
    // The button also closes it with a click.
    TEvent e = MakeMessageEvent(evCommand, cmGlossaryUtc);
    h.App->PutEvent(e);
    // Row 16 is the button's row, and column 35 lies inside it, as it starts at column 30.
    h.Device.PushClick(35, 16);
    h.Pump();
    EXPECT_EQ(TView::TheTopView, nullptr);
}
