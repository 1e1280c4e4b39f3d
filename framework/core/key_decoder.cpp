#include "key_decoder.h"

#include <algorithm>

#include "codepage.h"
#include "keys.h"

// The decoder works in two steps: each input form (control bytes, Esc
// prefixes, SS3, CSI with its finals, SGR mouse, kitty keys) is read by a
// small function into a key press with modifiers, a mouse report or a
// wake-up; one table then gives a key press its classic key code.

namespace {

// Modifier bits as xterm and kitty count them (the parameter minus one).
enum : uint8_t {
    kModShift = 1,
    kModAlt = 2,
    kModCtrl = 4,
};

enum class TKeyName : uint8_t {
    Char,
    Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Tab, Enter, Esc, Backspace, GrayPlus, GrayMinus,
};

TKeyName FunctionKey(int n) { return static_cast<TKeyName>(static_cast<int>(TKeyName::F1) + n - 1); }

// A key as the terminal described it, before it gets its key code.
struct TKeyPress {
    TKeyName Name = TKeyName::Char;
    char32_t Ch = 0;
    uint8_t Mods = 0;
};

TKeyPress Named(TKeyName name, uint8_t mods = 0) { return {name, 0, mods}; }
TKeyPress Char(char32_t ch, uint8_t mods = 0) { return {TKeyName::Char, ch, mods}; }

struct TNamedCodes {
    TKeyName Name;
    uint16_t Plain, Shift, Ctrl, Alt;  // 0: the modifier only shows in the shift state
};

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

uint8_t ShiftStateOf(uint8_t mods) {
    uint8_t state = 0;
    if (mods & kModShift) state |= kbShift;
    if (mods & kModCtrl) state |= kbCtrlShift;
    if (mods & kModAlt) state |= kbAltShift;
    return state;
}

// The key code of a character typed with modifiers; 0 when there is none
// (a character code page 850 lacks, or an Alt combination the PC has no
// code for).
uint16_t CharKeyCode(char32_t ch, uint8_t mods) {
    bool ascii = ch < 0x80;
    char c = static_cast<char>(ch);
    if ((mods & kModCtrl) && ascii) {
        if (uint16_t code = CtrlLetterCode(c)) return code;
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
        if ((press.Mods & kModCtrl) && n.Ctrl) code = n.Ctrl;
        else if ((press.Mods & kModAlt) && n.Alt) code = n.Alt;
        else if ((press.Mods & kModShift) && n.Shift) code = n.Shift;
        return KeyItem(code, state);
    }
    return std::nullopt;
}

TRawInput WakeItem() { return TRawInput{}; }

// The outcome of reading one form at the start of the pending bytes.
struct TStep {
    enum class Kind { Done, Incomplete } Result = Kind::Done;
    size_t Length = 0;
    std::optional<TKeyPress> Press;  // a key, still to be given its code
    std::optional<TRawInput> Item;   // anything else
};

TStep Incomplete() { return {TStep::Kind::Incomplete, 0, std::nullopt, std::nullopt}; }
TStep Dropped(size_t length) { return {TStep::Kind::Done, length, std::nullopt, std::nullopt}; }
TStep Pressed(size_t length, TKeyPress press) { return {TStep::Kind::Done, length, press, std::nullopt}; }
TStep Produced(size_t length, TRawInput item) { return {TStep::Kind::Done, length, std::nullopt, item}; }

// A single byte as a key: control characters and ASCII.
std::optional<TKeyPress> ByteKey(uint8_t b) {
    switch (b) {
        case 0x0D: return Named(TKeyName::Enter);
        case 0x0A: return Named(TKeyName::Enter, kModCtrl);
        case 0x09: return Named(TKeyName::Tab);
        case 0x08:
        case 0x7F: return Named(TKeyName::Backspace);
        case 0x1B: return Named(TKeyName::Esc);
        case 0x00: return std::nullopt;
        default: break;
    }
    if (b < 0x20) return Char(static_cast<char32_t>(b < 0x1B ? 'a' + b - 1 : b + 0x40), kModCtrl);
    if (b < 0x7F) return Char(b);
    return std::nullopt;
}

// --- CSI sequences -------------------------------------------------------

struct TCsi {
    char Private = 0;  // '<', '=', '>' or '?' right after the introducer
    std::vector<std::vector<int>> Params;
    char Final = 0;

