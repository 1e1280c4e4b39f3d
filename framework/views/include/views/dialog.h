#pragma once

#include "views/window.h"

// Dialog palettes (TDialog::Palette); only the gray one is in the
// application palette.
enum : int16_t {
    dpBlueDialog = 0,
    dpCyanDialog = 1,
    dpGrayDialog = 2,
};

// A window for controls: movable and closable, Esc cancels, Enter presses
// the default button, and the standard buttons end it when it runs modally.
class TDialog : public TWindow {
public:
    TDialog(const TRect& bounds, std::string_view title);
    explicit TDialog(TStream& stream);

    void HandleEvent(TEvent& event) override;
    bool Valid(uint16_t command) override;
    std::string_view GetPalette() const override;

    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;
};
