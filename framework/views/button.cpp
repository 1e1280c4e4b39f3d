/*
 * Draws a push button with a shadow and turns a click, its hot key, a blank or the default
 * broadcast into Press, which sends out the button's command. HandleEvent decides what counts as a
 * press; Draw shows what State, AmDefault and pressedLook_ hold at that moment. Buttons of one
 * owner settle which is the default by broadcasts: a focused button grabs the role, and one built
 * with bfDefault yields it and takes it back on release. Whether the button is enabled follows the
 * command set.
 */
#include "views/button.h"

#include <cctype>

#include "core/keys.h"
#include "views/group.h"
#include "views/menu.h"

namespace {
constexpr uint8_t kShadowRight = 0xDC;   // ▄
constexpr uint8_t kShadowMiddle = 0xDB;  // █
constexpr uint8_t kShadowBottom = 0xDF;  // ▀
}  // namespace

TButton::TButton(const TRect& bounds, std::string_view title, uint16_t command, uint8_t flags)
    : TView(bounds), Title(title), Command(command), Flags(flags), AmDefault((flags & bfDefault) != 0) {
    // Pre- and post-processing let hot keys reach the button while another view has the focus;
    // broadcasts carry the default role and command changes.
    Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
    EventMask |= evBroadcast;
    if (!CommandEnabled(command)) State |= sfDisabled;
}

std::string_view TButton::GetPalette() const {
    // Entries 1 to 4 are the text when normal, default, selected and disabled, 5 to 7 the hot key
    // in the first three states, 8 the shadow.
    static constexpr char kPalette[] = "\x0A\x0B\x0C\x0D\x0E\x0E\x0E\x0F";
    return {kPalette, 8};
}

void TButton::Draw() {
    uint16_t cButton = GetColor(0x0501);
    if (State & sfDisabled) {
        cButton = GetColor(0x0404);
    } else if (State & sfActive) {
        if (State & sfSelected)
            cButton = GetColor(0x0703);
        else if (AmDefault)
            cButton = GetColor(0x0602);
    }
    auto cShadow = static_cast<uint8_t>(GetColor(8));
    bool down = pressedLook_;
    int s = Size.X - 1;
    // The last row belongs to the shadow, so a button two rows high has its title in row 0.
    int titleRow = Size.Y / 2 - 1;
    TDrawBuffer b(Size.X);
    for (int y = 0; y <= Size.Y - 2; ++y) {
        b.MoveChar(0, ' ', static_cast<uint8_t>(cButton), Size.X);
        b.PutAttribute(0, cShadow);
        int faceLeft;
        if (down) {
            // Pressed, the face moves one column right and covers the place of the side shadow.
            b.PutAttribute(1, cShadow);
            faceLeft = 2;
        } else {
            b.PutAttribute(s, cShadow);
            b.PutChar(s, y == 0 ? kShadowRight : kShadowMiddle);
            faceLeft = 1;
        }
        if (y == titleRow && !Title.empty()) {
            int faceWidth = s - 1;
            // At width 10, s is 9 and the face 8 wide; "OK" gets l = 3 and starts in column 4. A
            // centred title wider than the face starts at its left edge.
            int l = (Flags & bfLeftJust) ? 1 : (faceWidth - CStrLen(Title)) / 2;
            if (l < 0) l = 0;
            b.MoveCStr(faceLeft + l, Title, cButton);
        }
        WriteLine(0, y, Size.X, 1, b);
    }
    b.MoveChar(0, ' ', cShadow, 2);
    b.MoveChar(2, down ? ' ' : kShadowBottom, cShadow, s - 1);
    WriteLine(0, Size.Y - 1, Size.X, 1, b);
}

void TButton::Press() {
    // Goes first, so that input histories are recorded before the command acts.
    Message(Owner, evBroadcast, cmRecordHistory, nullptr);
    if (Flags & bfBroadcast) {
        Message(Owner, evBroadcast, Command, this);
    } else {
        TEvent e = MakeMessageEvent(evCommand, Command, this);
        PutEvent(e);
    }
}

