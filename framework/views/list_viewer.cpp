/*
 * Shows a scrolling list of numbered items in one or more columns, filling each column downwards
 * before the next. Keys, the mouse and the vertical scroll bar lead to FocusItemNum, which clamps
 * to the range, and on to FocusItem, which moves TopItem so that the focused item is in view. A
 * derived list supplies text through GetText and calls SetRange when its count changes. The
 * vertical bar's value mirrors Focused, while the horizontal bar's value shifts the drawn text.
 */
#include "views/list_viewer.h"

#include <algorithm>

#include "core/keys.h"
#include "views/group.h"
#include "views/scroll_bar.h"

namespace {
constexpr uint8_t kDivider = 0xB3;  // │
constexpr char kEmpty[] = "<empty>";
// While the mouse is held above or below a one-column list, the focus moves
// by one on every fourth auto-repeat.
constexpr int kAutosToSkip = 4;
}  // namespace

TListViewer::TListViewer(const TRect& bounds, int numCols, TScrollBar* hScrollBar, TScrollBar* vScrollBar)
    : TView(bounds), HScrollBar(hScrollBar), VScrollBar(vScrollBar), NumCols(std::max(numCols, 1)) {
    Options |= ofFirstClick | ofSelectable;
    // The scroll bars report clicks and changes by broadcast, which HandleEvent listens for.
    EventMask |= evBroadcast;
    if (VScrollBar) {
        // With one column a page step is a row short of the height, so one item stays in view: 9
        // for a height of 10.
        int pgStep = NumCols == 1 ? Size.Y - 1 : Size.Y * NumCols;
        VScrollBar->SetStep(pgStep, 1);
    }
    if (HScrollBar) HScrollBar->SetStep(Size.X / NumCols, 1);
}

std::string_view TListViewer::GetPalette() const {
    // Active, inactive, focused, selected, divider.
    static constexpr char kPalette[] = "\x1A\x1A\x1B\x1C\x1D";
    return {kPalette, 5};
}

std::string TListViewer::GetText(int, int) { return {}; }

bool TListViewer::IsSelected(int item) { return item == Focused; }

void TListViewer::SelectItem(int) { Message(Owner, evBroadcast, cmListItemSelected, this); }

// The extra cell holds the divider. A width of 40 with 2 columns gives 21, so columns start at 0
// and 21 and the last divider falls just past the view's edge.
int TListViewer::ColumnWidth() const { return Size.X / NumCols + 1; }

void TListViewer::Draw() {
    bool active = GetState(sfSelected | sfActive);
    auto normal = static_cast<uint8_t>(GetColor(active ? 1 : 2));
    auto focusedColor = static_cast<uint8_t>(GetColor(3));
    auto selected = static_cast<uint8_t>(GetColor(4));
    auto divider = static_cast<uint8_t>(GetColor(5));
    int indent = HScrollBar ? HScrollBar->Value : 0;
    int colWidth = ColumnWidth();
    TDrawBuffer b(Size.X);
    for (int i = 0; i < Size.Y; ++i) {
        for (int j = 0; j < NumCols; ++j) {
            // Counts down the columns: with 5 rows and TopItem 10, row 2 of column 1 shows item 5
            // + 2 + 10 = 17.
            int item = j * Size.Y + i + TopItem;
            int curCol = j * colWidth;
            uint8_t color = normal;
            // The focus colour wins over the selected one, and the cursor follows it. In an
            // inactive list the focused item falls through to IsSelected instead.
            if (active && Focused == item && Range > 0) {
                color = focusedColor;
                SetCursor(curCol + 1, i);
            } else if (item < Range && IsSelected(item)) {
                color = selected;
            }
            b.MoveChar(curCol, ' ', color, colWidth);
            if (item < Range) {
                // Asks for the scrolled-off characters as well, since the first indent characters
                // are cut away below. Text no longer than the indent leaves the cell blank and
                // keeps substr within the string.
                std::string text = GetText(item, colWidth + indent);
                if (static_cast<int>(text.size()) > indent)
                    b.MoveStr(curCol + 1, std::string_view(text).substr(indent, colWidth), color);
            } else if (i == 0 && j == 0) {
                b.MoveStr(curCol + 1, kEmpty, static_cast<uint8_t>(GetColor(1)));
            }
            b.MoveChar(curCol + colWidth - 1, kDivider, divider, 1);
        }
        WriteLine(0, i, Size.X, 1, b);
    }
}

