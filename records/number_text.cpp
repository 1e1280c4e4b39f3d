/*
 * Converts between typed text and 32-bit numbers, taking decimal digits or hexadecimal ones after
 * "$".
 */
#include "records/number_text.h"

namespace {

int DigitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    return v < base ? v : -1;
}

}  // namespace

// Leading blanks and one sign are skipped, so " -12" gives -12 and "$1F" gives 1 * 16 + 15 = 31.
// No digits at all, or a trailing blank, gives no number.
std::optional<int32_t> NumberFromText(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    }
    if (i == text.size()) return std::nullopt;
    // The magnitude may reach 2^31 for the most negative number.
    const int64_t limit = negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
    int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        int d = DigitValue(text[i], base);
        if (d < 0) return std::nullopt;
        magnitude = magnitude * base + d;
        // Checked after each digit, so the magnitude stays far inside 64 bits however long the
        // text is.
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

std::string NumberToText(int32_t value) { return std::to_string(value); }
