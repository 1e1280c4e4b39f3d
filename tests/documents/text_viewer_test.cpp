#include "documents/text_viewer.h"

#include <gtest/gtest.h>

#include "core/keys.h"
#include "documents/text_window.h"
#include "documents_harness.h"
#include "views/desktop.h"

namespace {

// Opens a text window as the report forms do; null when it was refused.
TTextWindow* Open(std::string_view name) {
    auto* window = static_cast<TTextWindow*>(Application->ValidView(new TTextWindow(name)));
    if (window) Desktop->Insert(window);
    return window;
}

TTextViewer* ViewerOf(TTextWindow* window) {
    for (TView* v : window->SubViews()) {
        if (auto* viewer = dynamic_cast<TTextViewer*>(v)) return viewer;
    }
    return nullptr;
}

TEST(TextWindow, CoversTheDesktopTitledAsPassedNumberedInTurn) {
    TDocumentsHarness h;
    TTempFolder folder;
    folder.Write("REPXFR.DVL", "Rapport\r\n");
    const int16_t first = NextTextWindowNumber;
    TTextWindow* a = Open("REPXFR.dvl");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Title, "REPXFR.dvl");
    EXPECT_EQ(a->Number, first);
    EXPECT_EQ(a->GetBounds(), Desktop->GetExtent());
    // The top frame row shows the title as passed.
    EXPECT_NE(h.Row(1).find(" REPXFR.dvl "), std::string::npos);

    // A file that cannot be opened: the message, no window, and its number
    // is used up all the same.
    std::string screen;
    h.Device.PushAction([&] { screen = ScreenText(h); });
    h.Device.PushKey(kbEnter);
    EXPECT_EQ(Open("NOFILE.DVL"), nullptr);
    EXPECT_NE(screen.find("Kann Datei nicht öffnen:"), std::string::npos);
    EXPECT_NE(screen.find("NOFILE.DVL."), std::string::npos);
    TTextWindow* b = Open("REPXFR.DVL");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Number, first + 2);
}

TEST(TextViewer, ScrollLimitsFollowTheText) {
    TDocumentsHarness h;
    TTempFolder folder;
    struct Case {
        std::string bytes;
        TPoint limit;
    };
    const Case cases[] = {
        {"", {0, 0}},
        {"ab\r\n\r\nabcd\r\n", {4, 3}},
        {std::string(300, 'x') + "\r\nB", {255, 2}},
        {"A\nB\nC\n", {6, 1}},
    };
    for (const Case& c : cases) {
        folder.Write("T.TXT", c.bytes);
        TTextWindow* w = Open("T.TXT");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(ViewerOf(w)->Limit.X, c.limit.X) << testing::PrintToString(c.bytes);
        EXPECT_EQ(ViewerOf(w)->Limit.Y, c.limit.Y) << testing::PrintToString(c.bytes);
    }
}

// The interior of the window on an 80 x 25 screen: rows 2 to 22, columns 1
// to 78; text in the scroller's colour, control characters as PC glyphs.
TEST(TextViewer, DrawsTheVisibleSliceCellByCell) {
    TDocumentsHarness h;
    TTempFolder folder;
    folder.Write("T.TXT", "First\r\n\r\n\tTab\x01\x1B\r\n" + std::string(100, '-') + "0123456789\r\n");
    TTextWindow* w = Open("T.TXT");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Columns(h.Row(2), 0, 8), "║First  ");
    EXPECT_EQ(Columns(h.Row(3), 0, 79), "║" + std::string(78, ' '));
    EXPECT_EQ(Columns(h.Row(4), 0, 9), "║○Tab☺←  ");
    EXPECT_EQ(Columns(h.Row(6), 0, 79), "║" + std::string(78, ' '));
    const uint8_t text = h.Attr(1, 2);
    EXPECT_EQ(text, 0x1E);
    for (int x = 1; x < 79; ++x) {
        EXPECT_EQ(h.Attr(x, 3), text) << x;
        EXPECT_EQ(h.Attr(x, 4), text) << x;
    }

    // Scrolled right as far as it goes (110 - 78 columns), the end of the
    // long line shows at the right edge.
    ViewerOf(w)->ScrollTo(32, 0);
    EXPECT_EQ(Columns(h.Row(2), 0, 4), "║   ");
    EXPECT_EQ(Columns(h.Row(5), 0, 79), "║" + std::string(68, '-') + "0123456789");
}

TEST(TextViewer, StopsAtTheLineStoreLimitAndGoesOn) {
    TDocumentsHarness h;
    TTempFolder folder;
    std::string bytes;
    for (int i = 0; i < 16390; ++i) bytes += "line " + std::to_string(i) + "\r\n";
    folder.Write("BIG.TXT", bytes);
    h.Device.PushKey(kbEnter);
    TTextWindow* w = Open("BIG.TXT");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ViewerOf(w)->Lines->Count(), TTextLines::MaxCount);
    EXPECT_EQ(ViewerOf(w)->Limit.Y, 16380);
    EXPECT_EQ(*ViewerOf(w)->Lines->At(16379), "line 16379");
}

}  // namespace
