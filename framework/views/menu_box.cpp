/*
 * Draws a menu as a framed, shadowed box with one row per item. BoxRect sizes the box from the
 * items before the view is built, and GetItemRect and Draw count rows the same way, separators
 * included, so the mouse hits what is shown.
 */
#include "views/menu_box.h"

#include "views/menu_colors.h"

#include <algorithm>

namespace {

// The left two, middle and right two characters of the box's frame lines.
struct TFrameLine {
    char Left[2];
    uint8_t Middle;
    char Right[2];
};
constexpr TFrameLine kTop{{' ', '\xDA'}, 0xC4, {'\xBF', ' '}};        //  ┌─┐
constexpr TFrameLine kBottom{{' ', '\xC0'}, 0xC4, {'\xD9', ' '}};     //  └─┘
constexpr TFrameLine kItem{{' ', '\xB3'}, ' ', {'\xB3', ' '}};        //  │ │
constexpr TFrameLine kSeparator{{' ', '\xC3'}, 0xC4, {'\xB4', ' '}};  //  ├─┤

constexpr uint8_t kSubMenuMark = 0x10;  // ►

// Fills one row: two cells at each end in the frame colour and width - 4 between them, so a
// highlighted item leaves the frame untouched.
void FrameLine(TDrawBuffer& b, int width, const TFrameLine& line, uint8_t frameAttr, uint8_t middleAttr) {
    b.MoveBuf(0, reinterpret_cast<const uint8_t*>(line.Left), frameAttr, 2);
    b.MoveChar(2, line.Middle, middleAttr, width - 4);
    b.MoveBuf(width - 2, reinterpret_cast<const uint8_t*>(line.Right), frameAttr, 2);
}

}  // namespace

// Width is that of the widest item but at least 10; height is two frame rows plus one per item.
// "Open" with the parameter "F3" needs 4 + 6 + 2 + 2 = 14 columns.
TRect TMenuBox::BoxRect(const TRect& bounds, const TMenu* menu) {
    int w = 10;
    int h = 2;
    if (menu) {
        for (const TMenuItem* p = menu->Items; p; p = p->Next) {
            if (!p->IsSeparator()) {
                int l = CStrLen(p->Name) + 6;
                if (p->IsSubMenu())
                    l += 3;
                else if (!p->Param.empty())
                    l += static_cast<int>(p->Param.size()) + 2;
                w = std::max(w, l);
            }
            ++h;
        }
    }
    // Keeps the top left corner if the box fits, else pushes it back from the far edge: 14 columns
    // in 70 to 80 start at 66.
    TRect r = bounds;
    if (r.A.X + w < r.B.X)
        r.B.X = r.A.X + w;
    else
        r.A.X = r.B.X - w;
    if (r.A.Y + h < r.B.Y)
        r.B.Y = r.A.Y + h;
    else
        r.A.Y = r.B.Y - h;
    return r;
}

TMenuBox::TMenuBox(const TRect& bounds, TMenu* menu, TMenuView* parentMenu)
    : TMenuView(BoxRect(bounds, menu), menu, parentMenu) {
    State |= sfShadow;
    Options |= ofPreProcess;
}

TRect TMenuBox::GetItemRect(TMenuItem* item) {
    int y = 1;
    // The first item is on row 1, below the top frame.
    for (TMenuItem* p = Menu ? Menu->Items : nullptr; p && p != item; p = p->Next) ++y;
    return TRect(2, y, Size.X - 2, y + 1);
}

void TMenuBox::Draw() {
    TMenuColors colors = TMenuColors::Of(*this);
    auto frameAttr = static_cast<uint8_t>(colors.Normal);
    TDrawBuffer b(Size.X);
    int y = 0;
    FrameLine(b, Size.X, kTop, frameAttr, frameAttr);
    WriteLine(0, y++, Size.X, 1, b);
    for (TMenuItem* p = Menu ? Menu->Items : nullptr; p; p = p->Next) {
        if (p->IsSeparator()) {
            FrameLine(b, Size.X, kSeparator, frameAttr, frameAttr);
        } else {
            uint16_t color = colors.For(p->Disabled, p == Current);
            FrameLine(b, Size.X, kItem, frameAttr, static_cast<uint8_t>(color));
            b.MoveCStr(3, p->Name, color);
            if (p->IsSubMenu())
                b.PutChar(Size.X - 4, kSubMenuMark);
            else if (!p->Param.empty())
                b.MoveStr(Size.X - 3 - static_cast<int>(p->Param.size()), p->Param, static_cast<uint8_t>(color));
        }
        WriteLine(0, y++, Size.X, 1, b);
    }
    FrameLine(b, Size.X, kBottom, frameAttr, frameAttr);
    WriteLine(0, y, Size.X, 1, b);
}
