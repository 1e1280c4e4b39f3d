#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct TMenu;

// One entry of a menu: a command item (Command not 0), a submenu (SubMenu
// set) or a separator line (empty Name). Name may hold a tilde pair around
// the highlighted letter; Param is the key text shown at the right.
struct TMenuItem {
    TMenuItem* Next = nullptr;
    std::string Name;
    uint16_t Command = 0;
    bool Disabled = false;
    uint16_t KeyCode = 0;
    uint16_t HelpCtx = 0;
    std::string Param;
    TMenu* SubMenu = nullptr;  // owned

    TMenuItem() = default;
    TMenuItem(const TMenuItem&) = delete;
    TMenuItem& operator=(const TMenuItem&) = delete;
    ~TMenuItem();

    bool IsSeparator() const { return Name.empty(); }
    bool IsSubMenu() const { return Command == 0 && !Name.empty(); }
};

// A list of menu items; Default is the item highlighted when the menu opens.
// The menu owns its items.
struct TMenu {
    TMenuItem* Items = nullptr;
    TMenuItem* Default = nullptr;

    TMenu() = default;
    explicit TMenu(TMenuItem* items) : Items(items), Default(items) {}
    TMenu(const TMenu&) = delete;
    TMenu& operator=(const TMenu&) = delete;
    ~TMenu();
};

// Builds a command item in front of next.
TMenuItem* NewItem(std::string_view name, std::string_view param, uint16_t keyCode, uint16_t command, uint16_t helpCtx,
                   TMenuItem* next);
// Builds a submenu item in front of next.
TMenuItem* NewSubMenu(std::string_view name, uint16_t helpCtx, TMenu* subMenu, TMenuItem* next);
// Builds a separator line in front of next.
TMenuItem* NewLine(TMenuItem* next);
TMenu* NewMenu(TMenuItem* items);

// The highlighted letter of a name ("~L~ogbook" gives 'L'), upper case, or 0.
char HotKeyOf(std::string_view name);
