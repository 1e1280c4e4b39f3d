/*
 * Translates between code page 850 bytes and Unicode, and reads and writes UTF-8. One glyph table
 * serves both directions: indexed by byte for the way out, and sorted by character for the way
 * back. The string functions work through their input a character at a time with the
 * single-character functions, replacing what cannot be converted by a question mark.
 */
#include "core/codepage.h"

#include <algorithm>
#include <array>

namespace {

// Each byte of code page 850 as the PC draws it, 32 to a line.
constexpr char32_t kGlyphs[] =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜø£Ø×ƒ"
    U"áíóúñÑªº¿®¬½¼¡«»░▒▓│┤ÁÂÀ©╣║╗╝¢¥┐"
    U"└┴┬├─┼ãÃ╚╔╩╦╠═╬¤ðÐÊËÈıÍÎÏ┘┌█▄¦Ì▀"
    U"ÓßÔÒõÕµþÞÚÛÙýÝ¯´\u00AD±‗¾¶§÷¸°¨·¹³²■\u00A0";

// 256 glyphs and the terminating zero; a glyph lost or added while editing the table stops the
// build.
static_assert(sizeof(kGlyphs) / sizeof(kGlyphs[0]) == 257, "one glyph per byte");

struct ReverseEntry {
    char32_t ch;
    uint8_t byte;
};

// Sorted table from Unicode back to bytes, built once. Printable bytes win
// over the control glyphs that share a character (¶ and § exist twice).
const std::array<ReverseEntry, 256>& ReverseTable() {
    static const std::array<ReverseEntry, 256> table = [] {
        std::array<ReverseEntry, 256> t{};
        for (int b = 0; b < 256; ++b) t[b] = {kGlyphs[b], static_cast<uint8_t>(b)};
        // The search below takes the first of equal characters, so the printable byte must sort
        // first: § gives 245, not 21.
        std::stable_sort(t.begin(), t.end(), [](const ReverseEntry& x, const ReverseEntry& y) {
            if (x.ch != y.ch) return x.ch < y.ch;
            bool xc = x.byte < 32 || x.byte == 127;
            bool yc = y.byte < 32 || y.byte == 127;
            return !xc && yc;
        });
        return t;
    }();
    return table;
}

}  // namespace

char32_t Cp850ToUnicode(uint8_t byte) { return kGlyphs[byte]; }

std::optional<uint8_t> UnicodeToCp850(char32_t ch) {
    // ASCII bypasses the table, so control codes such as a carriage return keep their value.
    if (ch < 0x80) return static_cast<uint8_t>(ch);
    if (ch == U' ') return 0x20;
    const auto& t = ReverseTable();
    auto it = std::lower_bound(t.begin(), t.end(), ch, [](const ReverseEntry& e, char32_t c) { return e.ch < c; });
    if (it != t.end() && it->ch == ch) return it->byte;
    return std::nullopt;
}

// Six bits go into each following byte, the rest into the first: ä (E4 hex) becomes C3 A4, ▓ (2593
// hex) becomes E2 96 93.
void AppendUtf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

int DecodeUtf8(std::string_view bytes, char32_t& ch) {
    if (bytes.empty()) return 0;
    auto b0 = static_cast<uint8_t>(bytes[0]);
    int len;
    char32_t value;
    if (b0 < 0x80) {
        ch = b0;
        return 1;
    }
    // C0 and C1 could only begin overlong forms, so they are refused here, and the check after the
    // loop needs no case for two bytes.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        value = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        value = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        value = b0 & 0x07;
    } else
        return -1;
    for (int i = 1; i < len; ++i) {
        // A sequence cut off by the end of the input gives 0, but a wrong byte before that gives
        // -1. In both cases ch keeps its old value.
        if (i >= static_cast<int>(bytes.size())) return 0;
        auto b = static_cast<uint8_t>(bytes[i]);
        if ((b & 0xC0) != 0x80) return -1;
        value = (value << 6) | (b & 0x3F);
    }
    // Overlong forms and surrogates are not characters.
    if ((len == 3 && value < 0x800) || (len == 4 && (value < 0x10000 || value > 0x10FFFF)) ||
        (value >= 0xD800 && value <= 0xDFFF))
        return -1;
    ch = value;
    return len;
}

std::string Cp850FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        char32_t ch = 0;
        int n = DecodeUtf8(utf8, ch);
        // Skipping one byte for 0 as well as for -1 keeps the loop moving. A ▓ cut to its first
        // two bytes therefore yields two question marks.
        if (n <= 0) {
            out += '?';
            utf8.remove_prefix(1);
            continue;
        }
        utf8.remove_prefix(static_cast<size_t>(n));
        if (ch < 0x80) {
            out += static_cast<char>(ch);
        } else {
            auto byte = UnicodeToCp850(ch);
            out += byte ? static_cast<char>(*byte) : '?';
        }
    }
    return out;
}

std::string Utf8FromCp850(std::string_view cp850) {
    std::string out;
    out.reserve(cp850.size() * 2);
    // The cast keeps bytes from 128 up from turning into negative indexes where char is signed.
    // Control bytes come out as glyphs too: 13 becomes ♪, not a line end.
    for (char c : cp850) AppendUtf8(out, Cp850ToUnicode(static_cast<uint8_t>(c)));
    return out;
}
