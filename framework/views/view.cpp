/*
 * The base behaviour of a view: geometry, clipped painting, colours, state flags, events and the
 * command set shared by all views. Changes do not paint at once: DrawView asks the host for a
 * paint, and PaintWithin later sets Paint_ and calls Draw, whose writes are clipped by ClipRow.
 * Events are fetched and put back through the chain of owners, and colours are mapped along the
 * same chain. Message sends an event directly to a receiver and reports which view cleared it.
 */
#include "views/view.h"

#include <algorithm>
#include <climits>

#include "core/keys.h"
#include "core/screen_buffer.h"
#include "views/group.h"
#include "views/view_host.h"

namespace {

TCommandSet StartCommands() {
    TCommandSet s;
    s.EnableAll();
    // Window commands wait until a window is selected.
    for (uint16_t c : {cmZoom, cmClose, cmResize, cmNext, cmPrev}) s.Disable(c);
    return s;
}

// Built on first use, so the set is ready whatever the order in which static objects are
// initialised.
TCommandSet& CurCommandSet() {
    static TCommandSet set = StartCommands();
    return set;
}

}  // namespace

bool TView::CommandSetChanged = false;
TView* TView::TheTopView = nullptr;
// Set only while PaintWithin runs Draw. At other times it is null and the write methods have no
// effect.
const TPaintContext* TView::Paint_ = nullptr;

TView::TView(const TRect& bounds) { SetBounds(bounds); }

TView::~TView() {
    if (TheTopView == this) TheTopView = nullptr;
    // A view destroyed while still inserted leaves its owner first.
    if (Owner) {
        // Cleared first, so the owner does not keep a dying view as its current one.
        if (Owner->Current == this) Owner->Current = nullptr;
        Owner->RemoveView(this);
        Owner = nullptr;
    }
}

// Only stores the bounds, without a repaint. A reversed rectangle gives size 0, not a negative
// one.
void TView::SetBounds(const TRect& bounds) {
    Origin = bounds.A;
    Size = {std::max(0, bounds.B.X - bounds.A.X), std::max(0, bounds.B.Y - bounds.A.Y)};
}

TRect TView::GetBounds() const { return TRect(Origin, Origin + Size); }

TRect TView::GetExtent() const { return TRect(0, 0, Size.X, Size.Y); }

void TView::SizeLimits(TPoint& min, TPoint& max) {
    min = {0, 0};
    if (Owner)
        max = static_cast<TView*>(Owner)->Size;
    else
        max = {INT_MAX / 2, INT_MAX / 2};
}

// Works out new bounds after the owner's size has changed by delta; the owner must already have
// its new size. The result is only returned, not applied.
void TView::CalcBounds(TRect& bounds, TPoint delta) {
    bounds = GetBounds();
    // Relative growth scales the edge with the owner. An owner that had no
    // size leaves nothing to scale by: the near edge then stays and the far
    // one moves with the owner's edge.
    auto grow = [this](int& v, int ownerSize, int d, bool nearEdge) {
        int oldSize = ownerSize - d;
        // With an owner grown from 80 to 120, an edge at 40 goes to (40 * 120 + 40) / 80 = 60.
        if ((GrowMode & gfGrowRel) && oldSize > 0)
            v = (v * ownerSize + oldSize / 2) / oldSize;
        else if (!(GrowMode & gfGrowRel) || !nearEdge)
            v += d;
    };
    TPoint ownerSize = Owner ? static_cast<TView*>(Owner)->Size : Size;
    if (GrowMode & gfGrowLoX) grow(bounds.A.X, ownerSize.X, delta.X, true);
    if (GrowMode & gfGrowHiX) grow(bounds.B.X, ownerSize.X, delta.X, false);
    if (GrowMode & gfGrowLoY) grow(bounds.A.Y, ownerSize.Y, delta.Y, true);
    if (GrowMode & gfGrowHiY) grow(bounds.B.Y, ownerSize.Y, delta.Y, false);
    TPoint minSize, maxSize;
    SizeLimits(minSize, maxSize);
    // The near edge stays and the far one gives way. The inner max keeps the clamp bounds in order
    // when the owner is smaller than the minimum size.
    bounds.B.X = bounds.A.X + std::clamp(bounds.B.X - bounds.A.X, minSize.X, std::max(minSize.X, maxSize.X));
    bounds.B.Y = bounds.A.Y + std::clamp(bounds.B.Y - bounds.A.Y, minSize.Y, std::max(minSize.Y, maxSize.Y));
}

