/*
 * Lets the user edit a palette string byte by byte. Focusing a group broadcasts its items to the
 * item list, focusing an item broadcasts its palette index back here, and ShowEntry then points
 * the display at that byte. Color choices in the selectors change the byte through the display, so
 * Pal holds each edit at once and GetData only has to copy it out.
 */
#include "views/color_dialog.h"

#include <algorithm>
#include <cstring>

#include "views/button.h"
#include "views/color_display.h"
#include "views/color_group_list.h"
#include "views/color_item_list.h"
#include "views/color_selector.h"
#include "views/label.h"
#include "views/mono_selector.h"
#include "views/program.h"
#include "views/scroll_bar.h"
#include "views/standard_palettes.h"

namespace {
// The data record stores the length in one byte, so a longer palette is cut to 255 entries.
constexpr size_t kMaxPalette = 255;
}  // namespace

// Takes over the groups: the caller must not free them, nor use them once the dialog is gone.
TColorDialog::TColorDialog(std::string_view palette, TColorGroup* groups)
    : TDialog(TRect(0, 0, 61, 18), "Colors"), Pal(palette.substr(0, kMaxPalette)), Groups(groups) {
    Options |= ofCentered;

    auto* groupBar = new TScrollBar(TRect(18, 3, 19, 14));
    Insert(groupBar);
    GroupList = new TColorGroupList(TRect(3, 3, 18, 14), groupBar, Groups);
    Insert(GroupList);
    Insert(new TLabel(TRect(2, 2, 8, 3), "~G~roup", GroupList));

    auto* itemBar = new TScrollBar(TRect(41, 3, 42, 14));
    Insert(itemBar);
    ItemList = new TColorItemList(TRect(21, 3, 41, 14), itemBar, Groups ? Groups->Items : nullptr);
    Insert(ItemList);
    Insert(new TLabel(TRect(20, 2, 25, 3), "~I~tem", ItemList));

    if (AppPalette == apMonochrome) {
        MonoSel = new TMonoSelector(TRect(44, 3, 59, 7));
        Insert(MonoSel);
        Insert(new TLabel(TRect(44, 2, 50, 3), "~C~olor", MonoSel));
    } else {
        ForSel = new TColorSelector(TRect(45, 3, 57, 7), TColorSelector::TKind::Foreground);
        Insert(ForSel);
        Insert(new TLabel(TRect(44, 2, 56, 3), "~F~oreground", ForSel));
        BakSel = new TColorSelector(TRect(45, 9, 57, 11), TColorSelector::TKind::Background);
        Insert(BakSel);
        Insert(new TLabel(TRect(44, 8, 56, 9), "~B~ackground", BakSel));
    }

    Display = new TColorDisplay(TRect(44, 12, 58, 14), "Text ");
    Insert(Display);

    Insert(new TButton(TRect(36, 15, 46, 17), "O~K~", cmOK, bfDefault));
    Insert(new TButton(TRect(48, 15, 58, 17), "Cancel", cmCancel, bfNormal));
    // Backwards from the front view wraps to the back, where the views inserted first are.
    SelectNext(false);
    // Starts the chain of broadcasts that fills the item list and the display, so both must exist
    // by now.
    if (Groups) GroupList->FocusItem(0);
}

TColorDialog::~TColorDialog() {
    // The lists point into the groups: the subviews go first.
    while (TView* p = First()) {
        Delete(p);
        delete p;
    }
    DisposeColorGroups(Groups);
}

// Indexes count from 1: index 1 shows Pal[0], while 0 or an index past the end detaches the
// display. The display keeps the pointer, so Pal must not be reallocated without a new call.
void TColorDialog::ShowEntry(int index) {
    if (index >= 1 && static_cast<size_t>(index) <= Pal.size())
        Display->SetColor(reinterpret_cast<uint8_t*>(&Pal[static_cast<size_t>(index - 1)]));
    else
        Display->SetColor(nullptr);
}

void TColorDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    if (event.What == evBroadcast && event.Message.Command == cmNewColorIndex) ShowEntry(event.Message.InfoInt());
}

size_t TColorDialog::DataSize() { return 1 + Pal.size(); }

void TColorDialog::GetData(void* rec) {
    auto* bytes = static_cast<uint8_t*>(rec);
    bytes[0] = static_cast<uint8_t>(Pal.size());
    std::memcpy(bytes + 1, Pal.data(), Pal.size());
}

void TColorDialog::SetData(const void* rec) {
    const auto* bytes = static_cast<const uint8_t*>(rec);
    Pal.assign(reinterpret_cast<const char*>(bytes + 1), bytes[0]);
    // The sample pointed into the old copy.
    TColorItem* item = ColorItemAt(ItemList->Items, ItemList->Focused);
    ShowEntry(item ? item->Index : 0);
}
