#pragma once

#include <string>

#include "streams/sorted_collection.h"
#include "views/list_box.h"

// A list box on a sorted collection with incremental search: typed
// characters build a search text, and the focus goes to the first item at
// or after it in the collection's order (Compare on the key GetKey makes of
// the text); Backspace shortens it. Any other move of the focus starts a
// new search.
class TSortedListBox : public TListBox {
public:
    TSortedListBox(const TRect& bounds, int numCols, TScrollBar* scrollBar);

    // The characters typed so far, less one (-1 for none).
    int SearchPos = -1;

    void HandleEvent(TEvent& event) override;
    void NewList(TCollection* aList) override;
    void Draw() override;

    TSortedCollection* SortedList() const;

protected:
    // The key Search is given for the typed text; by default a pointer to
    // the text itself (a std::string), as a string collection wants it.
    virtual void* GetKey(std::string& text);

private:
    std::string search_;
    // Focuses the first item at or after the search text; false when there
    // is none.
    bool Find(const std::string& text);
};