void TView::ChangeBounds(const TRect& bounds) {
    SetBounds(bounds);
    DrawView();
}

// Moves and sizes within SizeLimits, and calls ChangeBounds only for a real change, so a repeated
// request costs no repaint.
void TView::Locate(TRect bounds) {
    TPoint minSize, maxSize;
    SizeLimits(minSize, maxSize);
    bounds.B.X = bounds.A.X + std::clamp(bounds.B.X - bounds.A.X, minSize.X, std::max(minSize.X, maxSize.X));
    bounds.B.Y = bounds.A.Y + std::clamp(bounds.B.Y - bounds.A.Y, minSize.Y, std::max(minSize.Y, maxSize.Y));
    if (bounds != GetBounds()) ChangeBounds(bounds);
}

void TView::MoveTo(int x, int y) { Locate(TRect(x, y, x + Size.X, y + Size.Y)); }

void TView::GrowTo(int x, int y) { Locate(TRect(Origin.X, Origin.Y, Origin.X + x, Origin.Y + y)); }

// Drawing --------------------------------------------------------------

void TView::Draw() {
    TDrawBuffer b(Size.X);
    b.MoveChar(0, ' ', static_cast<uint8_t>(GetColor(1)), Size.X);
    WriteLine(0, 0, Size.X, Size.Y, b);
}

void TView::DrawView() {
    if (State & sfVisible) TViewHost::Current().RequestPaint();
}

// Returns the visible cells of one row and how many were cut off at the left, so callers can skip
// as much of their source. With the origin at 10, width 20 and a clip from 15 to 25, that is 10
// cells with 5 skipped. An empty result means there is nothing to write.
TView::TClippedRow TView::ClipRow(const TPaintContext* context, int x, int y, int width) {
    if (!context || width <= 0) return {};
    TRect clip = context->Clip;
    // Keeps the span below inside the screen row, even if the clip is larger than the screen.
    clip.Intersect(TRect({0, 0}, context->Screen->Size()));
    // Wide enough that no sum of int coordinates and widths overflows.
    long long row = static_cast<long long>(context->Origin.Y) + y;
    if (row < clip.A.Y || row >= clip.B.Y) return {};
    long long from = static_cast<long long>(context->Origin.X) + x;
    long long to = from + width;
    long long first = std::max<long long>(from, clip.A.X);
    long long last = std::min<long long>(to, clip.B.X);
    if (first >= last) return {};
    std::span<TCell> cells = context->Screen->Row(static_cast<int>(row));
    return {cells.subspan(static_cast<size_t>(first), static_cast<size_t>(last - first)),
            static_cast<size_t>(first - from)};
}

void TView::WriteBuf(int x, int y, int w, int h, std::span<const TCell> buf) {
    if (w <= 0) return;
    size_t width = static_cast<size_t>(w);
    // Stops before the first row that the buffer cannot fill completely.
    for (int row = 0; row < h && (static_cast<size_t>(row) + 1) * width <= buf.size(); ++row) {
        TClippedRow dst = ClipRow(Paint_, x, y + row, w);
        auto src = buf.subspan(static_cast<size_t>(row) * width + dst.Skipped, dst.Cells.size());
        std::copy(src.begin(), src.end(), dst.Cells.begin());
    }
}

// Repeats the same buffer row h times, which is how Draw fills the whole view from one line.
void TView::WriteLine(int x, int y, int w, int h, const TDrawBuffer& buf) {
    w = std::min(w, buf.Width());
    for (int row = 0; row < h; ++row) {
        TClippedRow dst = ClipRow(Paint_, x, y + row, w);
        auto src = buf.Cells().subspan(dst.Skipped, dst.Cells.size());
        std::copy(src.begin(), src.end(), dst.Cells.begin());
    }
}

