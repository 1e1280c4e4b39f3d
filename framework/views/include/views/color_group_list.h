#pragma once

#include "views/color_items.h"
#include "views/list_viewer.h"

// The list of the colour dialog's groups. Focusing a group broadcasts
// cmNewColorItem (the group in the info) to the owner, so that the item
// list shows its items; it keeps each group's last focused item
// (cmSaveColorIndex, the item number in the info). The groups are the
// dialog's.
class TColorGroupList : public TListViewer {
public:
    TColorGroupList(const TRect& bounds, TScrollBar* scrollBar, TColorGroup* groups);

    TColorGroup* Groups = nullptr;

    std::string GetText(int item, int maxLen) override;
    void FocusItem(int item) override;
    void HandleEvent(TEvent& event) override;
};
