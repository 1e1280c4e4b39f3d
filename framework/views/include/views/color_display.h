#pragma once

#include <string>

#include "views/view.h"

// The sample of the colour dialog: a text repeated over the view in the
// attribute being edited. It edits that attribute in place (a byte of the
// dialog's palette, not owned) as the selectors broadcast their choices.
class TColorDisplay : public TView {
public:
    TColorDisplay(const TRect& bounds, std::string_view text);

    std::string Text;
    // The attribute shown and edited; null for none.
    uint8_t* Color = nullptr;

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    // Shows and edits another attribute, and tells the owner's selectors.
    void SetColor(uint8_t* color);
};
