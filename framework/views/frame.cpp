/*
 * Draws the border of a window with its title, number and icons, and turns mouse presses on it
 * into commands or drags. Draw and HandleEvent share fixed columns: the close icon is at 2 to 4,
 * the zoom icon at w - 5 to w - 3 and the resize corner in the last two cells of the bottom line,
 * so a change in one needs the same in the other. The icons are drawn and answer only while the
 * frame is active. Commands are posted as events, not run here.
 */
#include "views/frame.h"

#include <algorithm>

#include "views/window.h"

namespace {

// Border characters: corners, horizontal and vertical lines.
struct TBorder {
    uint8_t TopLeft, Top, TopRight, Side, BottomLeft, BottomRight;
};
const TBorder kSingle{0xDA, 0xC4, 0xBF, 0xB3, 0xC0, 0xD9};  // ┌─┐│└┘
const TBorder kDouble{0xC9, 0xCD, 0xBB, 0xBA, 0xC8, 0xBC};  // ╔═╗║╚╝

constexpr char kClose[] = "[~\xFE~]";         // [■]
constexpr char kZoom[] = "[~\x18~]";          // [↑]
constexpr char kUnZoom[] = "[~\x12~]";        // [↕]
constexpr char kDragCorner[] = "~\xC4\xD9~";  // ─┘

// Null if the owner is not a window: Draw then leaves out title and icons, and HandleEvent ignores
// the mouse.
TWindow* WindowOf(TView* frame) { return dynamic_cast<TWindow*>(frame->Owner); }

}  // namespace

TFrame::TFrame(const TRect& bounds) : TView(bounds) {
    GrowMode = gfGrowHiX | gfGrowHiY;
    EventMask |= evBroadcast;
}

std::string_view TFrame::GetPalette() const {
    static constexpr char kPalette[] = "\x01\x01\x02\x02\x03";
    return {kPalette, 5};
}

void TFrame::SetState(uint16_t aState, bool enable) {
    TView::SetState(aState, enable);
    // These two states select the colors and the border style.
    if (aState & (sfActive | sfDragging)) DrawView();
}

void TFrame::Draw() {
    uint16_t cFrame, cTitle;
    bool active;
    if (State & sfDragging) {
        // The numbers are entries of the palette above. The high byte colors the text between
        // tildes, the low byte the rest: 0x0503 draws the border in entry 3 and the icon's symbol
        // in entry 5.
        cFrame = 0x0505;
        cTitle = 0x0005;
        active = false;
    } else if (!(State & sfActive)) {
        cFrame = 0x0101;
        cTitle = 0x0002;
        active = false;
    } else {
        cFrame = 0x0503;
        cTitle = 0x0004;
        active = true;
    }
    cFrame = GetColor(cFrame);
    cTitle = GetColor(cTitle);
    const TBorder& border = active ? kDouble : kSingle;
    uint8_t frameAttr = static_cast<uint8_t>(cFrame & 0xFF);
    int w = Size.X;
    TWindow* win = WindowOf(this);

    TDrawBuffer b(w);
    // Top line with title, number and icons.
    b.MoveChar(0, border.Top, frameAttr, w);
    b.PutChar(0, border.TopLeft);
    b.PutChar(w - 1, border.TopRight);
    if (win) {
        // With w = 40, a close icon and a title of 10 characters, room is 24 and the title starts
        // at 15, with blanks at 14 and 25.
        int room = w - 10;
        if (win->Flags & (wfClose | wfZoom)) room -= 6;
        std::string title = win->GetTitle(std::max(room, 0));
        if (!title.empty() && room > 0) {
            int l = std::min(static_cast<int>(title.size()), room);
            int i = (w - l) / 2;
            b.PutChar(i - 1, ' ');
            b.MoveBuf(i, reinterpret_cast<const uint8_t*>(title.data()), static_cast<uint8_t>(cTitle), l);
            b.PutChar(i + l, ' ');
        }
        if (win->Number > 0 && win->Number < 10) {
            int x = w - 3;
            // Moves the number to the left of the zoom icon.
            if (win->Flags & wfZoom) x -= 4;
            b.PutChar(x, static_cast<uint8_t>('0' + win->Number));
        }
        if (active) {
            if (win->Flags & wfClose) b.MoveCStr(2, kClose, cFrame);
            if (win->Flags & wfZoom) {
                TPoint minSize, maxSize;
                win->SizeLimits(minSize, maxSize);
                b.MoveCStr(w - 5, win->Size == maxSize ? kUnZoom : kZoom, cFrame);
            }
        }
    }
    WriteLine(0, 0, w, 1, b);

    // Sides.
    TDrawBuffer side(w);
    side.MoveChar(0, ' ', frameAttr, w);
    side.PutChar(0, border.Side);
    side.PutChar(w - 1, border.Side);
    if (Size.Y > 2) WriteLine(0, 1, w, Size.Y - 2, side);

    // Bottom line with the resize corner.
    if (Size.Y > 1) {
        TDrawBuffer bottom(w);
        bottom.MoveChar(0, border.Top, frameAttr, w);
        bottom.PutChar(0, border.BottomLeft);
        bottom.PutChar(w - 1, border.BottomRight);
        if (active && win && (win->Flags & wfGrow)) bottom.MoveCStr(w - 2, kDragCorner, cFrame);
        WriteLine(0, Size.Y - 1, w, 1, bottom);
    }
}