// Expects an item within the range; FocusItemNum is the clamping way in.
void TListViewer::FocusItem(int item) {
    // Set before the bar moves, so that a change broadcast carrying the same value is not taken by
    // HandleEvent as a new focus.
    Focused = item;
    if (VScrollBar)
        VScrollBar->SetValue(item);
    else
        DrawView();
    int page = Size.Y * NumCols;
    if (item < TopItem) {
        // One column scrolls just far enough; several scroll by whole columns, so TopItem stays at
        // the head of one.
        TopItem = NumCols == 1 ? item : item - item % Size.Y;
    } else if (item >= TopItem + page) {
        // Puts the item in the last row or column. With 5 rows, TopItem 0 and item 7, one column
        // gives 3, showing 3 to 7. With two columns, item 12 gives 12 - 2 - 5 = 5, showing 5 to
        // 14.
        TopItem = NumCols == 1 ? item - Size.Y + 1 : item - item % Size.Y - Size.Y * (NumCols - 1);
    }
    TopItem = std::max(TopItem, 0);
    DrawView();
}

void TListViewer::FocusItemNum(int item) {
    if (Range <= 0) return;
    FocusItem(std::clamp(item, 0, Range - 1));
}

// Pulls Focused and then TopItem back within the new range before the bar is told, so the bar gets
// a value inside its limits. An empty range leaves both at 0.
void TListViewer::SetRange(int aRange) {
    Range = std::max(aRange, 0);
    if (Focused >= Range) Focused = std::max(Range - 1, 0);
    if (TopItem > Focused) TopItem = Focused;
    if (VScrollBar) VScrollBar->SetParams(Focused, 0, std::max(Range - 1, 0), VScrollBar->PgStep, VScrollBar->ArStep);
    DrawView();
}

// The inverse of the layout in Draw. It may name a cell past the last item; FocusItemNum clamps
// that.
int TListViewer::ItemAt(TPoint local) const { return local.Y + Size.Y * (local.X / ColumnWidth()) + TopItem; }

// Follows the mouse until the button is released. Each pass first focuses the item found on the
// pass before, then works out the next one from the current event.
void TListViewer::TrackMouse(TEvent& event) {
    // Kept now because MouseEvent overwrites the event.
    bool doubleClick = event.Mouse.Double;
    int newItem = Focused;
    TPoint mouse = MakeLocal(event.Mouse.Where);
    if (GetExtent().Contains(mouse)) newItem = ItemAt(mouse);
    int oldItem = Focused;
    int autos = 0;
    do {
        if (newItem != oldItem) {
            FocusItemNum(newItem);
            oldItem = newItem;
        }
        mouse = MakeLocal(event.Mouse.Where);
        if (GetExtent().Contains(mouse)) {
            newItem = ItemAt(mouse);
            // Goes to the loop condition, which fetches the next event.
            continue;
        }
        // Outside the list: held there, the mouse scrolls it.
        if (event.What != evMouseAuto || ++autos < kAutosToSkip) continue;
        autos = 0;
        if (NumCols == 1) {
            if (mouse.Y < 0)
                newItem = Focused - 1;
            else if (mouse.Y >= Size.Y)
                newItem = Focused + 1;
        } else if (mouse.X < 0) {
            // Beyond the sides the focus moves by a whole column.
            newItem = Focused - Size.Y;
        } else if (mouse.X >= Size.X) {
            newItem = Focused + Size.Y;
        } else if (mouse.Y < 0) {
            // Above or below several columns the focus goes to the end of its own column: with 5
            // rows, item 12 goes to 10 or 14.
            newItem = Focused - Focused % Size.Y;
        } else if (mouse.Y >= Size.Y) {
            newItem = Focused - Focused % Size.Y + Size.Y - 1;
        }
    } while (MouseEvent(event, evMouseMove | evMouseAuto));
    // Applies the last position, which the loop left without focusing.
    FocusItemNum(newItem);
    if (doubleClick && Focused < Range) SelectItem(Focused);
}

