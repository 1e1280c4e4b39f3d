#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/draw_buffer.h"
#include "core/screen_buffer.h"
#include "test_app.h"
#include "views/desktop.h"
#include "views/group.h"
#include "views/window.h"

namespace {

// How a test view writes.
enum class TWriteKind { Char, Str, Buf, Line };

// A view that writes X far past its own edges, in one of the ways a view
// writes.
class TSprawlingView : public TView {
public:
    TSprawlingView(const TRect& bounds, TWriteKind kind) : TView(bounds), kind_(kind) {}
    void Draw() override {
        int width = Size.X + 6;
        if (kind_ == TWriteKind::Buf) {
            std::vector<TCell> cells(static_cast<size_t>(width * (Size.Y + 4)), TCell{'X', 0x07});
            WriteBuf(-3, -2, width, Size.Y + 4, cells);
            return;
        }
        TDrawBuffer line(width);
        line.MoveChar(0, 'X', 0x07, width);
        for (int y = -2; y < Size.Y + 2; ++y) {
            switch (kind_) {
                case TWriteKind::Char: WriteChar(-3, y, 'X', 1, width); break;
                case TWriteKind::Str: WriteStr(-3, y, std::string(static_cast<size_t>(width), 'X'), 1); break;
                case TWriteKind::Line: WriteLine(-3, y, width, 1, line); break;
                case TWriteKind::Buf: break;
            }
        }
    }

private:
    TWriteKind kind_;
};

constexpr TWriteKind kWriteKinds[] = {TWriteKind::Char, TWriteKind::Str, TWriteKind::Buf, TWriteKind::Line};

}  // namespace

TEST(Drawing, WritesAreClippedToTheViewTheOwnersAndTheScreen) {
    for (TWriteKind kind : kWriteKinds) {
        TScreenBuffer screen(20, 10);
        // outer sticks out of the screen at the left and top; inner sticks
        // out of outer at the right.
        TGroup outer(TRect(-2, -1, 12, 8));
        outer.Insert(new TSprawlingView(TRect(-1, 2, 16, 4), kind));
        outer.Insert(new TSprawlingView(TRect(10, 3, 18, 6), kind));
        TPaintContext root{&screen, {0, 0}, TRect(-5, -5, 30, 30)};
        outer.PaintWithin(root);
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 20; ++x) {
                bool inside = (x < 12 && y >= 1 && y < 3) || (x >= 8 && x < 12 && y >= 2 && y < 5);
                EXPECT_EQ(screen.At(x, y).Char == 'X', inside) << static_cast<int>(kind) << ": " << x << "," << y;
            }
        }
    }
}

TEST(Drawing, WritesOutsideAPaintGoNowhere) {
    TTestHarness h(20, 10);
    h.Row(0);
    const std::vector<TCell> before = h.Device.Screen().Cells();
    for (TWriteKind kind : kWriteKinds) {
        TSprawlingView v(TRect(0, 0, 5, 5), kind);
        v.Draw();  // no screen is being painted: nothing may change
    }
    EXPECT_EQ(h.Device.Screen().Cells(), before);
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
