/*
 * Records an input line's text in a history list and lets the user bring an earlier entry back.
 * HandleEvent is the entry point: a click or the Down key leads to DropDown, which runs a modal
 * window and copies the chosen text into Link, while a broadcast only records.
 */
#include "views/history.h"

#include <memory>

#include "core/keys.h"
#include "views/group.h"
#include "views/history_list.h"
#include "views/history_window.h"
#include "views/input_line.h"

namespace {
// Rows of entries the drop-down shows at most.
constexpr int kDropDownRows = 7;
}  // namespace

THistory::THistory(const TRect& bounds, TInputLine* link, uint16_t historyId)
    : TView(bounds), Link(link), HistoryId(historyId) {
    // Post-processing offers the icon the keys that the focused input line leaves unhandled;
    // without it the Down key would not arrive here.
    Options |= ofPostProcess;
    EventMask |= evBroadcast;
}

std::string_view THistory::GetPalette() const {
    // Arrow, sides.
    static constexpr char kPalette[] = "\x16\x17";
    return {kPalette, 2};
}

void THistory::Draw() {
    TDrawBuffer b(Size.X);
    // The half blocks that frame the arrow elsewhere are not in code page
    // 850: blanks in the sides' colour frame it here.
    b.MoveCStr(0, " ~\x19~ ", GetColor(0x0102));  // ↓
    WriteLine(0, 0, Size.X, Size.Y, b);
}

void THistory::RecordHistory(std::string_view text) { HistoryAdd(HistoryId, text); }

void THistory::DropDown() {
    // Recorded before the window is built, so a non-empty current text is already entry 0 when the
    // viewer counts its entries.
    RecordHistory(Link->Data);
    TRect r = Link->GetBounds();
    r.A.X -= 1;
    r.B.X += 1;
    r.A.Y -= 1;
    r.B.Y += kDropDownRows;
    r.Intersect(Owner->GetExtent());
    // Taken off after the clipping, so the owner's bottom row stays uncovered. A line with A.Y 5
    // and B.Y 6 gives 4 to 13, then 4 to 12.
    r.B.Y -= 1;
    auto window = std::make_unique<THistoryWindow>(r, HistoryId);
    uint16_t c = Owner->ExecView(window.get());
    if (c == cmOK) {
        std::string chosen = window->GetSelection();
        // The entry may be longer than this line takes, since other lines can share the history
        // id.
        if (static_cast<int>(chosen.size()) > Link->MaxLen) chosen.resize(static_cast<size_t>(Link->MaxLen));
        Link->Data = chosen;
        Link->SelectAll(true);
        Link->DrawView();
    }
}

void THistory::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (!Link || !Owner) return;
    if (event.What == evMouseDown ||
        (event.What == evKeyDown && CtrlToArrow(event.KeyDown.KeyCode) == kbDown && (Link->State & sfFocused))) {
        ClearEvent(event);
        // The event is already cleared, so when the focus is refused the click or key is used up.
        if (!Link->Focus()) return;
        DropDown();
    } else if (event.What == evBroadcast) {
        if ((event.Message.Command == cmReleasedFocus && event.Message.InfoPtr == Link) ||
            event.Message.Command == cmRecordHistory)
            RecordHistory(Link->Data);
    }
}

const TStreamRec THistory::Registration = {19, "THistory", &LoadView<THistory>, &typeid(THistory)};

THistory::THistory(TStream& stream) : TView(stream) {
    // Reads the fields in the order Store writes them, link before id.
    GetPeerViewPtr(stream, Link);
    HistoryId = stream.ReadWord();
}

void THistory::Store(TStream& stream) const {
    TView::Store(stream);
    PutPeerViewPtr(stream, Link);
    stream.WriteWord(HistoryId);
}
