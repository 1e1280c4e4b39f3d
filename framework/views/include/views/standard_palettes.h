#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The standard application palettes for colour, black-and-white and
// monochrome screens: entries 1-63 for the desktop, menus, windows and
// dialogs, entries 64-71 for the help window.
inline constexpr int kAppPaletteSize = 71;
using TAppPalette = std::array<uint8_t, kAppPaletteSize>;

// Palette selectors (AppPalette).
enum : int {
    apColor = 0,
    apBlackWhite = 1,
    apMonochrome = 2,
};

const TAppPalette& StandardAppPalette(int selector);

// Palette entries of a dialog (the gray dialog palette): entries 32-63 of
// the application palette.
std::string_view GrayDialogPalette();