    // Parameter i, sub-parameter sub, or def when it is absent or empty.
    int Param(size_t i, size_t sub, int def) const {
        if (i >= Params.size() || sub >= Params[i].size() || Params[i][sub] < 0) return def;
        return Params[i][sub];
    }
};

// Sequences longer than this are garbage, not keys.
constexpr size_t kMaxSequence = 64;

// Reads "ESC [ params final" from the start of bytes. Sets length to the
// bytes the sequence takes; returns false (with length 0 while incomplete)
// when it is not a complete, well-formed sequence.
bool ParseCsi(std::string_view bytes, TCsi& csi, size_t& length) {
    length = 0;
    size_t i = 2;
    if (i < bytes.size() && bytes[i] >= '<' && bytes[i] <= '?') csi.Private = bytes[i++];
    csi.Params.assign(1, std::vector<int>{-1});
    bool intermediate = false;
    for (; i < bytes.size() && i < kMaxSequence; ++i) {
        auto b = static_cast<uint8_t>(bytes[i]);
        if (b >= '0' && b <= '9' && !intermediate) {
            int& v = csi.Params.back().back();
            v = std::min((v < 0 ? 0 : v) * 10 + (b - '0'), 0xFFFFFF);
        } else if (b == ';' && !intermediate) {
            csi.Params.push_back({-1});
        } else if (b == ':' && !intermediate) {
            csi.Params.back().push_back(-1);
        } else if (b >= 0x20 && b <= 0x2F) {
            intermediate = true;
        } else if (b >= 0x40 && b <= 0x7E) {
            csi.Final = static_cast<char>(b);
            length = i + 1;
            // Intermediate bytes mark replies and forms no key uses.
            return !intermediate;
        } else {
            // A byte that cannot be inside a sequence ends it; the byte
            // itself is read afresh.
            length = i;
            return false;
        }
    }
    if (i >= kMaxSequence) length = i;
    return false;
}

// The named keys of "CSI 1;mods X" and "SS3 X".
struct TLetterKey {
    char Final;
    TKeyPress Press;
};

const TLetterKey kCsiLetters[] = {
    {'A', Named(TKeyName::Up)},    {'B', Named(TKeyName::Down)}, {'C', Named(TKeyName::Right)},
    {'D', Named(TKeyName::Left)},  {'H', Named(TKeyName::Home)}, {'F', Named(TKeyName::End)},
    {'P', Named(TKeyName::F1)},    {'Q', Named(TKeyName::F2)},   {'R', Named(TKeyName::F3)},
    {'S', Named(TKeyName::F4)},    {'Z', Named(TKeyName::Tab, kModShift)},
};

// SS3 adds the keypad in application mode.
const TLetterKey kSs3Letters[] = {
    {'A', Named(TKeyName::Up)},   {'B', Named(TKeyName::Down)},  {'C', Named(TKeyName::Right)},
    {'D', Named(TKeyName::Left)}, {'H', Named(TKeyName::Home)},  {'F', Named(TKeyName::End)},
    {'P', Named(TKeyName::F1)},   {'Q', Named(TKeyName::F2)},    {'R', Named(TKeyName::F3)},
    {'S', Named(TKeyName::F4)},   {'M', Named(TKeyName::Enter)}, {'k', Named(TKeyName::GrayPlus)},
    {'m', Named(TKeyName::GrayMinus)}, {'j', Char('*')}, {'o', Char('/')}, {'n', Char('.')},
    {'l', Char(',')}, {'X', Char('=')}, {'p', Char('0')}, {'q', Char('1')}, {'r', Char('2')},
    {'s', Char('3')}, {'t', Char('4')}, {'u', Char('5')}, {'v', Char('6')}, {'w', Char('7')},
    {'x', Char('8')}, {'y', Char('9')},
};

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
    {1, Named(TKeyName::Home)}, {2, Named(TKeyName::Ins)},   {3, Named(TKeyName::Del)},
    {4, Named(TKeyName::End)},  {5, Named(TKeyName::PgUp)},  {6, Named(TKeyName::PgDn)},
    {7, Named(TKeyName::Home)}, {8, Named(TKeyName::End)},   {11, Named(TKeyName::F1)},
    {12, Named(TKeyName::F2)},  {13, Named(TKeyName::F3)},   {14, Named(TKeyName::F4)},
    {15, Named(TKeyName::F5)},  {17, Named(TKeyName::F6)},   {18, Named(TKeyName::F7)},
    {19, Named(TKeyName::F8)},  {20, Named(TKeyName::F9)},   {21, Named(TKeyName::F10)},
    {23, Named(TKeyName::F11)}, {24, Named(TKeyName::F12)},
};

