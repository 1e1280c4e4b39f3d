#pragma once

#include "views/view.h"

// A grid of colour blocks, three cells wide each, four to a row: the sixteen
// foreground colours or the eight background colours. The chosen one is
// marked; arrows (wrapping around) and the mouse choose, and each choice is
// broadcast to the owner (cmColorForegroundChanged or
// cmColorBackgroundChanged, the colour in the info). The broadcast
// cmColorSet (an attribute in the info) sets the colour from that
// attribute.
class TColorSelector : public TView {
public:
    enum class TKind : uint8_t { Background, Foreground };

    TColorSelector(const TRect& bounds, TKind kind);

    uint8_t Color = 0;
    TKind Kind;

    void Draw() override;
    void HandleEvent(TEvent& event) override;

    // How many colours it offers: 16 or 8.
    int Count() const { return Kind == TKind::Foreground ? 16 : 8; }
    // Chooses a colour and tells the owner.
    void SetColor(uint8_t color);

private:
    void ColorChanged();
};
