#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reads a whole number as the classic runtime reads a Longint: leading
// blanks, an optional sign, then decimal digits or "$" and hexadecimal
// digits. Anything else (an empty text, a trailing blank, a value outside
// the 32-bit signed range) gives no number.
std::optional<int32_t> NumberFromText(std::string_view text);

// The number as plain decimal text: no blanks, no leading zeros, a minus
// sign when negative.
std::string NumberToText(int32_t value);
