/*
 * Shows a collection of strings as a scrolling list. NewList swaps the collection and resets range
 * and focus through the base viewer, whose drawing then calls back into GetText. GetData and
 * SetData exchange the list pointer and the focused index as one raw record, without copying the
 * strings.
 */
#include "views/list_box.h"

#include <algorithm>
#include <cstring>
#include <string>

TListBox::TListBox(const TRect& bounds, int numCols, TScrollBar* scrollBar)
    : TListViewer(bounds, numCols, nullptr, scrollBar) {
    SetRange(0);
}

TListBox::~TListBox() = default;

void TListBox::NewList(TCollection* aList) {
    // A collection loaded from a stream is held in ownedList_ and let go once another replaces it;
    // passing the same one back keeps it.
    if (!ownedList_ || ownedList_.get() != aList) ownedList_.reset();
    list_ = aList;
    SetRange(aList ? aList->Count : 0);
    if (Range > 0) FocusItem(0);
    DrawView();
}

std::string TListBox::GetText(int item, int maxLen) {
    if (!list_ || item < 0 || item >= list_->Count) return {};
    auto* text = static_cast<const std::string*>(list_->At(item));
    if (!text) return {};
    return text->substr(0, static_cast<size_t>(std::max(maxLen, 0)));
}

size_t TListBox::DataSize() { return sizeof(TListBoxRec); }

void TListBox::GetData(void* rec) {
    TListBoxRec data;
    data.List = list_;
    data.Selection = static_cast<uint16_t>(Focused);
    std::memcpy(rec, &data, sizeof data);
}

void TListBox::SetData(const void* rec) {
    TListBoxRec data;
    std::memcpy(&data, rec, sizeof data);
    NewList(data.List);
    // Must follow NewList, which sets the range this index is clamped to.
    FocusItemNum(data.Selection);
    DrawView();
}

const TStreamRec TListBox::Registration = {16, "TListBox", &LoadView<TListBox>, &typeid(TListBox)};

TListBox::TListBox(TStream& stream) : TListViewer(stream) {
    ownedList_ = stream.GetAs<TCollection>();
    list_ = ownedList_.get();
    // A range or focus beyond the stored list is brought within it.
    int count = list_ ? list_->Count : 0;
    Range = std::min(Range, count);
    Focused = std::min(Focused, std::max(Range - 1, 0));
}

void TListBox::Store(TStream& stream) const {
    TListViewer::Store(stream);
    stream.Put(list_);
}
