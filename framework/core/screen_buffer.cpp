/*
 * Keeps a grid of character cells in one row-major vector, so cell (x, y) sits at y * width + x.
 * Access outside the grid is tolerated: single cells fall back to a blank, and Row gives an empty
 * span.
 */
#include "core/screen_buffer.h"

void TScreenBuffer::Resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // Old contents are dropped, and references or spans taken earlier become invalid.
    cells_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), TCell{});
}

void TScreenBuffer::Fill(TCell cell) { std::fill(cells_.begin(), cells_.end(), cell); }

TCell& TScreenBuffer::At(int x, int y) {
    if (!Inside(x, y)) {
        // Writes outside the grid land here and are lost, because the cell is reset on each such
        // call.
        scratch_ = TCell{};
        return scratch_;
    }
    return cells_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

const TCell& TScreenBuffer::At(int x, int y) const {
    static const TCell blank{};
    if (!Inside(x, y)) return blank;
    return cells_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

std::span<TCell> TScreenBuffer::Row(int y) {
    if (y < 0 || y >= height_) return {};
    return std::span<TCell>(cells_).subspan(static_cast<size_t>(y) * static_cast<size_t>(width_),
                                            static_cast<size_t>(width_));
}

std::string TScreenBuffer::RowText(int y) const {
    std::string s;
    // A row outside the grid yields width_ default cells here, not an empty string.
    for (int x = 0; x < width_; ++x) s += static_cast<char>(At(x, y).Char);
    return s;
}

std::vector<uint8_t> TScreenBuffer::RowAttrs(int y) const {
    std::vector<uint8_t> a;
    a.reserve(static_cast<size_t>(width_));
    for (int x = 0; x < width_; ++x) a.push_back(At(x, y).Attr);
    return a;
}
