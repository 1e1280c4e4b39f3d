#pragma once

#include "views/view.h"

class TScrollBar;

// A view showing a window onto a larger area, Limit cells wide and high,
// scrolled by Delta and driven by optional scroll bars (not owned: they are
// subviews of the same window).
class TScroller : public TView {
public:
    TScroller(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar);
    explicit TScroller(TStream& stream);

    TScrollBar* HScrollBar = nullptr;
    TScrollBar* VScrollBar = nullptr;
    TPoint Delta;
    TPoint Limit;

    void ChangeBounds(const TRect& bounds) override;
    void HandleEvent(TEvent& event) override;
    void SetState(uint16_t aState, bool enable) override;
    std::string_view GetPalette() const override;

    // Follows the scroll bars' values.
    virtual void ScrollDraw();
    void ScrollTo(int x, int y);
    void SetLimit(int x, int y);

    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;

private:
    void ShowScrollBar(TScrollBar* bar);
};
