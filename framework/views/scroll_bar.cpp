/*
 * Shows a value between Min and Max as an indicator between two arrows, and lets mouse and keys
 * change it. SetParams is the single place where value, range and steps change: mouse, keys and
 * the small setters all end there, so clamping, redrawing and the cmScrollBarChanged broadcast to
 * the owner follow one path. Length and IndicatorPos give the geometry for both painting and hit
 * testing, which keeps a click in step with what is drawn.
 */
#include "views/scroll_bar.h"

#include <algorithm>

#include "core/keys.h"
#include "views/group.h"

TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {
    if (Vertical()) {
        GrowMode = gfGrowLoX | gfGrowHiX | gfGrowHiY;
        Chars = {0x1E, 0x1F, 0xB1, 0xFE, 0xB2};  // ▲ ▼ ▒ ■ ▓
    } else {
        GrowMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
        Chars = {0x11, 0x10, 0xB1, 0xFE, 0xB2};  // ◄ ► ▒ ■ ▓
    }
}

std::string_view TScrollBar::GetPalette() const {
    static constexpr char kPalette[] = "\x04\x05\x05";
    return {kPalette, 3};
}

// Never below 3, which leaves room for two arrows and one indicator cell even when the view itself
// is smaller.
int TScrollBar::Length() const { return std::max(3, Vertical() ? Size.Y : Size.X); }

// Scales Value to a cell between the arrows, rounding to the nearest. With Length 10, range 0 to
// 100 and Value 50 this is (50 * 7 + 50) / 100 + 1 = 5; Value 100 gives 8, the last cell before
// the arrow. An empty range gives 1 and avoids a division by zero.
int TScrollBar::IndicatorPos() const {
    int r = Max - Min;
    if (r <= 0) return 1;
    return static_cast<int>((static_cast<long long>(Value - Min) * (Length() - 3) + r / 2) / r) + 1;
}

void TScrollBar::Draw() { DrawPos(IndicatorPos()); }

void TScrollBar::DrawPos(int pos) {
    int s = Length() - 1;
    TDrawBuffer b(s + 1);
    uint8_t page = static_cast<uint8_t>(GetColor(1));
    uint8_t arrows = static_cast<uint8_t>(GetColor(2));
    b.MoveChar(0, Chars[0], arrows, 1);
    // With nothing to scroll the whole track gets one filler character and no indicator.
    if (Max == Min) {
        b.MoveChar(1, Chars[4], page, s - 1);
    } else {
        b.MoveChar(1, Chars[2], page, s - 1);
        b.MoveChar(pos, Chars[3], static_cast<uint8_t>(GetColor(3)), 1);
    }
    b.MoveChar(s, Chars[1], arrows, 1);
    // The cells are built as one row. Passing them to WriteBuf with width 1 puts one cell on each
    // screen row, which turns the bar upright.
    if (Vertical())
        WriteBuf(0, 0, 1, s + 1, b.Cells());
    else
        WriteLine(0, 0, s + 1, 1, b);
}

// Takes a point in the view's own coordinates and gives -1 outside it. The indicator is tested
// first, since its cell would otherwise fall into a page area.
int TScrollBar::PartAt(TPoint local) const {
    if (!GetExtent().Contains(local)) return -1;
    int mark = Vertical() ? local.Y : local.X;
    int s = Length() - 1;
    int p = IndicatorPos();
    int part;
    if (mark == p)
        part = sbIndicator;
    else if (mark < 1)
        part = sbLeftArrow;
    else if (mark < p)
        part = sbPageLeft;
    else if (mark < s)
        part = sbPageRight;
    else
        part = sbRightArrow;
    if (Vertical()) part += 4;
    return part;
}

// Bit 1 of the part code picks the page step over the arrow step, and bit 0 set means forward.
int TScrollBar::ScrollStep(int part) {
    int step = (part & 2) ? PgStep : ArStep;
    return (part & 1) ? step : -step;
}

void TScrollBar::ScrollDraw() { Message(Owner, evBroadcast, cmScrollBarChanged, this); }

