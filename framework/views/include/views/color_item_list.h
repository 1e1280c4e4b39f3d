#pragma once

#include "views/color_items.h"
#include "views/list_viewer.h"

// The list of the items of the colour dialog's focused group. It follows
// cmNewColorItem; focusing an item broadcasts cmNewColorIndex (its
// palette entry in the info) and cmSaveColorIndex (its number in the
// group) to the owner. The items are the dialog's.
class TColorItemList : public TListViewer {
public:
    TColorItemList(const TRect& bounds, TScrollBar* scrollBar, TColorItem* items);

    TColorItem* Items = nullptr;

    std::string GetText(int item, int maxLen) override;
    void FocusItem(int item) override;
    void HandleEvent(TEvent& event) override;

private:
    void ShowItems(TColorItem* items, int focused);
};
