#pragma once

#include <array>

#include "views/standard_palettes.h"

// The application palettes in force: colour, black-and-white, monochrome.
// The colour dialog writes into the one AppPalette selects.
extern std::array<TAppPalette, 3> AppPalettes;
