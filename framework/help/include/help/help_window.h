#pragma once

#include <cstdint>

#include "help/help_file.h"
#include "views/window.h"

class THelpViewer;

// The context help window: 80 x 22, centred, titled "Hilfe-System", in the
// colours of a blue window, with a help viewer and two scroll bars inside.
class THelpWindow : public TWindow {
public:
    // Shows the topic of context from helpFile; the window's viewer owns the
    // help file from here on.
    THelpWindow(THelpFile* helpFile, uint16_t context);

    THelpViewer* Viewer = nullptr;  // a subview of the window

    void HandleEvent(TEvent& event) override;
};
