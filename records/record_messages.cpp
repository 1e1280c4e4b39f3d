/*
 * Builds message texts for the user, from two numbers or from a pattern with placeholders.
 */
#include "records/record_messages.h"

std::string RecordMsgNumberRange(int32_t min, int32_t max) {
    return "Please insert a number between " + std::to_string(min) + " and " + std::to_string(max) + ".";
}

// Arguments replace %s from left to right; once they run out, a further %s stays as written, and
// surplus arguments are ignored.
std::string RecordMsgFormat(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    auto next = args.begin();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 's' && next != args.end()) {
            out += *next++;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
