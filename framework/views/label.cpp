/*
 * Shows a caption for another view, passes the focus to that view on a click or hot key, and
 * lights up while it is focused. The link is a plain reference that may be null.
 */
#include "views/label.h"

#include <cctype>

#include "core/keys.h"
#include "views/group.h"
#include "views/menu.h"

TLabel::TLabel(const TRect& bounds, std::string_view text, TView* link) : TStaticText(bounds, text), Link(link) {
    // Lets the label see keys before and after the focused view; the broadcast mask brings in the
    // focus changes.
    Options |= ofPreProcess | ofPostProcess;
    EventMask |= evBroadcast;
}

std::string_view TLabel::GetPalette() const {
    static constexpr char kPalette[] = "\x07\x08\x09\x09";
    return {kPalette, 4};
}

void TLabel::Draw() {
    // The low byte is for normal text, the high byte for the marked hot key.
    uint16_t color = Light ? GetColor(0x0402) : GetColor(0x0301);
    TDrawBuffer b(Size.X);
    b.MoveChar(0, ' ', static_cast<uint8_t>(color), Size.X);
    b.MoveCStr(1, Text, color);
    WriteLine(0, 0, Size.X, 1, b);
}

void TLabel::FocusLink(TEvent& event) {
    if (Link && (Link->Options & ofSelectable)) Link->Focus();
    ClearEvent(event);
}

void TLabel::HandleEvent(TEvent& event) {
    TStaticText::HandleEvent(event);
    if (event.What == evMouseDown) {
        FocusLink(event);
    } else if (event.What == evKeyDown) {
        char c = HotKeyOf(Text);
        if (c == 0) return;
        // Alt with the letter works in either phase. The plain letter counts only in PostProcess,
        // so a focused input line can take it as text first.
        if (event.KeyDown.KeyCode == GetAltCode(c) ||
            (Owner && Owner->Phase == TPhase::PostProcess &&
             std::toupper(event.KeyDown.CharCode()) == static_cast<unsigned char>(c)))
            FocusLink(event);
    } else if (event.What == evBroadcast &&
               (event.Message.Command == cmReceivedFocus || event.Message.Command == cmReleasedFocus)) {
        // The state is read from the link itself, whichever view sent the broadcast.
        bool light = Link && (Link->State & sfFocused);
        if (light != Light) {
            Light = light;
            DrawView();
        }
    }
}

const TStreamRec TLabel::Registration = {18, "TLabel", &LoadView<TLabel>, &typeid(TLabel)};

// Link stays null until the whole group is read.
TLabel::TLabel(TStream& stream) : TStaticText(stream) { GetPeerViewPtr(stream, Link); }

void TLabel::Store(TStream& stream) const {
    TStaticText::Store(stream);
    PutPeerViewPtr(stream, Link);
}
