/*
 * Draws a menu as one row of labels and works out where each lies. Both walks start at column 1
 * and advance by label length plus two, so clicks match the drawing; separators take no room. The
 * bar owns its menu.
 */
#include "views/menu_bar.h"

#include "views/menu_colors.h"

TMenuBar::TMenuBar(const TRect& bounds, TMenu* menu) : TMenuView(bounds, menu, nullptr) {
    GrowMode = gfGrowHiX;
    Options |= ofPreProcess;
}

TMenuBar::~TMenuBar() { delete Menu; }

TRect TMenuBar::GetItemRect(TMenuItem* item) {
    TRect r(1, 0, 1, 1);
    for (TMenuItem* p = Menu ? Menu->Items : nullptr; p; p = p->Next) {
        r.A.X = r.B.X;
        if (!p->IsSeparator()) r.B.X += CStrLen(p->Name) + 2;
        // A first label of four characters covers columns 1 to 6.
        if (p == item) return r;
    }
    return TRect(0, 0, 0, 0);
}

void TMenuBar::Draw() {
    TMenuColors colors = TMenuColors::Of(*this);
    TDrawBuffer b(Size.X);
    b.MoveChar(0, ' ', static_cast<uint8_t>(colors.Normal), Size.X);
    int x = 1;
    for (TMenuItem* p = Menu ? Menu->Items : nullptr; p; p = p->Next) {
        if (p->IsSeparator()) continue;
        int l = CStrLen(p->Name);
        if (x + l < Size.X) PutMenuLabel(b, x, p->Name, colors.For(p->Disabled, p == Current));
        x += l + 2;
    }
    WriteLine(0, 0, Size.X, 1, b);
}
