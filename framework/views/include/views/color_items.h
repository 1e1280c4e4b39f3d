#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the colour dialog offers: groups of named items, each item naming
// one entry (from 1) of the palette being edited. Both are plain linked
// lists; the dialog that is given a list of groups owns it.
struct TColorItem {
    std::string Name;
    uint8_t Index = 0;  // palette entry
    TColorItem* Next = nullptr;
};

struct TColorGroup {
    std::string Name;
    uint8_t Index = 0;  // the item last focused in the group
    TColorItem* Items = nullptr;
    TColorGroup* Next = nullptr;
};

// An item for palette entry index, in front of next.
TColorItem* ColorItem(std::string_view name, uint8_t index, TColorItem* next = nullptr);
// A group of items, in front of next.
TColorGroup* ColorGroup(std::string_view name, TColorItem* items, TColorGroup* next = nullptr);
// Frees a list of groups with their items.
void DisposeColorGroups(TColorGroup* groups);

// The item number n of a list (from 0), or null.
TColorItem* ColorItemAt(TColorItem* items, int n);
TColorGroup* ColorGroupAt(TColorGroup* groups, int n);
