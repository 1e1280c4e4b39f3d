/*
 * Shows a group of labelled items in columns filled from top to bottom and lets keys and mouse
 * move among them and choose one. Sel is the item under the cursor, Value holds the data of the
 * marks, and EnableMask has one bit per item that may be chosen. HandleEvent passes keys to
 * HandleKey and follows the mouse itself; both reach Choose, which calls Press and redraws. Mark,
 * Press and MovedTo have no effect here: a descendant such as the check boxes gives them meaning
 * and draws through DrawBox.
 */
#include "views/cluster.h"

#include <algorithm>
#include <cctype>

#include "core/keys.h"
#include "views/group.h"
#include "views/menu.h"

namespace {
// Blanks between the icon's start and an item's text, and between columns.
constexpr int kTextIndent = 5;
// Covers the five cells before the text and one blank after it, since Column adds it to bare text
// widths.
constexpr int kColumnGap = 6;
constexpr int kMaskBits = 32;
}  // namespace

TCluster::TCluster(const TRect& bounds, TSItem* strings)
    : TView(bounds), Strings(std::make_unique<TStringCollection>(0, 10)) {
    Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess | ofVersion20;
    // Takes ownership of the list: the texts are moved out and the nodes deleted, so the caller
    // must not use it again.
    while (strings) {
        TSItem* next = strings->Next;
        Strings->AtInsert(Strings->Count, new std::string(std::move(strings->Value)));
        delete strings;
        strings = next;
    }
    SetCursor(2, 0);
    ShowCursor();
}

std::string_view TCluster::GetPalette() const {
    // Normal text, selected text, normal hot key, selected hot key, disabled.
    static constexpr char kPalette[] = "\x10\x11\x12\x12\x1F";
    return {kPalette, 5};
}

bool TCluster::ButtonState(int item) const {
    if (item < 0 || item >= kMaskBits) return false;
    return (EnableMask & (uint32_t{1} << item)) != 0;
}

void TCluster::SetButtonState(uint32_t mask, bool enable) {
    if (enable)
        EnableMask |= mask;
    else
        EnableMask &= ~mask;
    int n = ItemCount();
    // Three items give all = 7; a shift by 32 would be undefined. With none of them enabled the
    // view cannot be selected, and HandleEvent then ignores keys and mouse.
    if (n < kMaskBits) {
        uint32_t all = (uint32_t{1} << n) - 1;
        if (EnableMask & all)
            Options |= ofSelectable;
        else
            Options &= static_cast<uint16_t>(~ofSelectable);
    }
    DrawView();
}

bool TCluster::Mark(int) { return false; }
int TCluster::MultiMark(int item) { return Mark(item) ? 1 : 0; }
void TCluster::Press(int) {}
void TCluster::MovedTo(int) {}

size_t TCluster::DataSize() { return 2; }

void TCluster::GetData(void* rec) {
    auto* bytes = static_cast<uint8_t*>(rec);
    // Lowest byte first: 0x0105 goes out as 05 01. DataSize must not exceed 4, the bytes in Value.
    for (size_t i = 0; i < DataSize(); ++i) bytes[i] = static_cast<uint8_t>(Value >> (8 * i));
}

void TCluster::SetData(const void* rec) {
    const auto* bytes = static_cast<const uint8_t*>(rec);
    Value = 0;
    for (size_t i = 0; i < DataSize(); ++i) Value |= uint32_t{bytes[i]} << (8 * i);
    DrawView();
}

void TCluster::SetState(uint16_t aState, bool enable) {
    TView::SetState(aState, enable);
    if (aState & (sfSelected | sfFocused)) DrawView();
}

// Finds where the item's column starts by adding up the widest text of each column before it and
// the gap. With two rows and text lengths 4, 7 and 3, item 2 starts at 7 + 6 = 13. An index past
// the last item is allowed and reuses the last length; callers get the right edge of the last
// column that way.
int TCluster::Column(int item) {
    if (item < Size.Y) return 0;
    int width = 0;
    int col = -kColumnGap;
    int l = 0;
    int n = ItemCount();
    for (int i = 0; i <= item; ++i) {
        if (i % Size.Y == 0) {
            col += width + kColumnGap;
            width = 0;
        }
        if (i < n) l = CStrLen(Strings->Str(i));
        width = std::max(width, l);
    }
    return col;
}

