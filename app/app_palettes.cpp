/*
 * Builds the three palettes; their order must match the values AppPalette indexes with.
 */
#include "app/app_palettes.h"

std::array<TAppPalette, 3> AppPalettes = {
    StandardAppPalette(apColor),
    StandardAppPalette(apBlackWhite),
    StandardAppPalette(apMonochrome),
};
