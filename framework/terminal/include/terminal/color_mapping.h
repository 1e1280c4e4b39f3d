#pragma once

#include <cstdint>
#include <string>

// How a terminal shows the PC's sixteen colours.
enum class TColorMode : uint8_t {
    None,        // no colours: reverse, bold and underline stand in
    Ansi8,       // eight colours; bold makes a bright foreground
    Ansi16,      // sixteen ANSI colours
    Palette256,  // the nearest entries of the fixed 256-color palette
    TrueColor,   // the VGA colours exactly
};

// The SGR sequence that sets a PC attribute (background in the high
// nibble, bit 7 a bright background; foreground in the low nibble) from a
// reset state, so it does not depend on what was set before.
std::string ColorSgr(uint8_t attr, TColorMode mode);

// The shortest SGR sequence that changes attribute from (-1: unknown) to
// attribute to: only the colour that differs where the mode allows it;
// nothing when they are the same.
std::string ColorSgrChange(int from, uint8_t to, TColorMode mode);

// The red, green and blue of a VGA colour (0-15), as 0xRRGGBB.
uint32_t ColorVgaRgb(uint8_t color);

// The entry of the fixed part (16-255) of the 256-colour palette nearest
// to a VGA colour; the first sixteen entries are left alone because users
// change them.
uint8_t ColorNearestPaletteIndex(uint8_t color);
