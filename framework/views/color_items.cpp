/*
 * Builds, searches and frees the linked lists of color groups and their items, where freeing the
 * first group frees the whole chain with its items.
 */
#include "views/color_items.h"

TColorItem* ColorItem(std::string_view name, uint8_t index, TColorItem* next) {
    return new TColorItem{std::string(name), index, next};
}

TColorGroup* ColorGroup(std::string_view name, TColorItem* items, TColorGroup* next) {
    return new TColorGroup{std::string(name), 0, items, next};
}

void DisposeColorGroups(TColorGroup* groups) {
    while (groups) {
        // Read before the delete, which would take the link with it.
        TColorGroup* nextGroup = groups->Next;
        for (TColorItem* item = groups->Items; item;) {
            TColorItem* nextItem = item->Next;
            delete item;
            item = nextItem;
        }
        delete groups;
        groups = nextGroup;
    }
}

TColorItem* ColorItemAt(TColorItem* items, int n) {
    if (n < 0) return nullptr;
    // In a list of three, n = 2 gives the last item and n = 3 runs off the end to null.
    for (; items && n > 0; --n) items = items->Next;
    return items;
}

TColorGroup* ColorGroupAt(TColorGroup* groups, int n) {
    if (n < 0) return nullptr;
    for (; groups && n > 0; --n) groups = groups->Next;
    return groups;
}
