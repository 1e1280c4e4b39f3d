#pragma once

// Internal to the key decoder: the forms terminals sent before any keyboard
// protocol (control bytes, Esc and a byte for Alt, SS3, the xterm letter and
// tilde keys, the Linux console's function keys).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "key_forms.h"
#include "key_press.h"

namespace key_forms {

// A single byte as a key: control characters and ASCII.
std::optional<TKeyPress> ByteKey(uint8_t b);

// A single byte as a key with Alt, the form taking length bytes; dropped
// when the byte is no key.
TStep AltOfByte(size_t length, uint8_t b);

// The named key of "CSI 1;mods X" by its final byte; nullptr when there is
// none.
const TKeyPress* CsiLetterKey(char final);

// The numbered key of "CSI n;mods ~"; nullptr when there is none. The Linux
// console's own numbers count first when linuxConsole is set.
const TKeyPress* TildeKey(int number, bool linuxConsole);

// Reads "ESC O [mods] final" from the start of bytes, the keypad and cursor
// keys in application mode; flush reads what is there as complete.
TStep Ss3(std::string_view bytes, bool flush);

// Reads the Linux console's F1..F5, "CSI [ A" to "CSI [ E", from bytes that
// start with "ESC [ ["; flush reads what is there as complete.
TStep LinuxFunctionKey(std::string_view bytes, bool flush);

}  // namespace key_forms
