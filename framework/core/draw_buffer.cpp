/*
 * Fills a line of screen cells with characters and attributes, cutting off whatever falls outside
 * it on either side. Callers may therefore start text at a negative column, and the part that
 * reaches the line still lands in the right place.
 */
#include "core/draw_buffer.h"

void TDrawBuffer::MoveChar(int indent, uint8_t ch, uint8_t attr, int count) {
    for (int i = indent; i < indent + count && i < Width(); ++i) {
        if (i < 0) continue;
        if (ch != 0) cells_[static_cast<size_t>(i)].Char = ch;
        if (attr != 0) cells_[static_cast<size_t>(i)].Attr = attr;
    }
}

void TDrawBuffer::MoveStr(int indent, std::string_view str, uint8_t attr) {
    MoveBuf(indent, reinterpret_cast<const uint8_t*>(str.data()), attr, static_cast<int>(str.size()));
}

// Tildes take no column: "~A~bc" with attributes 1F07 hex puts A in 1F and bc in 07. Unlike in
// MoveBuf, an attribute of 0 is written.
void TDrawBuffer::MoveCStr(int indent, std::string_view str, uint16_t attrs) {
    bool high = false;
    int i = indent;
    for (char c : str) {
        if (c == '~') {
            high = !high;
            continue;
        }
        if (i >= 0 && i < Width()) {
            auto& cell = cells_[static_cast<size_t>(i)];
            cell.Char = static_cast<uint8_t>(c);
            cell.Attr = static_cast<uint8_t>(high ? attrs >> 8 : attrs & 0xFF);
        }
        ++i;
    }
}

void TDrawBuffer::MoveBuf(int indent, const uint8_t* source, uint8_t attr, int count) {
    for (int k = 0; k < count; ++k) {
        int i = indent + k;
        // The source moves on with the skipped columns: at indent -2, cell 0 receives source[2].
        if (i < 0) continue;
        if (i >= Width()) break;
        cells_[static_cast<size_t>(i)].Char = source[k];
        if (attr != 0) cells_[static_cast<size_t>(i)].Attr = attr;
    }
}

void TDrawBuffer::PutChar(int indent, uint8_t ch) {
    if (indent >= 0 && indent < Width()) cells_[static_cast<size_t>(indent)].Char = ch;
}

void TDrawBuffer::PutAttribute(int indent, uint8_t attr) {
    if (indent >= 0 && indent < Width()) cells_[static_cast<size_t>(indent)].Attr = attr;
}

// Counts the columns MoveCStr would use for the same text.
int CStrLen(std::string_view str) {
    int n = 0;
    for (char c : str)
        if (c != '~') ++n;
    return n;
}
