/*
 * Shows the commands that suit the current help context and turns clicks and keys into evCommand
 * events. Defs is an owned list of context ranges, each with its own items; Items only points into
 * the range picked by FindItems. Update follows the help context of the top view and picks again
 * when it changes.
 */
#include "views/status_line.h"

#include "views/menu_colors.h"

// Takes the rest of the list as next, so a list is written as nested calls. The status line's
// destructor deletes the items.
TStatusItem* NewStatusKey(std::string_view text, uint16_t keyCode, uint16_t command, TStatusItem* next) {
    auto* item = new TStatusItem;
    item->Text = text;
    item->KeyCode = keyCode;
    item->Command = command;
    item->Next = next;
    return item;
}

TStatusDef* NewStatusDef(uint16_t min, uint16_t max, TStatusItem* items, TStatusDef* next) {
    auto* def = new TStatusDef;
    def->Min = min;
    def->Max = max;
    def->Items = items;
    def->Next = next;
    return def;
}

TStatusLine::TStatusLine(const TRect& bounds, TStatusDef* defs) : TView(bounds), Defs(defs) {
    Options |= ofPreProcess;
    EventMask |= evBroadcast;
    GrowMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
    FindItems();
}

TStatusLine::~TStatusLine() {
    while (Defs) {
        TStatusDef* def = Defs;
        // Each link is read before its node is deleted.
        Defs = def->Next;
        while (def->Items) {
            TStatusItem* item = def->Items;
            def->Items = item->Next;
            delete item;
        }
        delete def;
    }
}

std::string_view TStatusLine::GetPalette() const {
    static constexpr char kPalette[] = "\x02\x03\x04\x05\x06\x07";
    return {kPalette, 6};
}

// The first range that holds HelpCtx wins, both ends included, so a catch-all range belongs at the
// end of the list. No match leaves the line empty.
void TStatusLine::FindItems() {
    TStatusDef* p = Defs;
    while (p && (HelpCtx < p->Min || HelpCtx > p->Max)) p = p->Next;
    Items = p ? p->Items : nullptr;
}

void TStatusLine::Draw() {
    TMenuColors colors = TMenuColors::Of(*this);
    TDrawBuffer b(Size.X);
    b.MoveChar(0, ' ', static_cast<uint8_t>(colors.Normal), Size.X);
    int i = 0;
    for (TStatusItem* t = Items; t; t = t->Next) {
        // An item without text takes no space, but HandleEvent still answers its key.
        if (t->Text.empty()) continue;
        int l = CStrLen(t->Text);
        if (i + l < Size.X) PutMenuLabel(b, i, t->Text, colors.For(!CommandEnabled(t->Command), t == selected_));
        i += l + 2;
    }
    WriteLine(0, 0, Size.X, 1, b);
}

TStatusItem* TStatusLine::ItemAt(TPoint local) const {
    if (local.Y != 0) return nullptr;
    int i = 0;
    for (TStatusItem* t = Items; t; t = t->Next) {
        if (t->Text.empty()) continue;
        // Must advance just as Draw does. A label of 5 covers cells 0 to 6, its two trailing cells
        // included, and the next starts at 7.
        int k = i + CStrLen(t->Text) + 2;
        if (local.X >= i && local.X < k) return t;
        i = k;
    }
    return nullptr;
}

void TStatusLine::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    switch (event.What) {
        case evMouseDown: {
            TStatusItem* t = nullptr;
            do {
                TStatusItem* under = ItemAt(MakeLocal(event.Mouse.Where));
                if (under != t) {
                    t = under;
                    selected_ = t;
                    DrawView();
                }
            } while (MouseEvent(event, evMouseMove));
            // Only the item last under the mouse runs, so sliding off before release cancels the
            // choice.
            if (t && CommandEnabled(t->Command)) {
                TEvent e = MakeMessageEvent(evCommand, t->Command);
                PutEvent(e);
            }
            selected_ = nullptr;
            ClearEvent(event);
            DrawView();
            break;
        }
        case evKeyDown:
            for (TStatusItem* t = Items; t; t = t->Next) {
                if (event.KeyDown.KeyCode == t->KeyCode && CommandEnabled(t->Command)) {
                    // The key event is rewritten in place and goes on to later handlers as a
                    // command.
                    event = MakeMessageEvent(evCommand, t->Command);
                    return;
                }
            }
            break;
        case evBroadcast:
            // Disabled items have their own colour, so a change in the command set needs a
            // repaint.
            if (event.Message.Command == cmCommandSetChanged) DrawView();
            break;
        default: break;
    }
}

// Does nothing while the context stays the same, so it can be called often.
void TStatusLine::Update() {
    TView* top = TopView();
    uint16_t h = top ? top->GetHelpCtx() : uint16_t{hcNoContext};
    if (h != HelpCtx) {
        HelpCtx = h;
        FindItems();
        DrawView();
    }
}
