/*
 * Appends lines until the list is full, storing empty ones as null.
 */
#include "documents/text_lines.h"

bool TTextLines::Insert(std::string_view line) {
    if (IsFull()) return false;
    items_.push_back(line.empty() ? nullptr : std::make_unique<const std::string>(line));
    return true;
}
