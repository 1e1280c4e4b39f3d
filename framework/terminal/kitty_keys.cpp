/*
 * Turns parsed CSI sequences that carry kitty's event types, and its own "u" keys, into decoder
 * steps. Both functions read a modifier parameter that is one more than its bits, and answer a
 * release with a wake item instead of a key. KittyKey tries a code as a modifier key, then as a
 * table entry, then as a character; the order matters because these ranges overlap. The Alt-held
 * flags in the decoder state are all that it keeps between calls.
 */
#include "kitty_keys.h"

#include <algorithm>

namespace key_forms {

namespace {

// Kitty's event types in the sub-parameter of the modifiers.
enum : int { kEventPress = 1, kEventRepeat = 2, kEventRelease = 3 };

constexpr int kKittyLeftAlt = 57443;
constexpr int kKittyRightAlt = 57449;
constexpr int kKittyFirstModifier = 57441;  // left shift
constexpr int kKittyLastModifier = 57454;   // ISO level 5 shift
constexpr int kKittyCapsLockBit = 64;

// The keypad keys kitty reports by their own numbers.
struct TKittyKey {
    int Code;
    TKeyPress Press;
};

// Searched before the private use range is dropped, since the keypad codes from 57399 up lie
// inside that range.
const TKittyKey kKittyKeys[] = {
    {27, Named(TKeyName::Esc)},
    {13, Named(TKeyName::Enter)},
    {9, Named(TKeyName::Tab)},
    {127, Named(TKeyName::Backspace)},
    {8, Named(TKeyName::Backspace)},
    {57399, Char('0')},
    {57400, Char('1')},
    {57401, Char('2')},
    {57402, Char('3')},
    {57403, Char('4')},
    {57404, Char('5')},
    {57405, Char('6')},
    {57406, Char('7')},
    {57407, Char('8')},
    {57408, Char('9')},
    {57409, Char('.')},
    {57410, Char('/')},
    {57411, Char('*')},
    {57412, Named(TKeyName::GrayMinus)},
    {57413, Named(TKeyName::GrayPlus)},
    {57414, Named(TKeyName::Enter)},
    {57415, Char('=')},
    {57416, Char(',')},
    {57417, Named(TKeyName::Left)},
    {57418, Named(TKeyName::Right)},
    {57419, Named(TKeyName::Up)},
    {57420, Named(TKeyName::Down)},
    {57421, Named(TKeyName::PgUp)},
    {57422, Named(TKeyName::PgDn)},
    {57423, Named(TKeyName::Home)},
    {57424, Named(TKeyName::End)},
    {57425, Named(TKeyName::Ins)},
    {57426, Named(TKeyName::Del)},
};

// Kitty numbers its keys without a character in the private use area.
bool KittyPrivateKey(int code) { return code >= 0xE000 && code <= 0xF8FF; }

}  // namespace

// For "CSI 1;5C" the parameter is 5, so mods is 4, which is Ctrl. The bits are added to
// press.Mods, not assigned, so that a Shift already in the table entry, such as the back tab's,
// survives.
TStep ModifiedKey(size_t length, TKeyPress press, const TCsi& csi) {
    int mods = std::max(csi.Param(1, 0, 1) - 1, 0);
    if (csi.Param(1, 1, kEventPress) == kEventRelease) return Produced(length, WakeItem());
    press.Mods |= static_cast<uint8_t>(mods & (kModShift | kModAlt | kModCtrl));
    return Pressed(length, press);
}

TStep KittyKey(size_t length, const TCsi& csi, TKeyDecoderState& state) {
    int code = csi.Param(0, 0, 0);
    int rawMods = std::max(csi.Param(1, 0, 1) - 1, 0);
    int event = csi.Param(1, 1, kEventPress);
    bool release = event == kEventRelease;
    // Modifier keys are handled before the general release test, because their release has to
    // clear the held flag.
    if (code >= kKittyFirstModifier && code <= kKittyLastModifier) {
        if (code == kKittyLeftAlt) state.LeftAltHeld = !release;
        if (code == kKittyRightAlt) state.RightAltHeld = !release;
        return Produced(length, WakeItem());
    }
    if (release) return Produced(length, WakeItem());
    auto mods = static_cast<uint8_t>(rawMods & (kModShift | kModAlt | kModCtrl));
    for (const auto& k : kKittyKeys) {
        if (k.Code != code) continue;
        TKeyPress press = k.Press;
        press.Mods |= mods;
        return Pressed(length, press);
    }
    if (code <= 0 || KittyPrivateKey(code) || code > 0x10FFFF) return Dropped(length);
    char32_t ch = static_cast<char32_t>(code);
    int text = csi.Param(2, 0, -1);
    int shifted = csi.Param(0, 1, -1);
    bool shift = (mods & kModShift) != 0;
    // With Ctrl or Alt the key itself counts (Alt-Shift-1 is kbAlt1, as on
    // the PC); otherwise the character it types.
    if (!(mods & (kModCtrl | kModAlt))) {
        // The text the terminal sent wins over the shifted form of the key. With neither, Shift
        // and Caps Lock cancel each other out: 'a' becomes 'A' when just one of them is on and
        // stays 'a' with both.
        if (text > 0)
            ch = static_cast<char32_t>(text);
        else if (shift && shifted > 0)
            ch = static_cast<char32_t>(shifted);
        else if (shift != ((rawMods & kKittyCapsLockBit) != 0) && ch >= 'a' && ch <= 'z')
            ch = ch - 'a' + 'A';
    }
    return Pressed(length, Char(ch, mods));
}

}  // namespace key_forms
