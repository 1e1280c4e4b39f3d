#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/screen_buffer.h"

// A line of cells that a view fills before writing it out with WriteLine or
// WriteBuf. Positions past the end are ignored.
class TDrawBuffer {
public:
    explicit TDrawBuffer(int width = 256) : cells_(static_cast<size_t>(std::max(width, 0))) {}

    // Writes count copies of ch from indent on. A character of 0 keeps the
    // characters and an attribute of 0 keeps the attributes.
    void MoveChar(int indent, uint8_t ch, uint8_t attr, int count);
    // Writes the characters of str from indent on; an attribute of 0 keeps
    // the attributes.
    void MoveStr(int indent, std::string_view str, uint8_t attr);
    // Writes str, switching between the low and high byte of attrs at every
    // tilde (the tildes themselves are not written).
    void MoveCStr(int indent, std::string_view str, uint16_t attrs);
    // Copies count characters of source; an attribute of 0 keeps the attributes.
    void MoveBuf(int indent, const uint8_t* source, uint8_t attr, int count);
    void PutChar(int indent, uint8_t ch);
    void PutAttribute(int indent, uint8_t attr);

    int Width() const { return static_cast<int>(cells_.size()); }
    std::span<const TCell> Cells() const { return cells_; }
    TCell& operator[](int i) { return cells_[static_cast<size_t>(i)]; }

private:
    std::vector<TCell> cells_;
};

// The number of characters of str that show, not counting tildes.
int CStrLen(std::string_view str);
