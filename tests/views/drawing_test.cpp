#include <gtest/gtest.h>

#include "core/screen_buffer.h"
#include "test_app.h"
#include "views/desktop.h"
#include "views/group.h"
#include "views/window.h"

namespace {

// A view that writes far past its own edges.
class TSprawlingView : public TView {
public:
    using TView::TView;
    void Draw() override {
        for (int y = -2; y < Size.Y + 2; ++y) WriteChar(-3, y, 'X', 1, Size.X + 6);
    }
};

}  // namespace

TEST(Drawing, WritesAreClippedToTheViewAndItsOwners) {
    TScreenBuffer screen(20, 10);
    TGroup outer(TRect(2, 2, 12, 8));
    auto* inner = new TSprawlingView(TRect(6, 1, 14, 4));  // sticks out of outer at the right
    outer.Insert(inner);
    TPaintContext root{&screen, {0, 0}, TRect(0, 0, 20, 10)};
    outer.PaintWithin(root);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            bool inside = x >= 8 && x < 12 && y >= 3 && y < 6;
            EXPECT_EQ(screen.At(x, y).Char == 'X', inside) << x << "," << y;
        }
    }
}

TEST(Drawing, WritesOutsideAPaintGoNowhere) {
    TSprawlingView v(TRect(0, 0, 5, 5));
    v.Draw();  // no screen is being painted: nothing may happen
    SUCCEED();
}

TEST(Drawing, WindowFrameShowsTitleNumberIconsAndShadow) {
    TTestHarness h(40, 12);
    auto* w = new TWindow(TRect(2, 1, 28, 7), "Notes", 3);
    Desktop->Insert(w);
    // Desktop row 0 is screen row 1; the window's top is desktop row 1.
    auto repeat = [](const char* s, int n) {
        std::string r;
        for (int i = 0; i < n; ++i) r += s;
        return r;
    };
    EXPECT_EQ(h.Row(2), "░░╔═[■]════ Notes ═══3═[↑]═╗" + repeat("░", 12));
    EXPECT_EQ(h.Row(7), "░░╚" + repeat("═", 23) + "─┘" + repeat("░", 12));
    // Active frame white on blue, icons light green on blue.
    EXPECT_EQ(h.Attr(2, 2), 0x1F);
    EXPECT_EQ(h.Attr(5, 2), 0x1A);
    EXPECT_EQ(h.Attr(4, 2), 0x1F);
    // The shadow darkens two columns right and one row below, keeping the text.
    EXPECT_EQ(h.Attr(28, 3), 0x08);
    EXPECT_EQ(h.Attr(29, 7), 0x08);
    EXPECT_EQ(h.Attr(4, 8), 0x08);
    EXPECT_EQ(h.Attr(3, 8), 0x71);
    EXPECT_EQ(h.Attr(28, 2), 0x71);
    EXPECT_EQ(h.Device.Screen().At(28, 3).Char, 0xB0);
}

TEST(Drawing, PassiveWindowHasSingleFrameWithoutIcons) {
    TTestHarness h(40, 12);
    auto* back = new TWindow(TRect(0, 0, 20, 6), "Back", 1);
    Desktop->Insert(back);
    Desktop->Insert(new TWindow(TRect(22, 0, 40, 6), "Front", 2));
    // The number follows the title when the window is passive too.
    EXPECT_EQ(h.Row(1).substr(0, h.Row(1).find("░")), "┌────── Back 1─────┐");
    EXPECT_EQ(h.Attr(0, 1), 0x17);
}