void TButton::MakeDefault(bool enable) {
    // A bfDefault button sends nothing: it gives up and regains the role through the broadcasts of
    // the others.
    if (Flags & bfDefault) return;
    Message(Owner, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
    AmDefault = enable;
    DrawView();
}

void TButton::SetState(uint16_t aState, bool enable) {
    TView::SetState(aState, enable);
    if (aState & (sfSelected | sfActive)) DrawView();
    if (aState & sfFocused) MakeDefault(enable);
}

void TButton::HandleEvent(TEvent& event) {
    if (event.What == evMouseDown) {
        if (State & sfDisabled) {
            ClearEvent(event);
            return;
        }
        TRect clickRect = GetExtent();
        // Leaves out the right column and the bottom row, where the shadow is drawn: at 10 by 2,
        // columns 0 to 8 of row 0 count.
        clickRect.B.X--;
        clickRect.B.Y--;
        // Focus first, then track the press.
        TView::HandleEvent(event);
        bool inside = true;
        pressedLook_ = true;
        DrawView();
        while (MouseEvent(event, evMouseMove)) {
            bool now = clickRect.Contains(MakeLocal(event.Mouse.Where));
            if (now != inside) {
                inside = now;
                pressedLook_ = inside;
                DrawView();
            }
        }
        // The release may come at a place no move reported, so the position is tested again.
        inside = clickRect.Contains(MakeLocal(event.Mouse.Where));
        pressedLook_ = false;
        DrawView();
        if (inside) Press();
        ClearEvent(event);
        return;
    }
    TView::HandleEvent(event);
    switch (event.What) {
        case evKeyDown: {
            // Pasted text presses no button, not even a focused one.
            if (event.KeyDown.Pasted) break;
            // Alt with the hot key works in whatever phase the button sees it; the bare letter
            // waits for post-processing, after the focused view has had its chance to use it.
            char c = HotKeyOf(Title);
            uint16_t key = event.KeyDown.KeyCode;
            bool hit = (c != 0 && key == GetAltCode(c)) ||
                       (c != 0 && Owner && Owner->Phase == TPhase::PostProcess &&
                        std::toupper(event.KeyDown.CharCode()) == static_cast<unsigned char>(c)) ||
                       ((State & sfFocused) && event.KeyDown.CharCode() == ' ');
            if (hit && !(State & sfDisabled)) {
                Press();
                ClearEvent(event);
            }
            break;
        }
        case evBroadcast:
            switch (event.Message.Command) {
                case cmDefault:
                    if (AmDefault && !(State & sfDisabled)) {
                        Press();
                        ClearEvent(event);
                    }
                    break;
                case cmGrabDefault:
                case cmReleaseDefault:
                    if (Flags & bfDefault) {
                        AmDefault = event.Message.Command == cmReleaseDefault;
                        DrawView();
                    }
                    break;
                case cmCommandSetChanged: {
                    bool disabled = !CommandEnabled(Command);
                    if (disabled != ((State & sfDisabled) != 0)) {
                        SetState(sfDisabled, disabled);
                        DrawView();
                    }
                    break;
                }
                default: break;
            }
            break;
        default: break;
    }
}

const TStreamRec TButton::Registration = {12, "TButton", &LoadView<TButton>, &typeid(TButton)};

TButton::TButton(TStream& stream) : TView(stream) {
    Title = stream.ReadStr();
    Command = stream.ReadWord();
    Flags = stream.ReadByte();
    AmDefault = stream.ReadBoolean();
    // A loaded button follows its command, as one built in code does.
    if (CommandEnabled(Command))
        State &= static_cast<uint16_t>(~sfDisabled);
    else
        State |= sfDisabled;
}

void TButton::Store(TStream& stream) const {
    TView::Store(stream);
    // The stream constructor reads these fields in the same order.
    stream.WriteStr(Title);
    stream.WriteWord(Command);
    stream.WriteByte(Flags);
    stream.WriteBoolean(AmDefault);
}