void TView::WriteStr(int x, int y, std::string_view str, uint8_t color) {
    TClippedRow dst = ClipRow(Paint_, x, y, static_cast<int>(std::min<size_t>(str.size(), INT_MAX)));
    if (dst.Cells.empty()) return;
    // Looked up after the clip test, as it walks the chain of owners.
    uint8_t attr = MapColor(color);
    for (size_t i = 0; i < dst.Cells.size(); ++i)
        dst.Cells[i] = TCell{static_cast<uint8_t>(str[dst.Skipped + i]), attr};
}

void TView::WriteChar(int x, int y, uint8_t ch, uint8_t color, int count) {
    TClippedRow dst = ClipRow(Paint_, x, y, count);
    if (dst.Cells.empty()) return;
    std::fill(dst.Cells.begin(), dst.Cells.end(), TCell{ch, MapColor(color)});
}

// Turns the parent's context into this view's own: the origin is added and the clip shrinks to the
// part both share, so a view cannot paint outside its owner.
void TView::PaintWithin(const TPaintContext& parent) {
    TPaintContext mine;
    mine.Screen = parent.Screen;
    mine.Origin = parent.Origin + Origin;
    mine.Clip = TRect(mine.Origin, mine.Origin + Size);
    mine.Clip.Intersect(parent.Clip);
    if (!mine.Clip.Empty()) {
        // Saved and restored because Draw may paint other views in turn, each with its own
        // context.
        const TPaintContext* saved = Paint_;
        Paint_ = &mine;
        Draw();
        Paint_ = saved;
    }
    // The shadow lies outside the view's own clip, so it uses the parent's context, even when the
    // view itself is fully hidden.
    if (State & sfShadow) DrawShadow(parent);
}

// Changes only the attributes, so the text below stays readable. A view of 10 by 5 at 0,0 with a
// shadow of 2 by 1 shades columns 10 and 11 on rows 1 to 5, then columns 2 to 9 on row 5; the
// strips do not overlap.
void TView::DrawShadow(const TPaintContext& parent) const {
    // In the owner's coordinates: a strip right of the view, lowered by the
    // shadow's height, and one below it, moved right by the shadow's width.
    auto shade = [&](int x, int y, int width) {
        for (TCell& cell : ClipRow(&parent, x, y, width).Cells) cell.Attr = ShadowAttr;
    };
    for (int y = Origin.Y + ShadowSize.Y; y < Origin.Y + Size.Y + ShadowSize.Y; ++y)
        shade(Origin.X + Size.X, y, ShadowSize.X);
    for (int y = Origin.Y + Size.Y; y < Origin.Y + Size.Y + ShadowSize.Y; ++y)
        shade(Origin.X + ShadowSize.X, y, Size.X - ShadowSize.X);
}

// Colors --------------------------------------------------------------

std::string_view TView::GetPalette() const { return {}; }

// Palettes are indexed from 1, and each entry is an index into the palette of the next owner up.
// If the first byte here is 4, index 1 becomes entry 4 further up. Views with an empty palette
// pass the index on unchanged, and what remains at the top is the attribute. Index 0 or one past a
// palette's end gives kErrorAttr.
uint8_t TView::MapColor(uint8_t index) const {
    if (index == 0) return kErrorAttr;
    const TView* cur = this;
    while (cur) {
        std::string_view p = cur->GetPalette();
        if (!p.empty()) {
            if (index > p.size()) return kErrorAttr;
            index = static_cast<uint8_t>(p[index - 1]);
            if (index == 0) return kErrorAttr;
        }
        cur = cur->Owner;
    }
    return index;
}

// Maps two colours packed in one word: 0x0201 gives colour 1 in the low byte and colour 2 in the
// high one. An absent high byte stays 0 and does not become the error attribute.
uint16_t TView::GetColor(uint16_t color) const {
    uint16_t result = MapColor(static_cast<uint8_t>(color & 0xFF));
    if (color >> 8) result |= static_cast<uint16_t>(MapColor(static_cast<uint8_t>(color >> 8)) << 8);
    return result;
}

// Cursor ---------------------------------------------------------------

void TView::SetCursor(int x, int y) {
    Cursor = {x, y};
    DrawView();
}

