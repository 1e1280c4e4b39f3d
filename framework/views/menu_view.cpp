/*
 * Runs menus: bars and boxes share this modal loop and its key, mouse and command handling. A
 * closed menu's HandleEvent calls DoSelect, which puts the opening event back and runs Execute.
 * Execute reads events, moves Current and opens a submenu as a nested Execute in a new box. A
 * chosen command travels back as the return value of each level, while an event that a box leaves
 * unused is put back for its parent. ParentMenu links a box to its opener, and Menu->Default
 * remembers the last choice.
 */
#include "views/menu_view.h"

#include <cctype>

#include "core/keys.h"
#include "views/group.h"
#include "views/menu_box.h"

TMenuView::TMenuView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu)
    : TView(bounds), ParentMenu(parentMenu), Menu(menu) {
    EventMask |= evBroadcast;
}

std::string_view TMenuView::GetPalette() const {
    static constexpr char kPalette[] = "\x02\x03\x04\x05\x06\x07";
    return {kPalette, 6};
}

TMenuView* TMenuView::TopMenu() {
    TMenuView* p = this;
    while (p->ParentMenu) p = p->ParentMenu;
    return p;
}

TMenuItem* TMenuView::FindItem(char ch) const {
    // HotKeyOf gives 0 for a name without a marked letter, so a 0 here would match such items.
    if (!Menu || ch == 0) return nullptr;
    ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    for (TMenuItem* p = Menu->Items; p; p = p->Next)
        if (!p->IsSeparator() && !p->Disabled && HotKeyOf(p->Name) == ch) return p;
    return nullptr;
}

namespace {

// Searches submenus depth first and returns the first match. kbNoKey is turned away because it
// stands for no key at all.
TMenuItem* FindHotKey(TMenu* menu, uint16_t keyCode) {
    if (!menu || keyCode == kbNoKey) return nullptr;
    for (TMenuItem* p = menu->Items; p; p = p->Next) {
        if (p->IsSubMenu()) {
            if (TMenuItem* q = FindHotKey(p->SubMenu, keyCode)) return q;
        } else if (!p->IsSeparator() && p->KeyCode == keyCode && TView::CommandEnabled(p->Command)) {
            // The enabled commands are asked directly: the items' flags
            // catch up only at the next quiet moment.
            return p;
        }
    }
    return nullptr;
}

bool Selectable(const TMenuItem* p) { return p && !p->IsSeparator(); }

}  // namespace

TMenuItem* TMenuView::HotKey(uint16_t keyCode) const { return FindHotKey(Menu, keyCode); }

// Brings the items' Disabled flags in line with the enabled commands, submenus included, and tells
// whether any flag changed, so that the caller can skip a needless redraw.
bool TMenuView::UpdateMenu(TMenu* menu) {
    bool changed = false;
    if (!menu) return false;
    for (TMenuItem* p = menu->Items; p; p = p->Next) {
        if (p->IsSubMenu()) {
            // The call comes first in the expression; the other way round, an earlier change would
            // skip this submenu.
            changed = UpdateMenu(p->SubMenu) || changed;
        } else if (!p->IsSeparator()) {
            bool disabled = !CommandEnabled(p->Command);
            if (disabled != p->Disabled) {
                p->Disabled = disabled;
                changed = true;
            }
        }
    }
    return changed;
}

TMenuView* TMenuView::NewSubView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu) {
    return new TMenuBox(bounds, menu, parentMenu);
}

// Makes the item under the mouse current, which may be a separator, or none if the mouse is on no
// item.
void TMenuView::TrackMouse(const TEvent& event) {
    TPoint mouse = MakeLocal(event.Mouse.Where);
    Current = nullptr;
    if (!Menu) return;
    for (TMenuItem* p = Menu->Items; p; p = p->Next) {
        if (GetItemRect(p).Contains(mouse)) {
            Current = p;
            return;
        }
    }
}

void TMenuView::TrackKey(bool down) {
    if (!Menu || !Menu->Items) return;
    if (!Current) {
        // With nothing current, down starts at the first item and up at the last.
        MoveToEdge(!down);
        return;
    }
    // Steps to the neighbouring item, round the ends, past separators.
    do {
        if (down) {
            Current = Current->Next ? Current->Next : Menu->Items;
        } else {
            // The items are linked forwards only, so the one before is found from the head; from
            // the first item this walks to the last.
            TMenuItem* prev = Menu->Items;
            if (prev == Current) {
                while (prev->Next) prev = prev->Next;
            } else {
                while (prev->Next != Current) prev = prev->Next;
            }
            Current = prev;
        }
    } while (!Selectable(Current));
}

