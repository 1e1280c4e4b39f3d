/*
 * Lists the items of the focused group, takes a new list on each cmNewColorItem broadcast and
 * reports the focused position and palette index to the owner.
 */
#include "views/color_item_list.h"

#include "views/group.h"

TColorItemList::TColorItemList(const TRect& bounds, TScrollBar* scrollBar, TColorItem* items)
    : TListViewer(bounds, 1, nullptr, scrollBar) {
    EventMask |= evBroadcast;
    Items = items;
    int count = 0;
    for (TColorItem* i = items; i; i = i->Next) ++count;
    SetRange(count);
}

std::string TColorItemList::GetText(int item, int maxLen) {
    TColorItem* i = ColorItemAt(Items, item);
    return i ? i->Name.substr(0, static_cast<size_t>(std::max(maxLen, 0))) : std::string();
}

void TColorItemList::FocusItem(int item) {
    TListViewer::FocusItem(item);
    // Two numbers go out: the position in the list, which the group remembers, and the item's
    // palette index, which picks the byte to edit.
    Message(Owner, evBroadcast, cmSaveColorIndex, reinterpret_cast<void*>(static_cast<intptr_t>(item)));
    if (TColorItem* i = ColorItemAt(Items, item))
        Message(Owner, evBroadcast, cmNewColorIndex, reinterpret_cast<void*>(static_cast<intptr_t>(i->Index)));
}

void TColorItemList::ShowItems(TColorItem* items, int focused) {
    // The new list must be in place before the focus moves, as FocusItem looks the item up in it.
    Items = items;
    int count = 0;
    for (TColorItem* i = items; i; i = i->Next) ++count;
    SetRange(count);
    TopItem = 0;
    FocusItemNum(focused);
}

void TColorItemList::HandleEvent(TEvent& event) {
    TListViewer::HandleEvent(event);
    if (event.What == evBroadcast && event.Message.Command == cmNewColorItem) {
        auto* group = static_cast<TColorGroup*>(event.Message.InfoPtr);
        ShowItems(group->Items, group->Index);
    }
}
