#pragma once

#include <string>

#include "views/color_items.h"
#include "views/dialog.h"

class TColorDisplay;
class TColorGroupList;
class TColorItemList;
class TColorSelector;
class TMonoSelector;

// The colour dialog: a list of groups, the list of the focused group's
// items, and for the focused item's palette entry a foreground and a
// background selector (on a monochrome screen one choice of four
// monochrome attributes instead) and a sample. It edits its own copy of a
// palette (Pal, entry n at Pal[n - 1]); nothing else changes until the
// caller takes the copy back.
//
// Its data record is a length-prefixed palette: one length byte, then that
// many attribute bytes (at most 255).
class TColorDialog : public TDialog {
public:
    // Owns groups.
    TColorDialog(std::string_view palette, TColorGroup* groups);
    ~TColorDialog() override;

    std::string Pal;
    TColorGroup* Groups = nullptr;

    // The parts, owned by the dialog as its subviews. On a monochrome screen
    // ForSel, BakSel and their labels are null, otherwise MonoSel is.
    TColorGroupList* GroupList = nullptr;
    TColorItemList* ItemList = nullptr;
    TColorSelector* ForSel = nullptr;
    TColorSelector* BakSel = nullptr;
    TMonoSelector* MonoSel = nullptr;
    TColorDisplay* Display = nullptr;

    void HandleEvent(TEvent& event) override;
    size_t DataSize() override;
    void GetData(void* rec) override;
    void SetData(const void* rec) override;

private:
    void ShowEntry(int index);
};
