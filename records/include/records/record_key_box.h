#pragma once

#include <vector>

#include "views/sorted_list_box.h"

class TRecordCollection;

// The key list of a record list: the key of every record, text keys as
// they are, number keys right-aligned. Typing finds the first record whose
// key begins with the typed text, or for number keys the first at or
// above the typed number.
class TRecordKeyBox : public TSortedListBox {
public:
    TRecordKeyBox(const TRect& bounds, int numCols, TScrollBar* scrollBar);

    std::string GetText(int item, int maxLen) override;

protected:
    void* GetKey(std::string& text) override;

private:
    TRecordCollection* Records() const;
    std::vector<uint8_t> key_;  // the key GetKey gave, for the search under way
};
