#pragma once

#include <optional>
#include <string>

#include "views/group.h"

class TFrame;

// Window flags (TWindow::Flags).
enum : uint8_t {
    wfMove = 0x01,
    wfGrow = 0x02,
    wfClose = 0x04,
    wfZoom = 0x08,
};

// Window palettes (TWindow::Palette).
enum : int16_t {
    wpBlueWindow = 0,
    wpCyanWindow = 1,
    wpGrayWindow = 2,
};

// Window numbers at or above this are not shown in the frame.
inline constexpr int16_t wnNoNumber = 0;

// The smallest size a window can be resized to.
inline constexpr TPoint kMinWinSize{16, 6};

// A framed group on the desktop with a title and an optional number 1-9 (shown
// in the frame and selected with Alt and the digit). It can be moved,
// resized, zoomed and closed as its flags allow.
class TWindow : public TGroup {
public:
    TWindow(const TRect& bounds, std::string_view title, int16_t number);
    explicit TWindow(TStream& stream);

    uint8_t Flags = wfMove | wfGrow | wfClose | wfZoom;
    TRect ZoomRect;
    int16_t Number = 0;
    int16_t Palette = wpBlueWindow;
    TFrame* Frame = nullptr;  // a subview of the window
    std::string Title;

    // Asks Valid(cmClose) and closes the window when it agrees.
    virtual void Close();
    virtual std::string GetTitle(int maxSize);
    virtual void Zoom();
    // A standard scroll bar along the right or bottom edge of the frame.
    class TScrollBar* StandardScrollBar(uint16_t options);

    void HandleEvent(TEvent& event) override;
    void SetState(uint16_t aState, bool enable) override;
    void SizeLimits(TPoint& min, TPoint& max) override;
    void CalcBounds(TRect& bounds, TPoint delta) override;
    std::string_view GetPalette() const override;

    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;

private:
    // The bounds the window was last given by its creator or its user, as
    // opposed to what fitting it into a smaller owner made of them
    // (fitted_); whether they filled the owner then (zoomed).
    TRect kept_;
    bool keptZoomed_ = false;
    std::optional<TRect> fitted_;
};

// Options of StandardScrollBar.
enum : uint16_t {
    sbHorizontal = 0x0000,
    sbVertical = 0x0001,
    sbHandleKeyboard = 0x0002,
};
