#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/geometry.h"
#include "help/help_topic.h"

// The lines a help topic shows in a window of a given width, and where its
// cross-references land on them. A carriage return ends a line; a wrapping
// paragraph is also broken at the last blank that lets a line fit the
// width (at the width itself when there is none); other paragraphs keep
// their lines however long.
class THelpLayout {
public:
    // Lays topic out for width columns (at least 1).
    THelpLayout(const THelpTopic& topic, int width);

    // The lines from the top, code page 850.
    const std::vector<std::string>& Lines() const { return lines_; }
    // The length of the longest line.
    int LongestLineWidth() const;
    // Where cross-reference i of the topic starts: X the column, Y the line.
    TPoint RefLocation(size_t i) const;

private:
    std::vector<std::string> lines_;
    std::vector<size_t> lineStarts_;  // offset of each line in the joined text
    std::vector<THelpCrossRef> refs_;
};
