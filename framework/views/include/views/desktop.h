#pragma once

#include "views/background.h"
#include "views/group.h"

// The area between menu bar and status line that holds the windows. It
// serves the commands that cycle through them.
class TDesktop : public TGroup {
public:
    explicit TDesktop(const TRect& bounds);

    TBackground* Background = nullptr;  // a subview of the desktop

    void HandleEvent(TEvent& event) override;
};
