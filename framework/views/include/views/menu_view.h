#pragma once

#include "views/menu.h"
#include "views/view.h"

// What a menu view shares between the bar and its boxes: the items, the
// highlighted one, and the modal loop in which the user picks an item with
// keys or mouse. Execute returns the chosen command, or 0.
class TMenuView : public TView {
public:
    TMenuView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu);

    TMenuView* ParentMenu = nullptr;  // not owned
    TMenu* Menu = nullptr;            // owned by the menu bar
    TMenuItem* Current = nullptr;

    uint16_t Execute() override;
    void HandleEvent(TEvent& event) override;
    uint16_t GetHelpCtx() override;
    std::string_view GetPalette() const override;

    // The item whose highlighted letter is ch, among the enabled ones.
    TMenuItem* FindItem(char ch) const;
    // The enabled item (in any submenu) whose hot key is keyCode.
    TMenuItem* HotKey(uint16_t keyCode) const;
    // Where an item lies in this view.
    virtual TRect GetItemRect(TMenuItem* item) = 0;
    // Builds the box of a submenu.
    virtual TMenuView* NewSubView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu);
    // Follows the enabled commands; true when an item changed.
    bool UpdateMenu(TMenu* menu);

protected:
    bool IsBar() const { return Size.Y == 1; }
    TMenuView* TopMenu();

private:
    enum class TAction { None, Select, Return };

    void DoSelect(TEvent& event);
    void TrackMouse(const TEvent& event);
    void TrackKey(bool down);
    void MoveToEdge(bool last);
    bool MouseInOwner(const TEvent& event) const;
    bool MouseInMenus(const TEvent& event) const;
    TAction HandleMenuKey(TEvent& event, bool& autoSelect, uint16_t& result);
    uint16_t OpenSubMenu(TEvent& event);
};
