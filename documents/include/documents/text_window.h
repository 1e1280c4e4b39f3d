#pragma once

#include <cstdint>
#include <string_view>

#include "views/window.h"

// The number the next text window gets. It starts at 1 and only grows; a
// window whose file cannot be read uses its number up all the same.
extern int16_t NextTextWindowNumber;

// A window over the whole desktop showing a text file, titled with the file
// name as given, with both scroll bars.
class TTextWindow : public TWindow {
public:
    explicit TTextWindow(std::string_view fileName);
};
