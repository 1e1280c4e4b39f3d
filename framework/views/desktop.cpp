#include "views/desktop.h"

TBackground::TBackground(const TRect& bounds, uint8_t pattern) : TView(bounds), Pattern(pattern) {
    GrowMode = gfGrowHiX | gfGrowHiY;
}

std::string_view TBackground::GetPalette() const {
    static constexpr char kPalette[] = "\x01";
    return {kPalette, 1};
}

void TBackground::Draw() {
    TDrawBuffer b(Size.X);
    b.MoveChar(0, Pattern, static_cast<uint8_t>(GetColor(1)), Size.X);
    WriteLine(0, 0, Size.X, Size.Y, b);
}

TDesktop::TDesktop(const TRect& bounds) : TGroup(bounds) {
    GrowMode = gfGrowHiX | gfGrowHiY;
    Background = new TBackground(GetExtent(), kDesktopPattern);
    Insert(Background);
}

void TDesktop::HandleEvent(TEvent& event) {
    TGroup::HandleEvent(event);
    if (event.What != evCommand) return;
    switch (event.Message.Command) {
        case cmNext:
            // The window at the back comes to the front.
            if (Valid(cmReleasedFocus)) SelectNext(false);
            ClearEvent(event);
            break;
        case cmPrev:
            // The front window goes to the back.
            if (Valid(cmReleasedFocus) && Current) Current->PutInFrontOf(Background);
            ClearEvent(event);
            break;
        default:
            break;
    }
}
