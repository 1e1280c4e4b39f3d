#include "views/menu_bar.h"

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
        if (p == item) return r;
    }
    return TRect(0, 0, 0, 0);
}

void TMenuBar::Draw() {
    uint16_t cNormal = GetColor(0x0301);
    uint16_t cSelect = GetColor(0x0604);
    uint16_t cNormDisabled = GetColor(0x0202);
    uint16_t cSelDisabled = GetColor(0x0505);
    TDrawBuffer b(Size.X);
    b.MoveChar(0, ' ', static_cast<uint8_t>(cNormal), Size.X);
    int x = 1;
    for (TMenuItem* p = Menu ? Menu->Items : nullptr; p; p = p->Next) {
        if (p->IsSeparator()) continue;
        int l = CStrLen(p->Name);
        if (x + l < Size.X) {
            uint16_t color;
            if (p->Disabled)
                color = p == Current ? cSelDisabled : cNormDisabled;
            else
                color = p == Current ? cSelect : cNormal;
            b.MoveChar(x, ' ', static_cast<uint8_t>(color), 1);
            b.MoveCStr(x + 1, p->Name, color);
            b.MoveChar(x + l + 1, ' ', static_cast<uint8_t>(color), 1);
        }
        x += l + 2;
    }
    WriteLine(0, 0, Size.X, 1, b);
}