void TView::ShowCursor() { SetState(sfCursorVis, true); }
void TView::HideCursor() { SetState(sfCursorVis, false); }
void TView::NormalCursor() { SetState(sfCursorIns, false); }
void TView::BlockCursor() { SetState(sfCursorIns, true); }

// State ----------------------------------------------------------------

void TView::SetState(uint16_t aState, bool enable) {
    if (enable)
        State |= aState;
    else
        State &= static_cast<uint16_t>(~aState);
    // Without an owner only the flag changes; nobody needs telling and nothing is repainted.
    if (!Owner) return;
    // Compares the whole value, so these side effects run only when the flag is passed alone.
    switch (aState) {
        case sfVisible:
            // A view counts as exposed only under an exposed owner.
            if (Owner->State & sfExposed) SetState(sfExposed, enable);
            if (Options & ofSelectable) Owner->ResetCurrent();
            // Asked for directly, because DrawView ignores a view that has just been hidden, and
            // its old cells must still be painted over.
            TViewHost::Current().RequestPaint();
            break;
        case sfFocused: Message(Owner, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this); break;
        default: break;
    }
    DrawView();
}

void TView::Show() {
    if (!(State & sfVisible)) SetState(sfVisible, true);
}

void TView::Hide() {
    if (State & sfVisible) SetState(sfVisible, false);
}

// A view with ofTopSelect is brought to the front, and becomes current through the ResetCurrent
// call in PutInFrontOf.
void TView::Select() {
    if (!(Options & ofSelectable)) return;
    if (Options & ofTopSelect)
        MakeFirst();
    else if (Owner)
        Owner->SetCurrent(this, TSelectMode::Normal);
}

// Focuses the owners first, from the top down. False means that the view losing the focus, here or
// further up, has ofValidate and refused in Valid; the current view then stays. A selected or
// modal view succeeds at once.
bool TView::Focus() {
    bool result = true;
    if (!(State & (sfSelected | sfModal))) {
        if (Owner) {
            result = Owner->Focus();
            if (result) {
                TView* cur = Owner->Current;
                if (!cur || !(cur->Options & ofValidate) || cur->Valid(cmReleasedFocus))
                    Select();
                else
                    return false;
            }
        }
    }
    return result;
}

void TView::MakeFirst() {
    if (Owner) PutInFrontOf(Owner->First());
}

void TView::PutInFrontOf(TView* target) {
    // A target under another owner is ignored, as is the view itself, which MakeFirst passes when
    // the view is already in front.
    if (!Owner || target == this || (target && target->Owner != Owner)) return;
    if (target && NextView() == target) {
        // Already there; a selectable view still becomes current.
        if ((Options & ofSelectable) && (State & sfVisible)) Owner->ResetCurrent();
        return;
    }
    Owner->RemoveView(this);
    Owner->InsertView(this, target);
    if ((Options & ofSelectable) && (State & sfVisible)) Owner->ResetCurrent();
    TViewHost::Current().RequestPaint();
}

TView* TView::NextView() const {
    if (!Owner) return nullptr;
    int i = Owner->IndexOf(this);
    return Owner->At(i + 1);
}

TView* TView::PrevView() const {
    if (!Owner) return nullptr;
    int i = Owner->IndexOf(this);
    return i > 0 ? Owner->At(i - 1) : nullptr;
}

// TheTopView overrides the search. Otherwise this is the nearest modal view, starting with this
// one, or null if there is none.
TView* TView::TopView() {
    if (TheTopView) return TheTopView;
    TView* p = this;
    while (p && !(p->State & sfModal)) p = p->Owner;
    return p;
}

// Events ---------------------------------------------------------------

void TView::HandleEvent(TEvent& event) {
    if (event.What == evMouseDown) {
        if (!(State & (sfSelected | sfDisabled)) && (Options & ofSelectable)) {
            // A click on an unselected view only selects it, unless ofFirstClick lets the same
            // click through. If the focus change is refused, the click is dropped.
            if (!Focus() || !(Options & ofFirstClick)) ClearEvent(event);
        }
    }
}

void TView::GetEvent(TEvent& event) {
    if (Owner)
        Owner->GetEvent(event);
    else
        event.What = evNothing;
}

void TView::PutEvent(TEvent& event) {
    if (Owner) Owner->PutEvent(event);
}

