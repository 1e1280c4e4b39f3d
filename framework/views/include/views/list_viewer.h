#pragma once

#include <string>

#include "views/view.h"

class TScrollBar;

// A list of Range items in one or more columns, with one focused item. It
// asks GetText for what to show; a vertical scroll bar (not owned, a peer
// in the same group) follows the focus and moves it, a horizontal one
// scrolls the texts sideways. Space and a double click select the focused
// item, which broadcasts cmListItemSelected to the owner.
class TListViewer : public TView {
public:
    TListViewer(const TRect& bounds, int numCols, TScrollBar* hScrollBar, TScrollBar* vScrollBar);
    explicit TListViewer(TStream& stream);

    TScrollBar* HScrollBar = nullptr;
    TScrollBar* VScrollBar = nullptr;
    int NumCols = 1;
    int TopItem = 0;
    int Focused = 0;
    int Range = 0;

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    void ChangeBounds(const TRect& bounds) override;
    void SetState(uint16_t aState, bool enable) override;
    std::string_view GetPalette() const override;

    // The text of item, at most maxLen characters.
    virtual std::string GetText(int item, int maxLen);
    virtual bool IsSelected(int item);
    // Broadcasts cmListItemSelected for item.
    virtual void SelectItem(int item);
    // Focuses item and scrolls it into view.
    virtual void FocusItem(int item);
    // FocusItem with item brought within the range.
    void FocusItemNum(int item);
    void SetRange(int aRange);

    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;

private:
    int ColumnWidth() const;
    int ItemAt(TPoint local) const;
    void TrackMouse(TEvent& event);
};
