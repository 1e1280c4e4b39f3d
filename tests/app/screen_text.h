#pragma once

#include <string>
#include <vector>

#include "core/codepage.h"
#include "core/screen_buffer.h"

// Columns x .. x + width - 1 of rows y .. y + height - 1 as UTF-8 text.
inline std::vector<std::string> ScreenRect(const TScreenBuffer& s, int x, int y, int width, int height) {
    std::vector<std::string> rows;
    for (int r = y; r < y + height; ++r) rows.push_back(Utf8FromCp850(s.RowText(r).substr(x, width)));
    return rows;
}

// One letter per cell for attributes: the letter a map gives for each
// attribute of columns x .. x + width - 1 of row y ('?' for others).
template <class Map>
std::string AttrRow(const TScreenBuffer& s, int y, int x, int width, Map map) {
    std::string out;
    for (int i = x; i < x + width; ++i) out += map(s.At(i, y).Attr);
    return out;
}
