/*
 * Picks a menu's four colour pairs through the view's palette and draws labels with a blank on
 * either side, hence the returned length plus two.
 */
#include "views/menu_colors.h"

#include "views/view.h"

TMenuColors TMenuColors::Of(const TView& view) {
    return {view.GetColor(0x0301), view.GetColor(0x0604), view.GetColor(0x0202), view.GetColor(0x0505)};
}

int PutMenuLabel(TDrawBuffer& b, int x, std::string_view text, uint16_t colors) {
    int l = CStrLen(text);
    b.MoveChar(x, ' ', static_cast<uint8_t>(colors), 1);
    b.MoveCStr(x + 1, text, colors);
    b.MoveChar(x + l + 1, ' ', static_cast<uint8_t>(colors), 1);
    return l + 2;
}