// The Linux console sends Shift-F1..F10 as the numbers after F10.
const TTildeKey kLinuxTildeKeys[] = {
    {23, Named(TKeyName::F1, kModShift)}, {24, Named(TKeyName::F2, kModShift)},
    {25, Named(TKeyName::F3, kModShift)}, {26, Named(TKeyName::F4, kModShift)},
    {28, Named(TKeyName::F5, kModShift)}, {29, Named(TKeyName::F6, kModShift)},
    {31, Named(TKeyName::F7, kModShift)}, {32, Named(TKeyName::F8, kModShift)},
    {33, Named(TKeyName::F9, kModShift)}, {34, Named(TKeyName::F10, kModShift)},
};

template <size_t N>
const TKeyPress* FindTilde(const TTildeKey (&table)[N], int number) {
    for (const auto& t : table)
        if (t.Number == number) return &t.Press;
    return nullptr;
}

// Kitty's event types in the sub-parameter of the modifiers.
enum : int { kEventPress = 1, kEventRepeat = 2, kEventRelease = 3 };

// A named key with the modifiers and event type of parameter 2 (xterm's
// "CSI 1;5C", kitty's "CSI 1;5:3C"). A release only wakes.
TStep ModifiedKey(size_t length, TKeyPress press, const TCsi& csi) {
    int mods = std::max(csi.Param(1, 0, 1) - 1, 0);
    if (csi.Param(1, 1, kEventPress) == kEventRelease) return Produced(length, WakeItem());
    press.Mods |= static_cast<uint8_t>(mods & (kModShift | kModAlt | kModCtrl));
    return Pressed(length, press);
}

// --- kitty keys ------------------------------------------------------------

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

const TKittyKey kKittyKeys[] = {
    {27, Named(TKeyName::Esc)},        {13, Named(TKeyName::Enter)},      {9, Named(TKeyName::Tab)},
    {127, Named(TKeyName::Backspace)}, {8, Named(TKeyName::Backspace)},
    {57399, Char('0')}, {57400, Char('1')}, {57401, Char('2')}, {57402, Char('3')},
    {57403, Char('4')}, {57404, Char('5')}, {57405, Char('6')}, {57406, Char('7')},
    {57407, Char('8')}, {57408, Char('9')}, {57409, Char('.')}, {57410, Char('/')},
    {57411, Char('*')}, {57412, Named(TKeyName::GrayMinus)}, {57413, Named(TKeyName::GrayPlus)},
    {57414, Named(TKeyName::Enter)}, {57415, Char('=')}, {57416, Char(',')},
    {57417, Named(TKeyName::Left)}, {57418, Named(TKeyName::Right)}, {57419, Named(TKeyName::Up)},
    {57420, Named(TKeyName::Down)}, {57421, Named(TKeyName::PgUp)}, {57422, Named(TKeyName::PgDn)},
    {57423, Named(TKeyName::Home)}, {57424, Named(TKeyName::End)}, {57425, Named(TKeyName::Ins)},
    {57426, Named(TKeyName::Del)},
};

// Kitty numbers its keys without a character in the private use area.
bool KittyPrivateKey(int code) { return code >= 0xE000 && code <= 0xF8FF; }

// "CSI code[:shifted[:base]] ; mods[:event] ; text u".
TStep KittyKey(size_t length, const TCsi& csi, TKeyDecoderState& state) {
    int code = csi.Param(0, 0, 0);
    int rawMods = std::max(csi.Param(1, 0, 1) - 1, 0);
    int event = csi.Param(1, 1, kEventPress);
    bool release = event == kEventRelease;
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
        if (text > 0) ch = static_cast<char32_t>(text);
        else if (shift && shifted > 0) ch = static_cast<char32_t>(shifted);
        else if (shift != ((rawMods & kKittyCapsLockBit) != 0) && ch >= 'a' && ch <= 'z') ch = ch - 'a' + 'A';
    }
    return Pressed(length, Char(ch, mods));
}

// --- SGR mouse -------------------------------------------------------------

constexpr int kSgrMotion = 32;
constexpr int kSgrWheel = 64;
constexpr int kSgrExtraButtons = 128;

uint8_t SgrButtonBit(int button) {
    constexpr uint8_t bits[] = {mbLeftButton, mbMiddleButton, mbRightButton, 0};
    return bits[button & 3];
}