// InfoPtr records who handled the event; Message returns it to the sender.
void TView::ClearEvent(TEvent& event) {
    event.What = evNothing;
    event.Message.InfoPtr = this;
}

// Peeks by taking an event and putting it back.
bool TView::EventAvail() {
    TEvent e;
    GetEvent(e);
    if (e.What != evNothing) PutEvent(e);
    return e.What != evNothing;
}

// Events other than key presses are dropped while waiting.
void TView::KeyEvent(TEvent& event) {
    do {
        GetEvent(event);
    } while (event.What != evKeyDown);
}

// Waits for an event in mask and returns false once the button is released, so callers can use it
// as the condition of a do loop.
bool TView::MouseEvent(TEvent& event, uint16_t mask) {
    do {
        GetEvent(event);
    } while (!(event.What & (mask | evMouseUp)));
    return event.What != evMouseUp;
}

TPoint TView::MakeGlobal(TPoint local) const {
    for (const TView* p = this; p; p = p->Owner) local += p->Origin;
    return local;
}

TPoint TView::MakeLocal(TPoint global) const {
    for (const TView* p = this; p; p = p->Owner) global -= p->Origin;
    return global;
}

bool TView::MouseInView(TPoint global) const { return GetExtent().Contains(MakeLocal(global)); }

bool TView::ContainsMouse(const TEvent& event) const { return (State & sfVisible) && MouseInView(event.Mouse.Where); }

void TView::MoveGrow(TPoint p, TPoint s, const TRect& limits, TPoint minSize, TPoint maxSize, uint8_t mode) {
    s.X = std::clamp(s.X, minSize.X, std::max(minSize.X, maxSize.X));
    s.Y = std::clamp(s.Y, minSize.Y, std::max(minSize.Y, maxSize.Y));
    // Keeps at least one column within the limits: a view 10 wide in limits 0 to 80 may stand from
    // -9 to 79. The mode flags below narrow this to whole edges.
    p.X = std::min(std::max(p.X, limits.A.X - s.X + 1), limits.B.X - 1);
    p.Y = std::min(std::max(p.Y, limits.A.Y - s.Y + 1), limits.B.Y - 1);
    if (mode & dmLimitLoX) p.X = std::max(p.X, limits.A.X);
    if (mode & dmLimitLoY) p.Y = std::max(p.Y, limits.A.Y);
    if (mode & dmLimitHiX) p.X = std::min(p.X, limits.B.X - s.X);
    if (mode & dmLimitHiY) p.Y = std::min(p.Y, limits.B.Y - s.Y);
    Locate(TRect(p, p + s));
}

// Runs its own event loop until the button is released or Enter or Esc is pressed. sfDragging is
// set meanwhile, which also changes the help context.
void TView::DragView(TEvent& event, uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize) {
    SetState(sfDragging, true);
    if (event.What == evMouseDown) {
        TPoint ownerLocal = Owner ? static_cast<TView*>(Owner)->MakeLocal(event.Mouse.Where) : event.Mouse.Where;
        if (mode & dmDragMove) {
            // Keeps the grabbed point under the mouse. With the origin at 10,5 and a click at 12,5
            // the offset is -2,0, so a mouse at 20,8 moves the view to 18,8. The owner's
            // coordinates are used because the view's own shift as it moves.
            TPoint offset = Origin - ownerLocal;
            do {
                TPoint m = Owner ? static_cast<TView*>(Owner)->MakeLocal(event.Mouse.Where) : event.Mouse.Where;
                MoveGrow(m + offset, Size, limits, minSize, maxSize, mode);
            } while (MouseEvent(event, evMouseMove));
        } else {
            // The size changes by as much as the mouse moves, wherever the press was.
            TPoint offset = Size - ownerLocal;
            do {
                TPoint m = Owner ? static_cast<TView*>(Owner)->MakeLocal(event.Mouse.Where) : event.Mouse.Where;
                MoveGrow(Origin, m + offset, limits, minSize, maxSize, mode);
            } while (MouseEvent(event, evMouseMove));
        }
    } else {
        // Kept so that Esc can put the view back.
        TRect saved = GetBounds();
        for (;;) {
            TPoint p = Origin;
            TPoint s = Size;
            KeyEvent(event);
            // Shift with an arrow resizes if the mode allows it; otherwise the arrow moves the
            // view.
            bool grow = (mode & dmDragGrow) && (event.KeyDown.ControlKeyState & kbShift);
            bool move = (mode & dmDragMove) != 0;
            bool done = false;
            switch (event.KeyDown.KeyCode) {
                case kbLeft:
                    if (grow)
                        s.X--;
                    else if (move)
                        p.X--;
                    break;
                case kbRight:
                    if (grow)
                        s.X++;
                    else if (move)
                        p.X++;
                    break;
                case kbUp:
                    if (grow)
                        s.Y--;
                    else if (move)
                        p.Y--;
                    break;
                case kbDown:
                    if (grow)
                        s.Y++;
                    else if (move)
                        p.Y++;
                    break;
                case kbCtrlLeft:
                case kbHome:
                    if (move) p.X = limits.A.X;
                    break;
                case kbCtrlRight:
                case kbEnd:
                    if (move) p.X = limits.B.X - s.X;
                    break;
                case kbPgUp:
                    if (move) p.Y = limits.A.Y;
                    break;
                case kbPgDn:
                    if (move) p.Y = limits.B.Y - s.Y;
                    break;
                case kbEnter: done = true; break;
                case kbEsc:
                    Locate(saved);
                    done = true;
                    break;
                default: break;
            }
            if (done) break;
            MoveGrow(p, s, limits, minSize, maxSize, mode);
        }
    }
    SetState(sfDragging, false);
}

