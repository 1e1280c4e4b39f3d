#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/geometry.h"

// One character cell of the screen: a code page 850 byte and a PC colour
// attribute (background in the high nibble, foreground in the low one).
struct TCell {
    uint8_t Char = ' ';
    uint8_t Attr = 0x07;

    friend bool operator==(const TCell&, const TCell&) = default;
};

// A rectangle of cells in memory, row by row from the top left.
class TScreenBuffer {
public:
    TScreenBuffer() = default;
    TScreenBuffer(int width, int height) { Resize(width, height); }

    // Changes the size; every cell becomes a blank in attribute 07.
    void Resize(int width, int height);
    void Fill(TCell cell);

    int Width() const { return width_; }
    int Height() const { return height_; }
    TPoint Size() const { return {width_, height_}; }

    // The cell at (x, y); outside the buffer a scratch cell whose writes go
    // nowhere.
    TCell& At(int x, int y);
    const TCell& At(int x, int y) const;
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // The cells of row y, left to right; empty outside the buffer.
    std::span<TCell> Row(int y);

    // The characters of row y (code page 850) and their attributes.
    std::string RowText(int y) const;
    std::vector<uint8_t> RowAttrs(int y) const;

    const std::vector<TCell>& Cells() const { return cells_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<TCell> cells_;
    TCell scratch_;
};