// Gives the item under a local point, or -1. In the example of Column, x = 14 passes 13 but not
// 22, so i is 2; row 0 gives item 2, and row 1 gives 3, which is past the end.
int TCluster::FindSel(TPoint local) {
    if (!GetExtent().Contains(local) || Size.Y <= 0) return -1;
    int i = 0;
    int n = ItemCount();
    while (i < n && local.X >= Column(i + Size.Y)) i += Size.Y;
    int s = i + local.Y;
    return s < n ? s : -1;
}

void TCluster::DrawBox(std::string_view icon, char marker) {
    char markers[2] = {' ', marker};
    DrawMultiBox(icon, std::string_view(markers, 2));
}

void TCluster::DrawMultiBox(std::string_view icon, std::string_view marker) {
    // The low byte colours the text and the high byte the hot key.
    uint16_t cNorm = GetColor(0x0301);
    uint16_t cSel = GetColor(0x0402);
    uint16_t cDis = GetColor(0x0505);
    int n = ItemCount();
    TDrawBuffer b(Size.X);
    for (int i = 0; i < Size.Y; ++i) {
        b.MoveChar(0, ' ', static_cast<uint8_t>(cNorm), Size.X);
        for (int j = 0; j * Size.Y + i < n; ++j) {
            int cur = j * Size.Y + i;
            int col = Column(cur);
            if (col >= Size.X) break;
            uint16_t color = !ButtonState(cur) ? cDis : (cur == Sel && (State & sfFocused)) ? cSel : cNorm;
            b.MoveChar(col, ' ', static_cast<uint8_t>(color), Column(cur + Size.Y) - col);
            b.MoveStr(col, icon, static_cast<uint8_t>(color));
            int mark = MultiMark(cur);
            // The mark goes in the icon's third cell; a state without a marker shows a blank.
            b.PutChar(col + 2, mark >= 0 && mark < static_cast<int>(marker.size())
                                   ? static_cast<uint8_t>(marker[static_cast<size_t>(mark)])
                                   : ' ');
            b.MoveCStr(col + kTextIndent, Strings->Str(cur), color);
        }
        WriteLine(0, i, Size.X, 1, b);
    }
    SetCursor(Column(Sel) + 2, Row(Sel));
}

void TCluster::MoveSel(int steps, int item) {
    // More steps than items means the round met no enabled one, so Sel stays.
    if (steps > ItemCount()) return;
    Sel = item;
    MovedTo(Sel);
    DrawView();
}

void TCluster::Choose(int item) {
    if (!ButtonState(item)) return;
    Press(item);
    DrawView();
}

