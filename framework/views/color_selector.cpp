/*
 * Draws a grid of color blocks and lets the mouse or the arrow keys pick one. A pick goes through
 * SetColor, which broadcasts it to the owner for the display to apply. In the other direction
 * cmColorSet loads the color of a newly shown palette byte; that path sets Color directly, so it
 * sends no change back.
 */
#include "views/color_selector.h"

#include "core/keys.h"
#include "views/group.h"

namespace {

constexpr int kColumns = 4;
// Three cells leave a middle one for the marker.
constexpr int kBlockWidth = 3;
constexpr uint8_t kBlock = 0xDB;   // █
constexpr uint8_t kMarker = 0x08;  // ◘

}  // namespace

TColorSelector::TColorSelector(const TRect& bounds, TKind kind) : TView(bounds), Kind(kind) {
    Options |= ofSelectable | ofFirstClick;
    EventMask |= evBroadcast;
}

void TColorSelector::Draw() {
    TDrawBuffer b(Size.X);
    for (int y = 0; y < Size.Y; ++y) {
        b.MoveChar(0, ' ', 0x70, Size.X);
        for (int x = 0; x < kColumns; ++x) {
            // Color 6 is in row 1, column 2: cells 6 to 8, with the marker at 7.
            int c = y * kColumns + x;
            if (c >= Count()) break;
            auto color = static_cast<uint8_t>(c);
            b.MoveChar(x * kBlockWidth, kBlock, color, kBlockWidth);
            if (c == Color) {
                // On black the marker shows as a gray hole.
                b.MoveChar(x * kBlockWidth + 1, kMarker, c == 0 ? uint8_t{0x70} : color, 1);
                if (State & sfFocused) SetCursor(x * kBlockWidth + 1, y);
            }
        }
        WriteLine(0, y, Size.X, 1, b);
    }
}

void TColorSelector::ColorChanged() {
    uint16_t command = Kind == TKind::Foreground ? cmColorForegroundChanged : cmColorBackgroundChanged;
    Message(Owner, evBroadcast, command, reinterpret_cast<void*>(static_cast<intptr_t>(Color)));
}

void TColorSelector::SetColor(uint8_t color) {
    if (color >= Count()) return;
    Color = color;
    DrawView();
    ColorChanged();
}

void TColorSelector::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    switch (event.What) {
        case evMouseDown: {
            // The body runs for the press itself and then for each move until the button is
            // released.
            do {
                TPoint m = MakeLocal(event.Mouse.Where);
                if (GetExtent().Contains(m) && m.X < kColumns * kBlockWidth) {
                    int c = m.Y * kColumns + m.X / kBlockWidth;
                    if (c < Count() && c != Color) SetColor(static_cast<uint8_t>(c));
                }
            } while (MouseEvent(event, evMouseMove));
            ClearEvent(event);
            break;
        }
        case evKeyDown: {
            int rows = Count() / kColumns;
            int c = Color;
            switch (CtrlToArrow(event.KeyDown.KeyCode)) {
                case kbLeft: c = c > 0 ? c - 1 : Count() - 1; break;
                case kbRight: c = c < Count() - 1 ? c + 1 : 0; break;
                // Up from the top row wraps to the bottom: with 16 colors, 2 becomes 2 + 4 * 3 =
                // 14, and Down brings 14 back to 14 % 4 = 2.
                case kbUp: c = c >= kColumns ? c - kColumns : c + kColumns * (rows - 1); break;
                case kbDown: c = c < kColumns * (rows - 1) ? c + kColumns : c % kColumns; break;
                // Other keys stay uncleared, so later views can still use them.
                default: return;
            }
            SetColor(static_cast<uint8_t>(c));
            ClearEvent(event);
            break;
        }
        case evBroadcast:
            if (event.Message.Command == cmColorSet) {
                auto attr = static_cast<uint8_t>(event.Message.InfoInt());
                // 0x9E loads as background 1, its top bit dropped, and foreground 14.
                Color = Kind == TKind::Background ? (attr >> 4) & 0x07 : attr & 0x0F;
                DrawView();
            }
            break;
        default: break;
    }
}
