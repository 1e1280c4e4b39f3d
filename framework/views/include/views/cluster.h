#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "streams/string_collection.h"
#include "views/s_item.h"
#include "views/view.h"

// A group of marked items in columns, as many rows high as the view: the
// base of radio buttons and check boxes. Value holds the marks, Sel the
// item with the cursor, EnableMask the items (of the first 32) that can be
// chosen. The arrows move the cursor over the enabled items, space presses
// the item under it, a click or an item's hot key presses that item.
class TCluster : public TView {
public:
    // Takes the texts of the chain and frees it.
    TCluster(const TRect& bounds, TSItem* strings);
    explicit TCluster(TStream& stream);

    uint32_t Value = 0;
    int Sel = 0;
    uint32_t EnableMask = 0xFFFFFFFF;
    std::unique_ptr<TStringCollection> Strings;

    void HandleEvent(TEvent& event) override;
    void SetState(uint16_t aState, bool enable) override;
    std::string_view GetPalette() const override;
    // The data is the low DataSize bytes of Value, least significant first.
    size_t DataSize() override;
    void GetData(void* rec) override;
    void SetData(const void* rec) override;

    // Whether item can be chosen.
    bool ButtonState(int item) const;
    // Enables or disables the items of mask; a cluster with no item left
    // to choose cannot be selected.
    void SetButtonState(uint32_t mask, bool enable);

    // Whether item is marked, and which marker of a multi-state item shows.
    virtual bool Mark(int item);
    virtual int MultiMark(int item);
    // What choosing item does, and what moving the cursor to it does.
    virtual void Press(int item);
    virtual void MovedTo(int item);

    int ItemCount() const { return Strings ? Strings->Count : 0; }

    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;

protected:
    // Draws every item as icon with marker[MultiMark(item)] in its third
    // cell and the item's text after it.
    void DrawMultiBox(std::string_view icon, std::string_view marker);
    void DrawBox(std::string_view icon, char marker);

private:
    int Column(int item);
    int Row(int item) const { return Size.Y > 0 ? item % Size.Y : 0; }
    int FindSel(TPoint local);
    void MoveSel(int steps, int item);
    void Choose(int item);
    bool HandleKey(TEvent& event);
};
