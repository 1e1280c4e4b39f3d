/*
 * Gives a decoded key press its key code and shift state, the last step before the decoder queues
 * it. PressItem is the way in: a character gets its code from CharKeyCode, any other name from the
 * table of named keys. Both paths end in KeyItem, where code 0 means that no key comes out. The
 * modifiers go into the shift state even when they do not change the code.
 */
#include "key_press.h"

#include "core/codepage.h"
#include "core/keys.h"

namespace key_forms {

namespace {

struct TNamedCodes {
    TKeyName Name;
    uint16_t Plain, Shift, Ctrl, Alt;  // 0: the modifier only shows in the shift state
};

// PressItem takes the first row with a matching name; a name without a row gives no item.
constexpr TNamedCodes kNamedCodes[] = {
    {TKeyName::Up, kbUp, 0, kbCtrlUp, 0},
    {TKeyName::Down, kbDown, 0, kbCtrlDown, 0},
    {TKeyName::Left, kbLeft, 0, kbCtrlLeft, 0},
    {TKeyName::Right, kbRight, 0, kbCtrlRight, 0},
    {TKeyName::Home, kbHome, 0, kbCtrlHome, 0},
    {TKeyName::End, kbEnd, 0, kbCtrlEnd, 0},
    {TKeyName::PgUp, kbPgUp, 0, kbCtrlPgUp, 0},
    {TKeyName::PgDn, kbPgDn, 0, kbCtrlPgDn, 0},
    {TKeyName::Ins, kbIns, kbShiftIns, kbCtrlIns, 0},
    {TKeyName::Del, kbDel, kbShiftDel, kbCtrlDel, 0},
    {TKeyName::F1, kbF1, kbShiftF1, kbCtrlF1, kbAltF1},
    {TKeyName::F2, kbF2, kbShiftF2, kbCtrlF2, kbAltF2},
    {TKeyName::F3, kbF3, kbShiftF3, kbCtrlF3, kbAltF3},
    {TKeyName::F4, kbF4, kbShiftF4, kbCtrlF4, kbAltF4},
    {TKeyName::F5, kbF5, kbShiftF5, kbCtrlF5, kbAltF5},
    {TKeyName::F6, kbF6, kbShiftF6, kbCtrlF6, kbAltF6},
    {TKeyName::F7, kbF7, kbShiftF7, kbCtrlF7, kbAltF7},
    {TKeyName::F8, kbF8, kbShiftF8, kbCtrlF8, kbAltF8},
    {TKeyName::F9, kbF9, kbShiftF9, kbCtrlF9, kbAltF9},
    {TKeyName::F10, kbF10, kbShiftF10, kbCtrlF10, kbAltF10},
    {TKeyName::F11, kbF11, kbShiftF11, kbCtrlF11, kbAltF11},
    {TKeyName::F12, kbF12, kbShiftF12, kbCtrlF12, kbAltF12},
    {TKeyName::Tab, kbTab, kbShiftTab, 0, 0},
    {TKeyName::Enter, kbEnter, 0, kbCtrlEnter, 0},
    {TKeyName::Esc, kbEsc, 0, 0, 0},
    {TKeyName::Backspace, kbBack, 0, kbCtrlBack, kbAltBack},
    {TKeyName::GrayPlus, kbGrayPlus, 0, 0, 0},
    {TKeyName::GrayMinus, kbGrayMinus, 0, 0, 0},
};

}  // namespace

uint8_t ShiftStateOf(uint8_t mods) {
    uint8_t state = 0;
    if (mods & kModShift) state |= kbShift;
    if (mods & kModCtrl) state |= kbCtrlShift;
    if (mods & kModAlt) state |= kbAltShift;
    return state;
}

// Ctrl is tried first, then Alt, then plain text. Ctrl with a character that has no control code
// falls through, so Ctrl shows only in the shift state.
uint16_t CharKeyCode(char32_t ch, uint8_t mods) {
    bool ascii = ch < 0x80;
    // Cuts off the high bits of a non-ASCII character, so c may be used only where ascii holds.
    char c = static_cast<char>(ch);
    if ((mods & kModCtrl) && ascii) {
        if (uint16_t code = CtrlLetterCode(c)) return code;
        // The scan code stays in the high byte and the control character goes in the low one: ']'
        // (0x5D) gives 0x1D.
        if (c >= '[' && c <= '_') {
            auto scan = static_cast<uint16_t>(KeyCodeForChar(static_cast<uint8_t>(c)) & 0xFF00);
            return static_cast<uint16_t>(scan | (c & 0x1F));
        }
    }
    if (mods & kModAlt) {
        if (!ascii) return 0;
        if (uint16_t code = GetAltCode(c)) return code;
        if (c == ' ') return kbAltSpace;
        // Like the BIOS: the digit row has Alt codes of its own (kbAlt1 ..
        // kbAltEqual), any other key gives its scan code alone.
        auto scan = static_cast<uint8_t>(KeyCodeForChar(static_cast<uint8_t>(c)) >> 8);
        // Scan code 0x02 gives 0x7800 and 0x0D gives 0x8300.
        if (scan >= 0x02 && scan <= 0x0D) return static_cast<uint16_t>((0x78 + scan - 0x02) << 8);
        return static_cast<uint16_t>(scan << 8);
    }
    auto byte = UnicodeToCp850(ch);
    // The PC glyphs of the control bytes are never typed text.
    if (!byte || *byte < 0x20 || *byte == 0x7F) return 0;
    return KeyCodeForChar(*byte);
}

std::optional<TRawInput> KeyItem(uint16_t code, uint8_t state) {
    if (code == 0) return std::nullopt;
    TRawInput item;
    item.Type = TRawInput::Kind::Key;
    item.Key = MakeKeyEvent(code, state);
    return item;
}

std::optional<TRawInput> PressItem(const TKeyPress& press) {
    uint8_t state = ShiftStateOf(press.Mods);
    if (press.Name == TKeyName::Char) return KeyItem(CharKeyCode(press.Ch, press.Mods), state);
    for (const auto& n : kNamedCodes) {
        if (n.Name != press.Name) continue;
        uint16_t code = n.Plain;
        // A zero entry passes the choice on: Ctrl-Shift-Tab has no Ctrl code and becomes
        // kbShiftTab, while Ctrl-Alt-F1 stops at kbCtrlF1.
        if ((press.Mods & kModCtrl) && n.Ctrl)
            code = n.Ctrl;
        else if ((press.Mods & kModAlt) && n.Alt)
            code = n.Alt;
        else if ((press.Mods & kModShift) && n.Shift)
            code = n.Shift;
        return KeyItem(code, state);
    }
    return std::nullopt;
}

}  // namespace key_forms