void TListViewer::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.What == evMouseDown) {
        TrackMouse(event);
        ClearEvent(event);
    } else if (event.What == evKeyDown) {
        int newItem;
        int page = Size.Y * NumCols;
        if (event.KeyDown.CharCode() == ' ' && Focused < Range) {
            SelectItem(Focused);
            newItem = Focused;
        } else {
            switch (CtrlToArrow(event.KeyDown.KeyCode)) {
                case kbUp: newItem = Focused - 1; break;
                case kbDown: newItem = Focused + 1; break;
                case kbRight:
                    // Returns with the event uncleared, so left and right stay available to other
                    // views.
                    if (NumCols == 1) return;
                    newItem = Focused + Size.Y;
                    break;
                case kbLeft:
                    if (NumCols == 1) return;
                    newItem = Focused - Size.Y;
                    break;
                case kbPgDn: newItem = Focused + page; break;
                case kbPgUp: newItem = Focused - page; break;
                // Home and End stay on the visible page: with TopItem 10 and a page of 5 they give
                // items 10 and 14.
                case kbHome: newItem = TopItem; break;
                case kbEnd: newItem = TopItem + page - 1; break;
                case kbCtrlPgDn: newItem = Range - 1; break;
                case kbCtrlPgUp: newItem = 0; break;
                default: return;
            }
        }
        // The cases above may overshoot either end; the clamp here stops them at the first or last
        // item.
        FocusItemNum(newItem);
        ClearEvent(event);
    } else if (event.What == evBroadcast && (Options & ofSelectable)) {
        void* info = event.Message.InfoPtr;
        // The null test keeps a broadcast without a sender from matching a bar that is absent.
        if (event.Message.Command == cmScrollBarClicked && info && (info == HScrollBar || info == VScrollBar)) {
            Focus();
        } else if (event.Message.Command == cmScrollBarChanged) {
            if (info && info == VScrollBar) {
                // Equal values mean that FocusItem itself moved the bar.
                if (VScrollBar->Value != Focused) FocusItemNum(VScrollBar->Value);
            } else if (info && info == HScrollBar) {
                DrawView();
            }
        }
    }
}

// The page steps depend on the size and are set anew; the arrow steps are kept.
void TListViewer::ChangeBounds(const TRect& bounds) {
    TView::ChangeBounds(bounds);
    if (HScrollBar) HScrollBar->SetStep(Size.X / NumCols, HScrollBar->ArStep);
    if (VScrollBar) VScrollBar->SetStep(Size.Y, VScrollBar->ArStep);
}

// The bars are shown while the list is both active and visible, and hidden otherwise.
void TListViewer::SetState(uint16_t aState, bool enable) {
    TView::SetState(aState, enable);
    if (aState & (sfSelected | sfActive | sfVisible)) {
        for (TScrollBar* bar : {HScrollBar, VScrollBar}) {
            if (!bar) continue;
            if (GetState(sfActive) && GetState(sfVisible))
                bar->Show();
            else
                bar->Hide();
        }
        DrawView();
    }
}

const TStreamRec TListViewer::Registration = {5, "TListViewer", &LoadView<TListViewer>, &typeid(TListViewer)};

// Reads the fields in the order Store writes them.
TListViewer::TListViewer(TStream& stream) : TView(stream) {
    GetPeerViewPtr(stream, HScrollBar);
    GetPeerViewPtr(stream, VScrollBar);
    NumCols = stream.ReadInteger();
    TopItem = stream.ReadInteger();
    Focused = stream.ReadInteger();
    Range = stream.ReadInteger();
    // Draw divides the width by the columns and counts items from TopItem.
    if (NumCols < 1 || NumCols > std::max(Size.X, 1) || TopItem < 0 || Focused < 0 || Range < 0)
        stream.Error(stGetError, static_cast<int16_t>(Registration.Type));
}

void TListViewer::Store(TStream& stream) const {
    TView::Store(stream);
    PutPeerViewPtr(stream, HScrollBar);
    PutPeerViewPtr(stream, VScrollBar);
    for (int v : {NumCols, TopItem, Focused, Range}) stream.WriteInteger(static_cast<int16_t>(v));
}
