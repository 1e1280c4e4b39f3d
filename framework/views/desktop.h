#pragma once

#include "views/group.h"

// The desktop's backdrop: the whole area filled with one pattern character.
class TBackground : public TView {
public:
    TBackground(const TRect& bounds, uint8_t pattern);

    uint8_t Pattern;

    void Draw() override;
    std::string_view GetPalette() const override;
};

// The area between menu bar and status line that holds the windows. It
// serves the commands that cycle through them.
class TDesktop : public TGroup {
public:
    explicit TDesktop(const TRect& bounds);

    TBackground* Background = nullptr;  // a subview of the desktop

    void HandleEvent(TEvent& event) override;
};

// The desktop's default pattern, the light shade ░.
inline constexpr uint8_t kDesktopPattern = 0xB0;