bool TCluster::HandleKey(TEvent& event) {
    int n = ItemCount();
    if (n == 0 || Size.Y <= 0) return false;
    bool focused = (State & sfFocused) != 0;
    // Steps the cursor with next until it is on an enabled item; gives up
    // after a round over all items.
    auto move = [&](auto next) {
        int s = Sel;
        int steps = 0;
        do {
            ++steps;
            s = next(s);
        } while (!ButtonState(s) && steps <= n);
        MoveSel(steps, s);
    };
    uint16_t key = CtrlToArrow(event.KeyDown.KeyCode);
    if (key == kbUp || key == kbDown || key == kbLeft || key == kbRight) {
        if (!focused) return false;
        switch (key) {
            case kbUp: move([&](int s) { return s > 0 ? s - 1 : n - 1; }); break;
            case kbDown: move([&](int s) { return s + 1 < n ? s + 1 : 0; }); break;
            case kbRight:
                // To the next column, or from the last one to the next row.
                move([&](int s) {
                    // With 7 items in 3 rows, 4 goes to 7, past the end, and 8 % 3 = 2 is the next
                    // row in the first column.
                    s += Size.Y;
                    if (s >= n) {
                        s = (s + 1) % Size.Y;
                        if (s >= n) s = 0;
                    }
                    return s;
                });
                break;
            default:
                // To the column before, or from the first one to the row
                // before in the last column.
                move([&](int s) {
                    if (s <= 0) return n - 1;
                    s -= Size.Y;
                    if (s < 0) {
                        // With the same 7 items, 1 becomes -2 and then 9 - 2 - 1 = 6, one row up
                        // in the last column; a place missing from a short last column falls back
                        // to the last item.
                        s = ((n + Size.Y - 1) / Size.Y) * Size.Y + s - 1;
                        if (s >= n) s = n - 1;
                    }
                    return s;
                });
                break;
        }
        return true;
    }
    bool postProcess = Owner && Owner->Phase == TPhase::PostProcess;
    for (int i = 0; i < n; ++i) {
        char c = HotKeyOf(Strings->Str(i));
        if (c == 0) continue;
        if (event.KeyDown.KeyCode == GetAltCode(c) ||
            ((postProcess || focused) && std::toupper(event.KeyDown.CharCode()) == static_cast<unsigned char>(c))) {
            // With a disabled item or a refused focus change nothing is chosen, yet the key counts
            // as used.
            if (ButtonState(i) && Focus()) {
                Sel = i;
                MovedTo(Sel);
                Choose(Sel);
            }
            return true;
        }
    }
    if (event.KeyDown.CharCode() == ' ' && focused) {
        Choose(Sel);
        return true;
    }
    return false;
}

void TCluster::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (!(Options & ofSelectable)) return;
    if (event.What == evMouseDown) {
        int i = FindSel(MakeLocal(event.Mouse.Where));
        // The press moves Sel, but the choice waits until the mouse button is released over that
        // item; meanwhile the cursor shows whether a release would count.
        if (i != -1 && ButtonState(i)) Sel = i;
        DrawView();
        do {
            if (FindSel(MakeLocal(event.Mouse.Where)) == Sel)
                ShowCursor();
            else
                HideCursor();
        } while (MouseEvent(event, evMouseMove));
        ShowCursor();
        if (FindSel(MakeLocal(event.Mouse.Where)) == Sel) Choose(Sel);
        ClearEvent(event);
    } else if (event.What == evKeyDown && !event.KeyDown.Pasted) {
        // Pasted text marks nothing, not even with a blank.
        if (HandleKey(event)) ClearEvent(event);
    }
}

const TStreamRec TCluster::Registration = {13, "TCluster", &LoadView<TCluster>, &typeid(TCluster)};

TCluster::TCluster(TStream& stream) : TView(stream) {
    if ((Options & ofVersion) >= ofVersion20) {
        Value = static_cast<uint32_t>(stream.ReadLongint());
        Sel = stream.ReadInteger();
        EnableMask = static_cast<uint32_t>(stream.ReadLongint());
    } else {
        // The first stream version knew neither long values nor disabled
        // items; the view becomes one of the current version.
        Value = stream.ReadWord();
        Sel = stream.ReadInteger();
        EnableMask = 0xFFFFFFFF;
        Options |= ofVersion20;
    }
    Strings.reset(static_cast<TStringCollection*>(TStringCollection::Load(stream)));
    if (stream.Status != stOk) return;
    // Sel must name an item, or be 0 in an empty cluster; anything else is reported as a stream
    // error.
    if (!Strings || Sel < 0 || Sel >= std::max(ItemCount(), 1))
        stream.Error(stGetError, static_cast<int16_t>(StreamRec().Type));
}

void TCluster::Store(TStream& stream) const {
    TView::Store(stream);
    // The loader takes this layout because both constructors leave the view with ofVersion20 or
    // later.
    stream.WriteLongint(static_cast<int32_t>(Value));
    stream.WriteInteger(static_cast<int16_t>(Sel));
    stream.WriteLongint(static_cast<int32_t>(EnableMask));
    if (Strings) {
        Strings->Store(stream);
    } else {
        // An empty collection is written, as the loader expects one at this place.
        TStringCollection none(0, 0);
        none.Store(stream);
    }
}
