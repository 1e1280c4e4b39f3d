/*
 * Gathers bytes in one string: the appenders return the object itself, so that calls chain in file
 * order.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Spells out help-file bytes field by field, little-endian.
class THelpBytes {
public:
    THelpBytes& Raw(std::string_view s) {
        bytes_ += s;
        return *this;
    }
    // Keeps the low eight bits of b: 0x1FF is stored as FF.
    THelpBytes& Byte(int b) {
        bytes_ += static_cast<char>(b);
        return *this;
    }
    THelpBytes& Bytes(std::initializer_list<int> bs) {
        for (int b : bs) Byte(b);
        return *this;
    }
    THelpBytes& Word(uint16_t w) { return Byte(w & 0xFF).Byte(w >> 8); }
    // Unsigned, so that the last shift brings in zeros: -2 gives FE FF FF FF.
    THelpBytes& Long(int32_t l) {
        uint32_t v = static_cast<uint32_t>(l);
        return Byte(v & 0xFF).Byte((v >> 8) & 0xFF).Byte((v >> 16) & 0xFF).Byte(v >> 24);
    }
    size_t Size() const { return bytes_.size(); }
    const std::string& Str() const { return bytes_; }

private:
    std::string bytes_;
};