// "CSI < b;x;y M" (press, motion) and "... m" (release), 1-based cells.
TStep SgrMouse(size_t length, const TCsi& csi, TKeyDecoderState& state) {
    int b = csi.Param(0, 0, -1);
    int x = csi.Param(1, 0, -1);
    int y = csi.Param(2, 0, -1);
    if (b < 0 || x < 1 || y < 1 || (b & (kSgrWheel | kSgrExtraButtons))) return Dropped(length);
    uint8_t bit = SgrButtonBit(b);
    if (csi.Final == 'm') state.MouseButtons &= static_cast<uint8_t>(~bit);
    else if ((b & kSgrMotion) && bit == 0) state.MouseButtons = 0;
    else state.MouseButtons |= bit;
    TRawInput item;
    item.Type = TRawInput::Kind::Mouse;
    item.Buttons = state.MouseButtons;
    item.Where = {x - 1, y - 1};
    return Produced(length, item);
}

// A complete CSI sequence by its final byte.
TStep CsiForm(size_t length, const TCsi& csi, TKeyDecoderState& state) {
    switch (csi.Private) {
        case '<':
            if (csi.Final == 'M' || csi.Final == 'm') return SgrMouse(length, csi, state);
            return Dropped(length);
        case '?':
            // The answer to the kitty keyboard query, "CSI ? flags u".
            if (csi.Final == 'u') state.KittyReplySeen = true;
            return Dropped(length);
        case 0: break;
        default: return Dropped(length);
    }
    if (csi.Final == 'u') return KittyKey(length, csi, state);
    if (csi.Final == '~') {
        int number = csi.Param(0, 0, 0);
        const TKeyPress* press = state.LinuxConsole ? FindTilde(kLinuxTildeKeys, number) : nullptr;
        if (!press) press = FindTilde(kTildeKeys, number);
        return press ? ModifiedKey(length, *press, csi) : Dropped(length);
    }
    if (const TKeyPress* press = FindLetter(kCsiLetters, csi.Final)) return ModifiedKey(length, *press, csi);
    return Dropped(length);
}

// --- the decoder's walk over the pending bytes -------------------------------

class TDecodeRun {
public:
    TDecodeRun(const std::vector<TKeyDecoder::TSequence>& sequences, TKeyDecoderState& state, bool flush)
        : sequences_(sequences), state_(state), flush_(flush) {}

    // Reads the form at the start of bytes (never empty).
    TStep One(std::string_view bytes) {
        bool partial = false;
        const TKeyDecoder::TSequence* best = nullptr;
        for (const auto& s : sequences_) {
            if (bytes.starts_with(s.Bytes)) {
                if (!best || s.Bytes.size() > best->Bytes.size()) best = &s;
            } else if (s.Bytes.size() > bytes.size() && std::string_view(s.Bytes).starts_with(bytes)) {
                partial = true;
            }
        }
        if (partial && !flush_) return Incomplete();
        if (best) {
            auto item = KeyItem(best->KeyCode, best->Shift);
            return item ? Produced(best->Bytes.size(), *item) : Dropped(best->Bytes.size());
        }
        return BuiltIn(bytes);
    }

private:
    TStep BuiltIn(std::string_view bytes) {
        auto b = static_cast<uint8_t>(bytes[0]);
        if (b == 0x1B) return Escape(bytes);
        if (b < 0x80) {
            auto press = ByteKey(b);
            return press ? Pressed(1, *press) : Dropped(1);
        }
        char32_t ch = 0;
        int n = DecodeUtf8(bytes, ch);
        if (n > 0) return Pressed(static_cast<size_t>(n), Char(ch));
        if (n == 0 && !flush_) return Incomplete();
        // Not UTF-8: a terminal that sets the eighth bit for Meta.
        return AltOfByte(1, static_cast<uint8_t>(b & 0x7F));
    }

    TStep AltOfByte(size_t length, uint8_t b) {
        auto press = ByteKey(b);
        if (!press) return Dropped(length);
        press->Mods |= kModAlt;
        return Pressed(length, *press);
    }

    TStep Escape(std::string_view bytes) {
        if (bytes.size() == 1) return flush_ ? Pressed(1, Named(TKeyName::Esc)) : Incomplete();
        auto b1 = static_cast<uint8_t>(bytes[1]);
        if (b1 == '[') return Csi(bytes);
        if (b1 == 'O') return Ss3(bytes);
        if (b1 == 0x1B) return EscapedSequence(bytes);
        if (b1 >= 0x80) return Pressed(1, Named(TKeyName::Esc));
        return AltOfByte(2, b1);
    }

