#pragma once

#include "views/menu_view.h"

// The menu titles on the top row of the screen. It owns its menu tree.
class TMenuBar : public TMenuView {
public:
    TMenuBar(const TRect& bounds, TMenu* menu);
    ~TMenuBar() override;

    void Draw() override;
    TRect GetItemRect(TMenuItem* item) override;
};
