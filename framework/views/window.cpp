/*
 * Turns commands, keys and broadcasts into dragging, zooming, closing and selecting for a framed
 * group of views. HandleEvent lets the subviews go first and acts on what they leave; Flags
 * decides which commands it obeys, and SetState switches those commands on and off with selection.
 * Zoom swaps between the largest size and ZoomRect, while CalcBounds refits the window to its
 * owner. The stream constructor reads fields in the order Store writes them.
 */
#include "views/window.h"

#include <algorithm>

#include "core/keys.h"
#include "views/frame.h"
#include "views/scroll_bar.h"

TWindow::TWindow(const TRect& bounds, std::string_view title, int16_t number)
    : TGroup(bounds), ZoomRect(bounds), Number(number), Title(title) {
    State |= sfShadow;
    Options |= ofSelectable | ofTopSelect;
    GrowMode = gfGrowAll | gfGrowRel;
    Frame = new TFrame(GetExtent());
    Insert(Frame);
}

std::string_view TWindow::GetPalette() const {
    static constexpr char kBlue[] = "\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F";
    static constexpr char kCyan[] = "\x10\x11\x12\x13\x14\x15\x16\x17";
    static constexpr char kGray[] = "\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F";
    switch (Palette) {
        case wpCyanWindow: return {kCyan, 8};
        case wpGrayWindow: return {kGray, 8};
        default: return {kBlue, 8};
    }
}

void TWindow::Close() {
    if (Valid(cmClose)) DestroyView(this);  // May destroy this.
}

// A negative maxSize counts as 0 and gives an empty string; cast directly, -1 would become a huge
// length and return the whole title.
std::string TWindow::GetTitle(int maxSize) { return Title.substr(0, static_cast<size_t>(std::max(maxSize, 0))); }

void TWindow::Zoom() {
    TPoint minSize, maxSize;
    SizeLimits(minSize, maxSize);
    // The size alone is compared, so a full-sized window goes back to ZoomRect wherever it stands.
    if (Size != maxSize) {
        ZoomRect = GetBounds();
        Locate(TRect(0, 0, maxSize.X, maxSize.Y));
    } else {
        Locate(ZoomRect);
    }
}

void TWindow::SizeLimits(TPoint& min, TPoint& max) {
    TView::SizeLimits(min, max);
    min = kMinWinSize;
}

// A window keeps the size and the place it was given while its owner has
// room for them, and gets them back when the owner grows again. In a
// smaller owner one that can be resized shrinks to fit (not below its
// smallest size); one that cannot keeps its size and is clipped. Either
// moves left and up only as far as it must. A centred window is centred
// again; a zoomed one fills the owner.
void TWindow::CalcBounds(TRect& bounds, TPoint delta) {
    if (!Owner) {
        TGroup::CalcBounds(bounds, delta);
        return;
    }
    // fitted_ holds the last result. Bounds that differ from it were set elsewhere, by Zoom for
    // example, and become the ones to keep; otherwise kept_ stays as it was, however often the
    // owner shrinks.
    if (fitted_ != GetBounds()) {
        kept_ = GetBounds();
        // Owner->Size is already the new size: after growing from 80x25 to 100x30, delta is 20,5
        // and the subtraction gives back 80x25.
        keptZoomed_ = kept_ == TRect(TPoint{}, Owner->Size - delta);
    }
    const TRect area = Owner->WindowArea();
    const TPoint room = area.B - area.A;
    TPoint minSize, maxSize;
    SizeLimits(minSize, maxSize);
    TPoint size = keptZoomed_ ? room : kept_.B - kept_.A;
    TPoint origin = keptZoomed_ ? area.A : kept_.A;
    if (keptZoomed_ || (Flags & wfGrow)) {
        // The minimum is applied last and beats the room: with a minimum of 16, a width of 40
        // becomes 30 in a room of 30, but 16 in a room of 10.
        size.X = std::max(std::min(size.X, room.X), minSize.X);
        size.Y = std::max(std::min(size.Y, room.Y), minSize.Y);
    }
    if (Options & ofCenterX) origin.X = area.A.X + (room.X - size.X) / 2;
    if (Options & ofCenterY) origin.Y = area.A.Y + (room.Y - size.Y) / 2;
    // In an area from 0 to 50, a window 40 wide kept at 30 moves to 10. One wider than the area
    // starts at its left edge, as that limit is applied last.
    origin.X = std::max(area.A.X, std::min(origin.X, area.B.X - size.X));
    origin.Y = std::max(area.A.Y, std::min(origin.Y, area.B.Y - size.Y));
    bounds = TRect(origin, origin + size);
    fitted_ = bounds;
}