void TFrame::TrackIcon(TEvent& event, int left, int right, uint16_t command) {
    bool inside = true;
    while (MouseEvent(event, evMouseMove | evMouseAuto)) {
        TPoint m = MakeLocal(event.Mouse.Where);
        inside = m.Y == 0 && m.X >= left && m.X <= right;
    }
    // The loop ended on the release, whose position decides: letting go off the icon cancels the
    // command.
    TPoint m = MakeLocal(event.Mouse.Where);
    inside = m.Y == 0 && m.X >= left && m.X <= right;
    if (inside) {
        TEvent e = MakeMessageEvent(evCommand, command, Owner);
        PutEvent(e);
    }
    ClearEvent(event);
}

void TFrame::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    TWindow* win = WindowOf(this);
    if (!win || event.What != evMouseDown) return;
    TPoint mouse = MakeLocal(event.Mouse.Where);
    bool active = (State & sfActive) != 0;
    auto dragWindow = [&](uint8_t mode) {
        TRect limits = win->Owner ? win->Owner->GetExtent() : win->GetBounds();
        TPoint minSize, maxSize;
        win->SizeLimits(minSize, maxSize);
        // DragView follows the mouse until the release, within the owner's area and the window's
        // size limits.
        win->DragView(event, static_cast<uint8_t>(win->DragMode | mode), limits, minSize, maxSize);
        ClearEvent(event);
    };
    if (mouse.Y == 0) {
        // The order matters: a double click is tested before the zoom icon, and moving takes what
        // is left of the title row, even in an inactive window.
        if (active && (win->Flags & wfClose) && mouse.X >= 2 && mouse.X <= 4) {
            TrackIcon(event, 2, 4, cmClose);
        } else if (active && (win->Flags & wfZoom) && event.Mouse.Double) {
            TEvent e = MakeMessageEvent(evCommand, cmZoom, win);
            PutEvent(e);
            ClearEvent(event);
        } else if (active && (win->Flags & wfZoom) && mouse.X >= Size.X - 5 && mouse.X <= Size.X - 3) {
            TrackIcon(event, Size.X - 5, Size.X - 3, cmZoom);
        } else if (win->Flags & wfMove) {
            dragWindow(dmDragMove);
        }
    } else if (active && (win->Flags & wfGrow) && mouse.X >= Size.X - 2 && mouse.Y >= Size.Y - 1) {
        dragWindow(dmDragGrow);
    }
}

const TStreamRec TFrame::Registration = {2, "TFrame", &LoadView<TFrame>, &typeid(TFrame)};

TFrame::TFrame(TStream& stream) : TView(stream) {}