// Leaves Current null if there is nothing but separators.
void TMenuView::MoveToEdge(bool last) {
    if (!Menu) return;
    TMenuItem* found = nullptr;
    for (TMenuItem* p = Menu->Items; p; p = p->Next) {
        if (!Selectable(p)) continue;
        found = p;
        if (!last) break;
    }
    Current = found;
}

// True while the mouse is on the bar item that opened this box.
bool TMenuView::MouseInOwner(const TEvent& event) const {
    if (!ParentMenu || !ParentMenu->IsBar() || !ParentMenu->Current) return false;
    TPoint mouse = ParentMenu->MakeLocal(event.Mouse.Where);
    return ParentMenu->GetItemRect(ParentMenu->Current).Contains(mouse);
}

bool TMenuView::MouseInMenus(const TEvent& event) const {
    for (const TMenuView* p = ParentMenu; p; p = p->ParentMenu)
        if (p->MouseInView(event.Mouse.Where)) return true;
    return false;
}

// Turns a key into what Execute does next. Select acts on Current, Return ends this level, and
// autoSelect makes submenus open as soon as they become current.
TMenuView::TAction TMenuView::HandleMenuKey(TEvent& event, bool& autoSelect, uint16_t& result) {
    uint16_t key = CtrlToArrow(event.KeyDown.KeyCode);
    switch (key) {
        case kbUp:
        case kbDown:
            if (!IsBar())
                TrackKey(key == kbDown);
            else if (key == kbDown)
                autoSelect = true;
            return TAction::None;
        case kbLeft:
        case kbRight:
            if (!ParentMenu) {
                TrackKey(key == kbRight);
                return TAction::None;
            }
            // A box under the bar hands the key up so the bar moves on.
            return TAction::Return;
        case kbHome:
        case kbEnd:
            if (!IsBar()) MoveToEdge(key == kbEnd);
            return TAction::None;
        case kbEnter:
            if (IsBar()) autoSelect = true;
            return TAction::Select;
        case kbEsc:
            // Directly under a bar the event is kept, so Execute puts it back and the bar closes
            // on it too. Elsewhere it is used up and one level closes.
            if (!ParentMenu || !ParentMenu->IsBar()) ClearEvent(event);
            return TAction::Return;
        default: break;
    }
    TMenuView* target = this;
    // Alt letters are looked up in the top menu, plain characters in this one. If neither finds an
    // item, the key is tried as a shortcut over the whole tree.
    char ch = GetAltChar(event.KeyDown.KeyCode);
    if (ch == 0)
        ch = static_cast<char>(event.KeyDown.CharCode());
    else
        target = TopMenu();
    TMenuItem* p = target->FindItem(ch);
    if (!p) {
        p = TopMenu()->HotKey(event.KeyDown.KeyCode);
        if (p && CommandEnabled(p->Command)) {
            result = p->Command;
            return TAction::Return;
        }
        return TAction::None;
    }
    if (target == this) {
        if (IsBar()) autoSelect = true;
        Current = p;
        return TAction::Select;
    }
    // The letter belongs to the top menu: boxes close until the top menu can read the key again,
    // unless this box is the one that item already opened.
    if (ParentMenu != target || ParentMenu->Current != p) return TAction::Return;
    return TAction::None;
}

// Runs the current item's submenu in a temporary box and returns the chosen command, or 0.
uint16_t TMenuView::OpenSubMenu(TEvent& event) {
    // Put back so that the new box reads the same mouse event first and can track it.
    if (event.What & (evMouseDown | evMouseMove)) PutEvent(event);
    TRect r = GetItemRect(Current);
    // Turns the item's place into the owner's coordinates, with the owner's far corner as the
    // limit; BoxRect then shrinks this to fit. For a bar at 0, 0 an item at column 1 opens its box
    // at column 0, row 1.
    r.A.X += Origin.X;
    r.A.Y = r.B.Y + Origin.Y;
    r.B = Owner->Size;
    if (IsBar()) r.A.X--;
    TMenuView* box = TopMenu()->NewSubView(r, Current->SubMenu, this);
    uint16_t result = Owner->ExecView(box);
    delete box;
    return result;
}

