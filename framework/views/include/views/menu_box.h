#pragma once

#include "views/menu_view.h"

// A framed drop-down list of menu items, opened from the menu bar or from
// another box. Its bounds follow from its items.
class TMenuBox : public TMenuView {
public:
    TMenuBox(const TRect& bounds, TMenu* menu, TMenuView* parentMenu);

    void Draw() override;
    TRect GetItemRect(TMenuItem* item) override;

    // The rectangle a box for menu takes when it opens at bounds.A within
    // bounds.
    static TRect BoxRect(const TRect& bounds, const TMenu* menu);
};
