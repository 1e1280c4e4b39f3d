#pragma once

#include "views/static_text.h"

// The test text of the mouse options dialog: every double click on it
// switches it between the normal and the selected label colour, so the user
// can try the double-click speed out.
class TClickTestText : public TStaticText {
public:
    TClickTestText(const TRect& bounds, std::string_view text);

    // Whether it shows the selected colour.
    bool Clicked = false;

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    std::string_view GetPalette() const override;
};
