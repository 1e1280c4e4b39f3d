/*
 * Builds and frees menu trees. Items are chained through Next, so builder calls nest, each taking
 * the item that follows it. A menu deletes its items and an item its submenu, so deleting the top
 * menu frees the whole tree.
 */
#include "views/menu.h"

#include <cctype>

#include "views/view.h"

TMenuItem::~TMenuItem() { delete SubMenu; }

TMenu::~TMenu() {
    TMenuItem* p = Items;
    while (p) {
        TMenuItem* next = p->Next;
        delete p;
        p = next;
    }
}

TMenuItem* NewItem(std::string_view name, std::string_view param, uint16_t keyCode, uint16_t command, uint16_t helpCtx,
                   TMenuItem* next) {
    auto* p = new TMenuItem;
    p->Name = name;
    p->Param = param;
    p->KeyCode = keyCode;
    p->Command = command;
    p->HelpCtx = helpCtx;
    // A snapshot of the command's state; TMenuView::UpdateMenu refreshes it later.
    p->Disabled = !TView::CommandEnabled(command);
    p->Next = next;
    return p;
}

TMenuItem* NewSubMenu(std::string_view name, uint16_t helpCtx, TMenu* subMenu, TMenuItem* next) {
    auto* p = new TMenuItem;
    p->Name = name;
    p->HelpCtx = helpCtx;
    p->SubMenu = subMenu;
    p->Next = next;
    return p;
}

TMenuItem* NewLine(TMenuItem* next) {
    auto* p = new TMenuItem;
    p->Next = next;
    return p;
}

TMenu* NewMenu(TMenuItem* items) { return new TMenu(items); }

// Gives the upper-cased letter after the first tilde, so "~o~pen" gives 'O', or 0 if there is
// none.
char HotKeyOf(std::string_view name) {
    auto i = name.find('~');
    if (i == std::string_view::npos || i + 1 >= name.size()) return 0;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(name[i + 1])));
}
