#pragma once

#include <cstdint>
#include <string_view>

#include "core/draw_buffer.h"

class TView;

// The four colour pairs of menus and the status line (each with its
// shortcut letter's colour in the high byte), taken from a view's palette.
struct TMenuColors {
    uint16_t Normal;
    uint16_t Selected;
    uint16_t Disabled;
    uint16_t SelectedDisabled;

    static TMenuColors Of(const TView& view);
    uint16_t For(bool disabled, bool selected) const {
        if (disabled) return selected ? SelectedDisabled : Disabled;
        return selected ? Selected : Normal;
    }
};

// Writes " text " at x in colors, the tilde letter in the high colour; the
// label of a menu title or a status key. Returns the width it takes.
int PutMenuLabel(TDrawBuffer& b, int x, std::string_view text, uint16_t colors);
