/*
 * Adds type-to-search to a list box over a sorted collection. Typed characters gather in search_,
 * and each accepted one moves the focus through Find; SearchPos is the index of the last accepted
 * character, or -1 for none. All other events go to TListBox, and a focus change there ends the
 * search.
 */
#include "views/sorted_list_box.h"

#include <cctype>

#include "core/keys.h"

TSortedListBox::TSortedListBox(const TRect& bounds, int numCols, TScrollBar* scrollBar)
    : TListBox(bounds, numCols, scrollBar) {
    ShowCursor();
    SetCursor(1, 0);
}

TSortedCollection* TSortedListBox::SortedList() const { return dynamic_cast<TSortedCollection*>(List()); }

void TSortedListBox::NewList(TCollection* aList) {
    TListBox::NewList(aList);
    search_.clear();
    SearchPos = -1;
}

// The key is the address of the caller's string, so it is valid only while that string lives.
void* TSortedListBox::GetKey(std::string& text) { return &text; }

bool TSortedListBox::Find(const std::string& text) {
    TSortedCollection* list = SortedList();
    if (!list) return false;
    std::string key = text;
    int index = 0;
    // The result of Search is ignored and only the index counts. An index at or past Range names
    // no item, so the lookup fails and the focus stays.
    list->Search(GetKey(key), index);
    if (index >= Range) return false;
    FocusItem(index);
    return true;
}

void TSortedListBox::Draw() {
    TListBox::Draw();
    // The cursor stands after the typed characters in the focused item.
    if (SearchPos >= 0) SetCursor(Cursor.X + SearchPos + 1, Cursor.Y);
}

void TSortedListBox::HandleEvent(TEvent& event) {
    int oldFocused = Focused;
    uint8_t ch = event.KeyDown.CharCode();
    // A blank does not count as typing and goes to TListBox.
    bool typed = event.What == evKeyDown && (event.KeyDown.KeyCode == kbBack || (ch > ' ' && ch != 0x7F));
    if (!typed) {
        TListBox::HandleEvent(event);
        if (Focused != oldFocused) {
            search_.clear();
            SearchPos = -1;
        }
        return;
    }
    // Works on a copy, so a character that finds nothing leaves the last good search in place.
    std::string text = search_;
    if (event.KeyDown.KeyCode == kbBack) {
        if (text.empty()) return;
        text.pop_back();
    } else {
        if (text.size() >= 255) return;
        text += static_cast<char>(event.KeyDown.CharCode());
    }
    if (text.empty() || Find(text)) {
        search_ = text;
        SearchPos = static_cast<int>(search_.size()) - 1;
        DrawView();
        ClearEvent(event);
    } else if (std::isalpha(ch)) {
        // A letter that finds nothing is still this list's, not a hot key.
        ClearEvent(event);
    }
}
