/*
 * Converts between characters and 16-bit key codes that hold a scan code in the high byte and a
 * character in the low byte. Letters go through one scan table, digits and punctuation through a
 * second, and Alt+digit codes are computed from a run of consecutive scan codes. The functions
 * share nothing but these constant tables, so they can be called in any order.
 */
#include "core/keys.h"

#include <cctype>

namespace {

// Scan codes of the letters a..z on a US keyboard.
constexpr uint8_t kLetterScan[26] = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
};

struct PunctScan {
    char lower;
    char upper;
    uint8_t scan;
};

// Keys that carry two ASCII characters, unshifted and shifted.
constexpr PunctScan kPunct[] = {
    {'1', '!', 0x02}, {'2', '@', 0x03}, {'3', '#', 0x04}, {'4', '$', 0x05},  {'5', '%', 0x06}, {'6', '^', 0x07},
    {'7', '&', 0x08}, {'8', '*', 0x09}, {'9', '(', 0x0A}, {'0', ')', 0x0B},  {'-', '_', 0x0C}, {'=', '+', 0x0D},
    {'[', '{', 0x1A}, {']', '}', 0x1B}, {';', ':', 0x27}, {'\'', '"', 0x28}, {'`', '~', 0x29}, {'\\', '|', 0x2B},
    {',', '<', 0x33}, {'.', '>', 0x34}, {'/', '?', 0x35}, {' ', ' ', 0x39},
};

}  // namespace

char GetAltChar(uint16_t keyCode) {
    // A nonzero low byte means the key carries a character, so it is not an Alt combination.
    // 0x1E00 gives 'A', 0x7900 gives '2', and an unmatched scan code gives 0.
    if ((keyCode & 0xFF) != 0) return 0;
    uint8_t scan = static_cast<uint8_t>(keyCode >> 8);
    for (int i = 0; i < 26; ++i)
        if (kLetterScan[i] == scan) return static_cast<char>('A' + i);
    if (scan >= 0x78 && scan <= 0x80) return static_cast<char>('1' + (scan - 0x78));
    if (scan == 0x81) return '0';
    return 0;
}

uint16_t GetAltCode(char ch) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    if (ch >= 'A' && ch <= 'Z') return static_cast<uint16_t>(kLetterScan[ch - 'A'] << 8);
    if (ch >= '1' && ch <= '9') return static_cast<uint16_t>((0x78 + (ch - '1')) << 8);
    if (ch == '0') return kbAlt0;
    return 0;
}

uint16_t KeyCodeForChar(uint8_t ch) {
    // The case stays in the low byte while the scan code is shared: 'a' gives 0x1E61 and 'A' gives
    // 0x1E41.
    if (ch >= 'a' && ch <= 'z') return static_cast<uint16_t>((kLetterScan[ch - 'a'] << 8) | ch);
    if (ch >= 'A' && ch <= 'Z') return static_cast<uint16_t>((kLetterScan[ch - 'A'] << 8) | ch);
    for (const auto& p : kPunct)
        if (p.lower == static_cast<char>(ch) || p.upper == static_cast<char>(ch))
            return static_cast<uint16_t>((p.scan << 8) | ch);
    // Characters in neither table, such as control codes and those above 0x7E, get a zero scan
    // byte.
    return ch;
}

uint16_t CtrlLetterCode(char letter) {
    // The cast is needed because toupper is undefined for negative char values. 'c' gives index 2
    // and so the code 0x2E03.
    int i = std::toupper(static_cast<unsigned char>(letter)) - 'A';
    if (i < 0 || i >= 26) return 0;
    return static_cast<uint16_t>((kLetterScan[i] << 8) | (i + 1));
}

uint16_t CtrlToArrow(uint16_t keyCode) {
    // The scan byte is ignored: CtrlLetterCode('s') is 0x1F13, and its low byte 0x13 selects
    // kbLeft.
    switch (keyCode & 0xFF) {
        case 0x13: return kbLeft;
        case 0x04: return kbRight;
        case 0x05: return kbUp;
        case 0x18: return kbDown;
        case 0x01: return kbHome;
        case 0x06: return kbEnd;
        case 0x07: return kbDel;
        case 0x16: return kbIns;
        case 0x12: return kbPgUp;
        case 0x03: return kbPgDn;
        case 0x08: return kbBack;
        default: return keyCode;
    }
}