// Modal execution --------------------------------------------------------

uint16_t TView::Execute() { return cmCancel; }

// Passes the command to the modal view above and ends nothing itself when this view is the top
// one.
void TView::EndModal(uint16_t command) {
    TView* top = TopView();
    if (top && top != this) top->EndModal(command);
}

bool TView::Valid(uint16_t) { return true; }

uint16_t TView::GetHelpCtx() {
    if (State & sfDragging) return hcDragging;
    return HelpCtx;
}

size_t TView::DataSize() { return 0; }
void TView::GetData(void*) {}
void TView::SetData(const void*) {}

// Commands -------------------------------------------------------------

bool TView::CommandEnabled(uint16_t command) { return CurCommandSet().Has(command); }

void TView::EnableCommands(const TCommandSet& commands) {
    TCommandSet next = CurCommandSet();
    next += commands;
    // CommandSetChanged is raised only by a real difference, so enabling commands that are already
    // enabled causes no update. The set belongs to all views, not to the one making the call.
    if (!(next == CurCommandSet())) {
        CurCommandSet() = next;
        CommandSetChanged = true;
    }
}

void TView::DisableCommands(const TCommandSet& commands) {
    TCommandSet next = CurCommandSet();
    next -= commands;
    if (!(next == CurCommandSet())) {
        CurCommandSet() = next;
        CommandSetChanged = true;
    }
}

void TView::EnableCommand(uint16_t command) { EnableCommands(TCommandSet{command}); }
void TView::DisableCommand(uint16_t command) { DisableCommands(TCommandSet{command}); }
TCommandSet TView::GetCommands() { return CurCommandSet(); }
TCommandSet TView::InitialCommands() { return StartCommands(); }

void TView::SetCommands(const TCommandSet& commands) {
    if (!(commands == CurCommandSet())) {
        CurCommandSet() = commands;
        CommandSetChanged = true;
    }
}

// Runs the receiver's handler before returning. The result is the view that cleared the event, or
// null if nobody did or there was no receiver, so a sender can use it to ask whether anyone
// answers.
TView* Message(TView* receiver, uint16_t what, uint16_t command, void* infoPtr) {
    if (!receiver) return nullptr;
    TEvent e = MakeMessageEvent(what, command, infoPtr);
    receiver->HandleEvent(e);
    if (e.What == evNothing) return static_cast<TView*>(e.Message.InfoPtr);
    return nullptr;
}

// Deletes nothing itself: the view first leaves its owner and is then handed to the host's queue.
void DestroyView(TView* view) {
    if (!view) return;
    if (view->Owner) view->Owner->Delete(view);
    TViewHost::Current().QueueDestroy(view);
}
