#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Text inside the program is code page 850, one byte a character. These
// helpers translate between those bytes and Unicode at the edges: the
// terminal, the keyboard and the UTF-8 source files.

// The character a code page 850 byte stands for on a PC screen; the bytes
// 0-31 and 127 give their classic glyphs (☺ ☻ ♥ ... ⌂).
char32_t Cp850ToUnicode(uint8_t byte);

// The code page 850 byte for a Unicode character, if the code page has one.
// Printable characters map to their upper-half or ASCII byte; the control
// glyphs (☺, ►, ...) map back to their control bytes.
std::optional<uint8_t> UnicodeToCp850(char32_t ch);

// Converts UTF-8 text (as written in our sources) to code page 850. A
// character the code page lacks becomes '?'.
std::string Cp850FromUtf8(std::string_view utf8);

// Converts code page 850 text to UTF-8 with the PC glyphs.
std::string Utf8FromCp850(std::string_view cp850);

// Appends the UTF-8 encoding of ch.
void AppendUtf8(std::string& out, char32_t ch);

// Decodes one UTF-8 character at the start of bytes. Returns the number of
// bytes it takes, 0 when the sequence is incomplete, or -1 when it is invalid.
int DecodeUtf8(std::string_view bytes, char32_t& ch);
