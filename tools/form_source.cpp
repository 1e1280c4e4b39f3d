/*
 * Checks and converts a report form in one pass, line by line. Each character is decoded, mapped
 * to one code page 850 byte and appended to the result. The first broken rule fills error and
 * returns at once, so a partly built form never reaches the caller.
 */
#include "tools/form_source.h"

#include "core/codepage.h"

namespace {

// Fault(3, "trailing blanks") gives " 3: trailing blanks".
std::string Fault(int line, const std::string& what) {
    std::string fault = " ";
    fault += std::to_string(line);
    fault += ": ";
    fault += what;
    return fault;
}

}  // namespace

std::string FormFromSource(std::string_view utf8, std::string& error) {
    error.clear();
    std::string form;
    int lineNumber = 0;
    while (!utf8.empty()) {
        ++lineNumber;
        const size_t end = utf8.find('\n');
        std::string_view line = utf8.substr(0, end);
        // A last line without a newline still counts and gets its CR LF; a newline at the very end
        // starts no further line.
        utf8 = end == std::string_view::npos ? std::string_view() : utf8.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (lineNumber > FormMaxLines) {
            error = Fault(lineNumber, "more than " + std::to_string(FormMaxLines) + " lines");
            return "";
        }
        if (!line.empty() && line.back() == ' ') {
            error = Fault(lineNumber, "trailing blanks");
            return "";
        }
        int width = 0;
        while (!line.empty()) {
            char32_t ch = 0;
            const int n = DecodeUtf8(line, ch);
            if (n <= 0) {
                error = Fault(lineNumber, "invalid UTF-8");
                return "";
            }
            line.remove_prefix(static_cast<size_t>(n));
            const std::optional<uint8_t> byte = UnicodeToCp850(ch);
            // Tested before the mapping result, so a tab gets its own message.
            if (ch < 0x20 || ch == 0x7F) {
                error = Fault(lineNumber, ch == '\t' ? "a tab (use blanks)" : "a control character");
                return "";
            }
            // A character that maps to a control byte is refused too, since the form would then
            // contain a control code.
            if (!byte || *byte < 0x20 || *byte == 0x7F) {
                error = Fault(lineNumber, "a character code page 850 does not have");
                return "";
            }
            form += static_cast<char>(*byte);
            ++width;
        }
        if (width > FormMaxLineLength) {
            error = Fault(lineNumber, "longer than " + std::to_string(FormMaxLineLength) + " characters");
            return "";
        }
        form += "\r\n";
    }
    return form;
}