    // Esc before a whole key sequence: Alt and that key.
    TStep EscapedSequence(std::string_view bytes) {
        TStep inner = One(bytes.substr(1));
        if (inner.Result == TStep::Kind::Incomplete) return Incomplete();
        if (inner.Length < 2) return Pressed(1, Named(TKeyName::Esc));
        inner.Length += 1;
        if (inner.Press) inner.Press->Mods |= kModAlt;
        if (inner.Item && inner.Item->Type == TRawInput::Kind::Key) inner.Item->Key.KeyDown.ControlKeyState |= kbAltShift;
        return inner;
    }

    TStep Csi(std::string_view bytes) {
        // The Linux console's F1..F5: "CSI [ A" to "CSI [ E".
        if (bytes.size() >= 3 && bytes[2] == '[') {
            if (bytes.size() == 3) return flush_ ? Dropped(3) : Incomplete();
            char letter = bytes[3];
            if (letter >= 'A' && letter <= 'E') return Pressed(4, Named(FunctionKey(letter - 'A' + 1)));
            return Dropped(3);
        }
        TCsi csi;
        size_t length = 0;
        if (ParseCsi(bytes, csi, length)) return CsiForm(length, csi, state_);
        if (length > 0) return Dropped(length);
        if (!flush_) return Incomplete();
        // Cut short: Esc and '[' typed together, or the remains of a sequence.
        return bytes.size() == 2 ? AltOfByte(2, '[') : Dropped(bytes.size());
    }

    // "ESC O [mods] final", the keypad and cursor keys in application mode.
    TStep Ss3(std::string_view bytes) {
        size_t i = 2;
        int mods = 0;
        while (i < bytes.size() && i < 4 && bytes[i] >= '0' && bytes[i] <= '9') mods = mods * 10 + (bytes[i++] - '0');
        if (i >= bytes.size()) {
            if (!flush_) return Incomplete();
            return i == 2 ? AltOfByte(2, 'O') : Dropped(i);
        }
        auto final = static_cast<uint8_t>(bytes[i]);
        if (final < 0x40 || final > 0x7E) return i == 2 ? AltOfByte(2, 'O') : Dropped(i);
        const TKeyPress* press = FindLetter(kSs3Letters, static_cast<char>(final));
        if (!press) return Dropped(i + 1);
        TKeyPress p = *press;
        p.Mods |= static_cast<uint8_t>(std::max(mods - 1, 0) & (kModShift | kModAlt | kModCtrl));
        return Pressed(i + 1, p);
    }

    const std::vector<TKeyDecoder::TSequence>& sequences_;
    TKeyDecoderState& state_;
    bool flush_;
};

}  // namespace

void TKeyDecoder::AddSequence(std::string bytes, uint16_t keyCode, uint8_t shift) {
    if (bytes.empty()) return;
    auto b0 = static_cast<uint8_t>(bytes[0]);
    // A printable first byte would swallow typed text.
    if (b0 >= 0x20 && b0 != 0x7F) return;
    for (auto& s : sequences_) {
        if (s.Bytes == bytes) {
            s.KeyCode = keyCode;
            s.Shift = shift;
            return;
        }
    }
    sequences_.push_back({std::move(bytes), keyCode, shift});
}

void TKeyDecoder::Feed(std::string_view bytes, int64_t nowMs) {
    Expire(nowMs);
    pending_.append(bytes);
    lastFeedMs_ = nowMs;
    Decode(false);
}

bool TKeyDecoder::Next(TRawInput& item) {
    if (ready_.empty()) return false;
    item = ready_.front();
    ready_.pop_front();
    return true;
}

std::optional<int64_t> TKeyDecoder::Deadline() const {
    if (pending_.empty()) return std::nullopt;
    return lastFeedMs_ + kEscDelayMs;
}

void TKeyDecoder::Expire(int64_t nowMs) {
    if (!pending_.empty() && nowMs >= lastFeedMs_ + kEscDelayMs) Decode(true);
}

void TKeyDecoder::Decode(bool flush) {
    TDecodeRun run(sequences_, state_, flush);
    size_t pos = 0;
    while (pos < pending_.size()) {
        TStep step = run.One(std::string_view(pending_).substr(pos));
        if (step.Result == TStep::Kind::Incomplete) break;
        pos += std::max<size_t>(step.Length, 1);
        if (step.Press) step.Item = PressItem(*step.Press);
        if (step.Item) ready_.push_back(*step.Item);
    }
    pending_.erase(0, pos);
}
