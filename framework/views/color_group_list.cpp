/*
 * Lists the color groups, broadcasts the group that gets the focus and notes in it which item was
 * last focused there, so returning to a group restores its item.
 */
#include "views/color_group_list.h"

#include "views/group.h"

TColorGroupList::TColorGroupList(const TRect& bounds, TScrollBar* scrollBar, TColorGroup* groups)
    : TListViewer(bounds, 1, nullptr, scrollBar), Groups(groups) {
    int count = 0;
    for (TColorGroup* g = groups; g; g = g->Next) ++count;
    SetRange(count);
}

std::string TColorGroupList::GetText(int item, int maxLen) {
    TColorGroup* g = ColorGroupAt(Groups, item);
    return g ? g->Name.substr(0, static_cast<size_t>(std::max(maxLen, 0))) : std::string();
}

void TColorGroupList::FocusItem(int item) {
    // The base class moves the focus first, because the item list answers the broadcast with
    // cmSaveColorIndex, which is stored in the group at Focused.
    TListViewer::FocusItem(item);
    if (TColorGroup* g = ColorGroupAt(Groups, item)) Message(Owner, evBroadcast, cmNewColorItem, g);
}

void TColorGroupList::HandleEvent(TEvent& event) {
    TListViewer::HandleEvent(event);
    if (event.What == evBroadcast && event.Message.Command == cmSaveColorIndex) {
        if (TColorGroup* g = ColorGroupAt(Groups, Focused)) g->Index = static_cast<uint8_t>(event.Message.InfoInt());
    }
}
