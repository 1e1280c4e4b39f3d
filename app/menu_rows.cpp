/*
 * Turns flat tables of rows into linked menus and status keys. For a menu, BuildLevel calls itself
 * at a title or submenu row and shares one index with its callers, so a level goes on reading
 * where the nested one stopped. Status keys have no nesting and need only one backward pass.
 */
#include "app/menu_rows.h"

#include <string>

#include "core/codepage.h"
#include "views/menu.h"
#include "views/status_line.h"

namespace {

// Builds the items of one level from rows[i] on, up to the row that closes
// it; i ends after that row.
TMenuItem* BuildLevel(std::span<const TMenuRow> rows, size_t& i, bool topLevel) {
    TMenuItem* first = nullptr;
    // tail points at the link to fill next, at first the head itself, so items keep the order of
    // the rows and an empty level gives null.
    TMenuItem** tail = &first;
    auto append = [&](TMenuItem* item) {
        *tail = item;
        tail = &item->Next;
    };
    while (i < rows.size()) {
        const TMenuRow& row = rows[i];
        switch (row.Type) {
            case TMenuRow::Kind::Title:
                // i stays on this title, so the enclosing levels return in turn until the top
                // level takes it as its next item.
                if (!topLevel) return first;  // the next title closes this menu
                ++i;
                append(NewSubMenu(Cp850FromUtf8(row.Name), row.HelpCtx, NewMenu(BuildLevel(rows, i, false)), nullptr));
                break;
            case TMenuRow::Kind::SubMenu:
                ++i;
                append(NewSubMenu(Cp850FromUtf8(row.Name), row.HelpCtx, NewMenu(BuildLevel(rows, i, false)), nullptr));
                break;
            case TMenuRow::Kind::Item:
                ++i;
                append(NewItem(Cp850FromUtf8(row.Name), row.Param ? row.Param : "", row.KeyCode, row.Command,
                               row.HelpCtx, nullptr));
                break;
            case TMenuRow::Kind::Line:
                ++i;
                append(NewLine(nullptr));
                break;
            // At the top level this ends the whole menu, and rows after it are not read.
            case TMenuRow::Kind::End: ++i; return first;
        }
    }
    return first;
}

}  // namespace

TMenu* BuildMenu(std::span<const TMenuRow> rows) {
    size_t i = 0;
    return NewMenu(BuildLevel(rows, i, true));
}

TStatusItem* BuildStatusKeys(std::span<const TStatusRow> rows) {
    TStatusItem* next = nullptr;
    // From last to first, since a new key needs its successor already built; no rows give null.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        next = NewStatusKey(Cp850FromUtf8(row->Text), row->KeyCode, row->Command, next);
    return next;
}
