#pragma once

#include <cstdint>
#include <span>

struct TMenu;
struct TStatusItem;

// One row of a menu tree written as a table: a menu title on the bar, an
// item, a separator line, or a submenu (whose items follow at the next
// level) — the form in which the program's menus are written down.
struct TMenuRow {
    enum class Kind : uint8_t { Title, Item, Line, SubMenu, End };
    Kind Type;
    const char* Name;   // UTF-8; tildes mark the highlighted letter
    const char* Param;  // key text shown at the right
    uint16_t KeyCode;
    uint16_t Command;
    uint16_t HelpCtx;
};

// Builds the menu tree the rows describe. Titles and submenus open a level
// that ends at the next title, the next End row, or the end of the table.
TMenu* BuildMenu(std::span<const TMenuRow> rows);

// One key of the status line written as a row: its text (UTF-8; tildes mark
// the highlighted part; empty for a key that works without showing), the key
// and the command it gives.
struct TStatusRow {
    const char* Text;
    uint16_t KeyCode;
    uint16_t Command;
};

// Builds the status keys the rows describe, in their order.
TStatusItem* BuildStatusKeys(std::span<const TStatusRow> rows);
