/*
 * Shows sample text in the color of a palette byte it does not own, announces that byte's value to
 * the selectors and writes their answers back into it.
 */
#include "views/color_display.h"

#include "views/group.h"

TColorDisplay::TColorDisplay(const TRect& bounds, std::string_view text) : TView(bounds), Text(text) {
    EventMask |= evBroadcast;
}

void TColorDisplay::Draw() {
    uint8_t attr = Color ? *Color : 0;
    TDrawBuffer b(Size.X);
    b.MoveChar(0, ' ', attr, Size.X);
    // An empty text would make the step 0 and the loop endless.
    if (!Text.empty())
        for (int x = 0; x < Size.X; x += static_cast<int>(Text.size())) b.MoveStr(x, Text, attr);
    WriteLine(0, 0, Size.X, Size.Y, b);
}

void TColorDisplay::SetColor(uint8_t* color) {
    Color = color;
    if (Color) Message(Owner, evBroadcast, cmColorSet, reinterpret_cast<void*>(static_cast<intptr_t>(*Color)));
    DrawView();
}

void TColorDisplay::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.What != evBroadcast || !Color) return;
    auto value = static_cast<uint8_t>(event.Message.InfoInt());
    switch (event.Message.Command) {
        // Each command replaces one half: with 0x1E, foreground 4 gives 0x14 and background 2
        // gives 0x2E.
        case cmColorForegroundChanged: *Color = static_cast<uint8_t>((*Color & 0xF0) | (value & 0x0F)); break;
        case cmColorBackgroundChanged: *Color = static_cast<uint8_t>((*Color & 0x0F) | ((value & 0x0F) << 4)); break;
        default: return;
    }
    DrawView();
}
