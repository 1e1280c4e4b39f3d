#pragma once

#include "views/view.h"

// The border of a window: its title, its number, the close and zoom icons
// and the resize corner. Dragging it moves or resizes the window.
class TFrame : public TView {
public:
    explicit TFrame(const TRect& bounds);
    explicit TFrame(TStream& stream);

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    void SetState(uint16_t aState, bool enable) override;
    std::string_view GetPalette() const override;

    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;

private:
    void TrackIcon(TEvent& event, int left, int right, uint16_t command);
};