void TScrollBar::SetParams(int value, int min, int max, int pgStep, int arStep) {
    // A reversed range collapses to min, because std::clamp needs its bounds in order.
    if (max < min) max = min;
    value = std::clamp(value, min, max);
    int oldValue = Value;
    if (oldValue != value || Min != min || Max != max) {
        Value = value;
        Min = min;
        Max = max;
        DrawView();
        // The owner hears only of a changed value; a new range with the same value just repaints.
        // The steps are stored after this, so a receiver still sees the old ones.
        if (oldValue != value) ScrollDraw();
    }
    PgStep = pgStep;
    ArStep = arStep;
}

void TScrollBar::SetRange(int min, int max) { SetParams(Value, min, max, PgStep, ArStep); }
void TScrollBar::SetStep(int pgStep, int arStep) { SetParams(Value, Min, Max, pgStep, arStep); }
void TScrollBar::SetValue(int value) { SetParams(value, Min, Max, PgStep, ArStep); }

void TScrollBar::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.What == evMouseDown) {
        Message(Owner, evBroadcast, cmScrollBarClicked, this);
        int part = PartAt(MakeLocal(event.Mouse.Where));
        if (part == sbIndicator) {
            // Drag the indicator along the bar.
            int s = Length() - 1;
            do {
                TPoint m = MakeLocal(event.Mouse.Where);
                int mark = std::clamp(Vertical() ? m.Y : m.X, 1, std::max(1, s - 1));
                if (s > 2 && Max > Min) {
                    // The inverse of IndicatorPos, rounded. With s = 9 and range 0 to 100, cell 5
                    // gives (4 * 100 + 3) / 7 = 57, and cell 8 gives exactly 100.
                    int v = static_cast<int>(
                        (static_cast<long long>(mark - 1) * (Max - Min) + ((s - 2) >> 1)) / (s - 2) + Min);
                    SetValue(v);
                }
            } while (MouseEvent(event, evMouseMove));
        } else if (part >= 0) {
            do {
                // Steps only while the mouse is over the part first pressed, so paging stops once
                // the indicator arrives under the mouse.
                if (PartAt(MakeLocal(event.Mouse.Where)) == part) SetValue(Value + ScrollStep(part));
            } while (MouseEvent(event, evMouseAuto));
        }
        ClearEvent(event);
    } else if (event.What == evKeyDown && (State & sfVisible)) {
        int i = Value;
        uint16_t key = CtrlToArrow(event.KeyDown.KeyCode);
        if (Vertical()) {
            switch (key) {
                case kbUp: i -= ArStep; break;
                case kbDown: i += ArStep; break;
                case kbPgUp: i -= PgStep; break;
                case kbPgDn: i += PgStep; break;
                case kbCtrlPgUp: i = Min; break;
                case kbCtrlPgDn: i = Max; break;
                // Other keys leave before ClearEvent, so the event stays available to other views.
                default: return;
            }
        } else {
            switch (key) {
                case kbLeft: i -= ArStep; break;
                case kbRight: i += ArStep; break;
                case kbCtrlLeft: i -= PgStep; break;
                case kbCtrlRight: i += PgStep; break;
                case kbHome: i = Min; break;
                case kbEnd: i = Max; break;
                default: return;
            }
        }
        Message(Owner, evBroadcast, cmScrollBarClicked, this);
        SetValue(i);
        ClearEvent(event);
    }
}

const TStreamRec TScrollBar::Registration = {3, "TScrollBar", &LoadView<TScrollBar>, &typeid(TScrollBar)};

TScrollBar::TScrollBar(TStream& stream) : TView(stream) {
    Value = stream.ReadInteger();
    Min = stream.ReadInteger();
    Max = stream.ReadInteger();
    PgStep = stream.ReadInteger();
    ArStep = stream.ReadInteger();
    stream.Read(Chars.data(), Chars.size());
}

void TScrollBar::Store(TStream& stream) const {
    TView::Store(stream);
    // The order must match the reads in the stream constructor; each number is narrowed to 16
    // bits.
    for (int v : {Value, Min, Max, PgStep, ArStep}) stream.WriteInteger(static_cast<int16_t>(v));
    stream.Write(Chars.data(), Chars.size());
}
