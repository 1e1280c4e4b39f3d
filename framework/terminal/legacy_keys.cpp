/*
 * Maps the older terminal key forms to named or character keys, using constant tables for letters
 * and numbers and arithmetic for control bytes. The lookups hand back pointers into those tables
 * or nullptr, while the sequence readers return a step that says how many bytes were used. A
 * reader that runs out of bytes asks for more unless flush is set, in which case it settles for
 * what is there. Nothing is remembered between calls.
 */
#include "legacy_keys.h"

#include <algorithm>

namespace key_forms {

namespace {

// The named keys of "CSI 1;mods X" and "SS3 X".
struct TLetterKey {
    char Final;
    TKeyPress Press;
};

// The cursor and function keys that CSI and SS3 both send.
const TLetterKey kCursorLetters[] = {
    {'A', Named(TKeyName::Up)},   {'B', Named(TKeyName::Down)}, {'C', Named(TKeyName::Right)},
    {'D', Named(TKeyName::Left)}, {'H', Named(TKeyName::Home)}, {'F', Named(TKeyName::End)},
    {'P', Named(TKeyName::F1)},   {'Q', Named(TKeyName::F2)},   {'R', Named(TKeyName::F3)},
    {'S', Named(TKeyName::F4)},
};

// CSI alone has the back tab.
const TLetterKey kCsiLetters[] = {
    {'Z', Named(TKeyName::Tab, kModShift)},
};

// SS3 adds the keypad in application mode.
const TLetterKey kSs3Letters[] = {
    {'M', Named(TKeyName::Enter)},
    {'k', Named(TKeyName::GrayPlus)},
    {'m', Named(TKeyName::GrayMinus)},
    {'j', Char('*')},
    {'o', Char('/')},
    {'n', Char('.')},
    {'l', Char(',')},
    {'X', Char('=')},
    {'p', Char('0')},
    {'q', Char('1')},
    {'r', Char('2')},
    {'s', Char('3')},
    {'t', Char('4')},
    {'u', Char('5')},
    {'v', Char('6')},
    {'w', Char('7')},
    {'x', Char('8')},
    {'y', Char('9')},
};

// The pointer leads into a constant table and stays valid for the whole run; a caller that adds
// modifiers must copy the key first, as Ss3 does.
template <size_t N>
const TKeyPress* FindLetter(const TLetterKey (&table)[N], char final) {
    for (const auto& l : table)
        if (l.Final == final) return &l.Press;
    return nullptr;
}

// The numbered keys of "CSI n;mods ~".
struct TTildeKey {
    int Number;
    TKeyPress Press;
};

const TTildeKey kTildeKeys[] = {
    {1, Named(TKeyName::Home)}, {2, Named(TKeyName::Ins)},  {3, Named(TKeyName::Del)},  {4, Named(TKeyName::End)},
    {5, Named(TKeyName::PgUp)}, {6, Named(TKeyName::PgDn)}, {7, Named(TKeyName::Home)}, {8, Named(TKeyName::End)},
    {11, Named(TKeyName::F1)},  {12, Named(TKeyName::F2)},  {13, Named(TKeyName::F3)},  {14, Named(TKeyName::F4)},
    {15, Named(TKeyName::F5)},  {17, Named(TKeyName::F6)},  {18, Named(TKeyName::F7)},  {19, Named(TKeyName::F8)},
    {20, Named(TKeyName::F9)},  {21, Named(TKeyName::F10)}, {23, Named(TKeyName::F11)}, {24, Named(TKeyName::F12)},
};

// The Linux console sends Shift-F1..F10 as the numbers after F10.
const TTildeKey kLinuxTildeKeys[] = {
    {23, Named(TKeyName::F1, kModShift)},  {24, Named(TKeyName::F2, kModShift)}, {25, Named(TKeyName::F3, kModShift)},
    {26, Named(TKeyName::F4, kModShift)},  {28, Named(TKeyName::F5, kModShift)}, {29, Named(TKeyName::F6, kModShift)},
    {31, Named(TKeyName::F7, kModShift)},  {32, Named(TKeyName::F8, kModShift)}, {33, Named(TKeyName::F9, kModShift)},
    {34, Named(TKeyName::F10, kModShift)},
};

template <size_t N>
const TKeyPress* FindTilde(const TTildeKey (&table)[N], int number) {
    for (const auto& t : table)
        if (t.Number == number) return &t.Press;
    return nullptr;
}

}  // namespace

// The named control bytes must be picked out before the Ctrl arithmetic below, which would
// otherwise turn Tab (0x09) into Ctrl-I and Enter (0x0D) into Ctrl-M.
std::optional<TKeyPress> ByteKey(uint8_t b) {
    switch (b) {
        case 0x0D: return Named(TKeyName::Enter);
        case 0x0A: return Named(TKeyName::Enter, kModCtrl);
        case 0x09: return Named(TKeyName::Tab);
        case 0x08:
        case 0x7F: return Named(TKeyName::Backspace);
        case 0x1B: return Named(TKeyName::Esc);
        // Zero has no letter: the arithmetic below would give 'a' - 1, a backquote.
        case 0x00: return std::nullopt;
        default: break;
    }
    // 0x03 gives 'a' + 2, so Ctrl-C as a lowercase 'c'; 0x1C gives 0x5C, so Ctrl-backslash. 0x1B
    // itself was taken as Esc above.
    if (b < 0x20) return Char(static_cast<char32_t>(b < 0x1B ? 'a' + b - 1 : b + 0x40), kModCtrl);
    if (b < 0x7F) return Char(b);
    return std::nullopt;
}

// Alt is added to whatever modifiers the byte implies, so Esc followed by 0x03 becomes Ctrl-Alt-C.
TStep AltOfByte(size_t length, uint8_t b) {
    auto press = ByteKey(b);
    if (!press) return Dropped(length);
    press->Mods |= kModAlt;
    return Pressed(length, *press);
}

const TKeyPress* CsiLetterKey(char final) {
    const TKeyPress* press = FindLetter(kCursorLetters, final);
    return press ? press : FindLetter(kCsiLetters, final);
}

// The two tables overlap at 23 and 24: these are Shift-F1 and Shift-F2 on the Linux console but
// F11 and F12 elsewhere. Numbers the console table lacks still fall through to the common one.
const TKeyPress* TildeKey(int number, bool linuxConsole) {
    const TKeyPress* press = linuxConsole ? FindTilde(kLinuxTildeKeys, number) : nullptr;
    if (!press) press = FindTilde(kTildeKeys, number);
    return press;
}

// Expects bytes to start with ESC O, so reading begins at index 2. At most two digits are taken as
// modifiers. "ESC O 5 C" gives mods 5, less one is 4, so Ctrl-Right with a length of 4.
TStep Ss3(std::string_view bytes, bool flush) {
    size_t i = 2;
    int mods = 0;
    while (i < bytes.size() && i < 4 && bytes[i] >= '0' && bytes[i] <= '9') mods = mods * 10 + (bytes[i++] - '0');
    // The same two bytes are also what Alt with a capital O sends, so they count as that key only
    // once no more input is awaited. With digits after them they can't be that key and are
    // dropped.
    if (i >= bytes.size()) {
        if (!flush) return Incomplete();
        return i == 2 ? AltOfByte(2, 'O') : Dropped(i);
    }
    auto final = static_cast<uint8_t>(bytes[i]);
    // A byte that can't end the sequence is left unread for the next step: only the i bytes before
    // it are used up.
    if (final < 0x40 || final > 0x7E) return i == 2 ? AltOfByte(2, 'O') : Dropped(i);
    const TKeyPress* press = FindLetter(kCursorLetters, static_cast<char>(final));
    if (!press) press = FindLetter(kSs3Letters, static_cast<char>(final));
    if (!press) return Dropped(i + 1);
    TKeyPress p = *press;
    // Without digits mods is 0, and the max keeps the subtraction from giving -1, which would set
    // every modifier bit.
    p.Mods |= static_cast<uint8_t>(std::max(mods - 1, 0) & (kModShift | kModAlt | kModCtrl));
    return Pressed(i + 1, p);
}

// Needs at least the three bytes of the prefix, since bytes[3] is read whenever the size isn't
// exactly 3. A fourth byte outside A to E isn't consumed.
TStep LinuxFunctionKey(std::string_view bytes, bool flush) {
    if (bytes.size() == 3) return flush ? Dropped(3) : Incomplete();
    char letter = bytes[3];
    if (letter >= 'A' && letter <= 'E') return Pressed(4, Named(FunctionKey(letter - 'A' + 1)));
    return Dropped(3);
}

}  // namespace key_forms
