/*
 * Keeps Delta, the scroll offset of a view, in step with up to two scroll bars, either of which
 * may be null. A bar's change arrives as a broadcast and ScrollDraw copies the bar values into
 * Delta; ScrollTo and SetLimit work the other way, setting the bars first and then reading back
 * what they accepted.
 */
#include "views/scroller.h"

#include "views/scroll_bar.h"

TScroller::TScroller(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar)
    : TView(bounds), HScrollBar(hScrollBar), VScrollBar(vScrollBar) {
    Options |= ofSelectable;
    EventMask |= evBroadcast;
}

std::string_view TScroller::GetPalette() const {
    static constexpr char kPalette[] = "\x06\x07";
    return {kPalette, 2};
}

void TScroller::ChangeBounds(const TRect& bounds) {
    SetBounds(bounds);
    // Bar ranges and page steps depend on Size, so they are worked out again once the new bounds
    // are set.
    SetLimit(Limit.X, Limit.Y);
    DrawView();
}

void TScroller::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.What == evBroadcast && event.Message.Command == cmScrollBarChanged &&
        (event.Message.InfoPtr == HScrollBar || event.Message.InfoPtr == VScrollBar))
        ScrollDraw();
}

void TScroller::ScrollDraw() {
    TPoint d{HScrollBar ? HScrollBar->Value : Delta.X, VScrollBar ? VScrollBar->Value : Delta.Y};
    if (d != Delta) {
        // The cursor moves against the scroll to stay on the same content: when Delta.Y goes from
        // 3 to 5, a cursor at row 4 goes to row 2. An axis without a bar keeps its Delta.
        SetCursor(Cursor.X + Delta.X - d.X, Cursor.Y + Delta.Y - d.Y);
        Delta = d;
        DrawView();
    }
}

void TScroller::ScrollTo(int x, int y) {
    if (HScrollBar) HScrollBar->SetValue(x);
    if (VScrollBar) VScrollBar->SetValue(y);
    // Read back from the bars, since SetValue may have clamped the request. If their broadcasts
    // already updated Delta, the test below finds no difference. Without a bar the request is
    // taken as it is.
    TPoint d{HScrollBar ? HScrollBar->Value : x, VScrollBar ? VScrollBar->Value : y};
    if (d != Delta) {
        Delta = d;
        DrawView();
    }
}

// A limit of 100 in a view 20 wide gives the range 0 to 80 and a page of 19, so one column stays
// in sight when paging. Content smaller than the view gives a negative maximum, which SetParams
// raises to 0.
void TScroller::SetLimit(int x, int y) {
    Limit = {x, y};
    if (HScrollBar) HScrollBar->SetParams(HScrollBar->Value, 0, x - Size.X, Size.X - 1, HScrollBar->ArStep);
    if (VScrollBar) VScrollBar->SetParams(VScrollBar->Value, 0, y - Size.Y, Size.Y - 1, VScrollBar->ArStep);
    ScrollDraw();
}

void TScroller::ShowScrollBar(TScrollBar* bar) {
    if (!bar) return;
    if (GetState(sfActive | sfSelected))
        bar->Show();
    else
        bar->Hide();
}

void TScroller::SetState(uint16_t aState, bool enable) {
    TView::SetState(aState, enable);
    // Tests for either bit, as aState may carry several flags at once.
    if (aState & (sfActive | sfSelected)) {
        ShowScrollBar(HScrollBar);
        ShowScrollBar(VScrollBar);
    }
}

const TStreamRec TScroller::Registration = {4, "TScroller", &LoadView<TScroller>, &typeid(TScroller)};

TScroller::TScroller(TStream& stream) : TView(stream) {
    GetPeerViewPtr(stream, HScrollBar);
    GetPeerViewPtr(stream, VScrollBar);
    for (TPoint* p : {&Delta, &Limit}) {
        p->X = stream.ReadInteger();
        p->Y = stream.ReadInteger();
    }
}

void TScroller::Store(TStream& stream) const {
    TView::Store(stream);
    PutPeerViewPtr(stream, HScrollBar);
    PutPeerViewPtr(stream, VScrollBar);
    for (TPoint p : {Delta, Limit}) {
        stream.WriteInteger(static_cast<int16_t>(p.X));
        stream.WriteInteger(static_cast<int16_t>(p.Y));
    }
}
