#pragma once

#include <memory>

#include "streams/collection.h"
#include "views/list_viewer.h"

// The data record of a list box: its list and the focused item.
struct TListBoxRec {
    TCollection* List = nullptr;
    uint16_t Selection = 0;
};

// A list viewer on a collection of texts (std::string items) with a
// vertical scroll bar. A list handed to NewList or SetData stays its
// caller's; a list read from a stream belongs to the list box.
class TListBox : public TListViewer {
public:
    TListBox(const TRect& bounds, int numCols, TScrollBar* scrollBar);
    explicit TListBox(TStream& stream);
    ~TListBox() override;

    TCollection* List() const { return list_; }
    // Shows aList (or nothing for null) with its first item focused.
    virtual void NewList(TCollection* aList);

    std::string GetText(int item, int maxLen) override;
    size_t DataSize() override;
    void GetData(void* rec) override;
    void SetData(const void* rec) override;

    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;

private:
    TCollection* list_ = nullptr;
    std::unique_ptr<TCollection> ownedList_;
};
