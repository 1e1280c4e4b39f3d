#include "help/help_layout.h"

#include <algorithm>
#include <string_view>

THelpLayout::THelpLayout(const THelpTopic& topic, int width) : refs_(topic.CrossRefs) {
    size_t columns = static_cast<size_t>(std::max(width, 1));
    size_t base = 0;
    for (const auto& paragraph : topic.Paragraphs) {
        const std::string& text = paragraph.Text;
        size_t pos = 0;
        size_t cr = text.find('\r');
        while (pos < text.size()) {
            if (cr != std::string::npos && cr < pos) cr = text.find('\r', pos);
            size_t lineEnd = cr == std::string::npos ? text.size() : cr;
            size_t next = cr == std::string::npos ? text.size() : cr + 1;
            if (paragraph.Wrap && lineEnd - pos > columns) {
                // A blank right after the last column still lets the line
                // fill the width; the blank itself is not shown. Only the
                // line's own columns are searched, so a long paragraph is
                // laid out in one pass.
                size_t blank = std::string_view(text).substr(pos, columns + 1).rfind(' ');
                if (blank != std::string_view::npos && blank > 0) {
                    lineEnd = pos + blank;
                    next = lineEnd + 1;
                } else {
                    lineEnd = pos + columns;
                    next = lineEnd;
                }
            }
            lines_.push_back(text.substr(pos, lineEnd - pos));
            lineStarts_.push_back(base + pos);
            pos = next;
        }
        base += text.size();
    }
}

int THelpLayout::LongestLineWidth() const {
    size_t longest = 0;
    for (const auto& line : lines_) longest = std::max(longest, line.size());
    return static_cast<int>(longest);
}

TPoint THelpLayout::RefLocation(size_t i) const {
    if (i >= refs_.size() || lines_.empty()) return {0, 0};
    size_t offset = static_cast<size_t>(std::max<int>(refs_[i].Offset - 1, 0));
    auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
    size_t line = it == lineStarts_.begin() ? 0 : static_cast<size_t>(it - lineStarts_.begin()) - 1;
    size_t column = offset - lineStarts_[line];
    // A reference that starts on a character the layout does not show (the
    // blank or carriage return that ended a line) starts the next line.
    if (column >= lines_[line].size() && line + 1 < lines_.size() && refs_[i].Length > 0) {
        ++line;
        column = 0;
    }
    return {static_cast<int>(column), static_cast<int>(line)};
}