// Each pass reads one event, settles Current and an action, redraws if Current changed, then opens
// or picks. Returns the chosen command, or 0 if the menu was left without one.
uint16_t TMenuView::Execute() {
    bool autoSelect = false;
    uint16_t result = 0;
    TMenuItem* itemShown = nullptr;
    TEvent e;
    TAction action;
    Current = Menu ? Menu->Default : nullptr;
    // The remembered item might be a separator, which cannot be highlighted.
    if (Current && !Selectable(Current)) MoveToEdge(false);
    do {
        action = TAction::None;
        GetEvent(e);
        switch (e.What) {
            case evMouseDown:
                if (MouseInView(e.Mouse.Where) || MouseInOwner(e)) {
                    TrackMouse(e);
                    if (IsBar()) autoSelect = true;
                } else {
                    action = TAction::Return;
                }
                break;
            case evMouseUp:
                TrackMouse(e);
                if (MouseInOwner(e))
                    Current = Menu->Default;
                else if (Current && !Current->IsSeparator())
                    action = TAction::Select;
                else if (!MouseInView(e.Mouse.Where))
                    action = TAction::Return;
                break;
            case evMouseMove:
                if (e.Mouse.Buttons != 0) {
                    TrackMouse(e);
                    // Dragging back over a parent menu closes this box, so the parent can follow
                    // the mouse.
                    if (!(MouseInView(e.Mouse.Where) || MouseInOwner(e)) && MouseInMenus(e)) action = TAction::Return;
                }
                break;
            case evKeyDown:
                // Pasted text picks no menu item.
                if (e.KeyDown.Pasted)
                    ClearEvent(e);
                else
                    action = HandleMenuKey(e, autoSelect, result);
                break;
            case evCommand:
                if (e.Message.Command == cmMenu) {
                    autoSelect = false;
                    // Nested boxes close and hand cmMenu up; the top menu stays open with
                    // automatic opening off.
                    if (ParentMenu) action = TAction::Return;
                } else {
                    action = TAction::Return;
                }
                break;
            default: break;
        }
        // Redrawn before a submenu opens, so the new highlight shows behind the box.
        if (itemShown != Current) {
            itemShown = Current;
            DrawView();
        }
        // autoSelect alone opens submenus; running a command takes an explicit Select.
        if ((action == TAction::Select || (action == TAction::None && autoSelect)) && Current &&
            !Current->IsSeparator()) {
            if (Current->IsSubMenu()) {
                result = OpenSubMenu(e);
            } else if (action == TAction::Select) {
                result = Current->Command;
            }
        }
        // An enabled command ends this level, and its return value ends the parent's in the same
        // way, so one pick closes the whole chain. A disabled one is dropped and the menu stays
        // open.
        if (result != 0 && CommandEnabled(result)) {
            action = TAction::Return;
            ClearEvent(e);
        } else {
            result = 0;
        }
    } while (action != TAction::Return);
    // A box returns any event still unused to its parent; the top menu returns just commands.
    if (e.What != evNothing && (ParentMenu || e.What == evCommand)) PutEvent(e);
    if (Current) {
        Menu->Default = Current;
        Current = nullptr;
        DrawView();
    }
    return result;
}

// Execute reads the event that is put back here, so the click or key that opened the menu also
// picks its first item.
void TMenuView::DoSelect(TEvent& event) {
    PutEvent(event);
    uint16_t command = Owner->ExecView(this);
    if (command != 0 && CommandEnabled(command)) {
        TEvent e = MakeMessageEvent(evCommand, command);
        PutEvent(e);
    }
    // The event has been replayed already; left set, it could be handled twice.
    ClearEvent(event);
}

void TMenuView::HandleEvent(TEvent& event) {
    if (!Menu) return;
    switch (event.What) {
        case evMouseDown: DoSelect(event); break;
        case evKeyDown:
            // An Alt letter opens the menu, while a shortcut key posts its command without showing
            // anything.
            if (FindItem(GetAltChar(event.KeyDown.KeyCode))) {
                DoSelect(event);
            } else if (TMenuItem* p = HotKey(event.KeyDown.KeyCode); p && CommandEnabled(p->Command)) {
                TEvent e = MakeMessageEvent(evCommand, p->Command);
                PutEvent(e);
                ClearEvent(event);
            }
            break;
        case evCommand:
            if (event.Message.Command == cmMenu) DoSelect(event);
            break;
        case evBroadcast:
            if (event.Message.Command == cmCommandSetChanged && UpdateMenu(Menu)) DrawView();
            break;
        default: break;
    }
}

// Climbs from this menu to the first one whose current item has a help context, and falls back to
// this view's own.
uint16_t TMenuView::GetHelpCtx() {
    const TMenuView* c = this;
    while (c && (!c->Current || c->Current->HelpCtx == hcNoContext || c->Current->IsSeparator())) c = c->ParentMenu;
    return c ? c->Current->HelpCtx : HelpCtx;
}
