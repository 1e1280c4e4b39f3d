/*
 * Shows one line of text that switches between two colours on a double click. HandleEvent flips
 * Clicked and redraws, Draw turns Clicked into a palette index, and GetPalette maps that index to
 * an entry of the owner.
 */
#include "app/click_test_text.h"

TClickTestText::TClickTestText(const TRect& bounds, std::string_view text) : TStaticText(bounds, text) {}

std::string_view TClickTestText::GetPalette() const {
    // The dialog's "Label normal" and "Label selected" entries.
    static constexpr char kPalette[] = "\x07\x08";
    return {kPalette, 2};
}

void TClickTestText::Draw() {
    auto color = static_cast<uint8_t>(GetColor(Clicked ? 2 : 1));
    TDrawBuffer b(Size.X);
    b.MoveChar(0, ' ', color, Size.X);
    b.MoveStr(0, Text, color);
    WriteLine(0, 0, Size.X, 1, b);
}

void TClickTestText::HandleEvent(TEvent& event) {
    TStaticText::HandleEvent(event);
    if (event.What != evMouseDown) return;
    if (event.Mouse.Double) {
        Clicked = !Clicked;
        DrawView();
    }
    // Single presses are consumed too, so each mouse press on the text ends here.
    ClearEvent(event);
}