TScrollBar* TWindow::StandardScrollBar(uint16_t options) {
    TRect r = GetExtent();
    // For an extent from 0,0 to 40,10 the vertical bar covers 39,1 to 40,9 and the horizontal one
    // 2,9 to 38,10.
    if (options & sbVertical)
        r = TRect(r.B.X - 1, r.A.Y + 1, r.B.X, r.B.Y - 1);
    else
        r = TRect(r.A.X + 2, r.B.Y - 1, r.B.X - 2, r.B.Y);
    auto* s = new TScrollBar(r);
    Insert(s);
    if (options & sbHandleKeyboard) s->Options |= ofPostProcess;
    return s;
}

void TWindow::HandleEvent(TEvent& event) {
    TGroup::HandleEvent(event);
    if (event.What == evCommand) {
        void* info = event.Message.InfoPtr;
        switch (event.Message.Command) {
            case cmResize:
                if (Flags & (wfMove | wfGrow)) {
                    TRect limits = Owner ? Owner->GetExtent() : GetBounds();
                    TPoint minSize, maxSize;
                    SizeLimits(minSize, maxSize);
                    DragView(event, static_cast<uint8_t>(DragMode | (Flags & (wfMove | wfGrow))), limits, minSize,
                             maxSize);
                    ClearEvent(event);
                }
                break;
            case cmClose:
                if ((Flags & wfClose) && (!info || info == this)) {
                    // Cleared first, since no member may be used once Close has destroyed the
                    // window.
                    ClearEvent(event);
                    if (!(State & sfModal)) {
                        Close();  // May destroy this.
                    } else {
                        // A modal window is not destroyed here; it gets cmCancel as a new event
                        // instead.
                        TEvent e = MakeMessageEvent(evCommand, cmCancel);
                        PutEvent(e);
                    }
                }
                break;
            case cmZoom:
                if ((Flags & wfZoom) && (!info || info == this)) {
                    Zoom();
                    ClearEvent(event);
                }
                break;
            default: break;
        }
    } else if (event.What == evKeyDown) {
        if (event.KeyDown.KeyCode == kbTab) {
            SelectNext(false);
            ClearEvent(event);
        } else if (event.KeyDown.KeyCode == kbShiftTab) {
            SelectNext(true);
            ClearEvent(event);
        }
    } else if (event.What == evBroadcast && event.Message.Command == cmSelectWindowNum) {
        if (event.Message.InfoInt() == Number && (Options & ofSelectable)) {
            Select();
            ClearEvent(event);
        }
    }
}

void TWindow::SetState(uint16_t aState, bool enable) {
    TGroup::SetState(aState, enable);
    if (aState & sfSelected) {
        // The nested call carries sfActive without sfSelected, so it skips this block and the
        // recursion ends there.
        SetState(sfActive, enable);
        TCommandSet windowCommands{cmNext, cmPrev};
        if (Flags & (wfGrow | wfMove)) windowCommands.Enable(cmResize);
        if (Flags & wfClose) windowCommands.Enable(cmClose);
        if (Flags & wfZoom) windowCommands.Enable(cmZoom);
        if (enable)
            EnableCommands(windowCommands);
        else
            DisableCommands(windowCommands);
    }
}

const TStreamRec TWindow::Registration = {7, "TWindow", &LoadView<TWindow>, &typeid(TWindow)};

TWindow::TWindow(TStream& stream) : TGroup(stream) {
    Flags = stream.ReadByte();
    ZoomRect.A.X = stream.ReadInteger();
    ZoomRect.A.Y = stream.ReadInteger();
    ZoomRect.B.X = stream.ReadInteger();
    ZoomRect.B.Y = stream.ReadInteger();
    Number = stream.ReadInteger();
    Palette = stream.ReadInteger();
    // The frame is stored as its 1-based place among the subviews, 0 for none, so the group part
    // must be loaded before this.
    GetSubViewPtr(stream, Frame);
    Title = stream.ReadStr();
}

void TWindow::Store(TStream& stream) const {
    TGroup::Store(stream);
    stream.WriteByte(Flags);
    for (int v : {ZoomRect.A.X, ZoomRect.A.Y, ZoomRect.B.X, ZoomRect.B.Y}) stream.WriteInteger(static_cast<int16_t>(v));
    stream.WriteInteger(Number);
    stream.WriteInteger(Palette);
    PutSubViewPtr(stream, Frame);
    stream.WriteStr(Title);
}
