/*
 * Keeps the stream's bytes in one buffer, with a position that reads and writes advance and that
 * may lie beyond the end.
 */
#include "streams/memory_stream.h"

#include <cstring>
#include <limits>

bool TMemoryStream::DoRead(void* buf, size_t count) {
    size_t pos = static_cast<size_t>(pos_);
    if (pos > data_.size() || count > data_.size() - pos) return false;
    std::memcpy(buf, data_.data() + pos, count);
    pos_ += static_cast<int32_t>(count);
    return true;
}

bool TMemoryStream::DoWrite(const void* buf, size_t count) {
    size_t pos = static_cast<size_t>(pos_);
    if (count > static_cast<size_t>(std::numeric_limits<int32_t>::max()) - pos) return false;
    // A write after a seek past the end fills the gap with zeros: 2 bytes written at position 5 of
    // a 3-byte buffer make it 7 bytes long.
    if (pos + count > data_.size()) data_.resize(pos + count, '\0');
    std::memcpy(data_.data() + pos, buf, count);
    pos_ += static_cast<int32_t>(count);
    return true;
}

bool TMemoryStream::DoSeek(int32_t pos) {
    pos_ = pos;
    return true;
}

bool TMemoryStream::DoTruncate() {
    if (static_cast<size_t>(pos_) < data_.size()) data_.resize(static_cast<size_t>(pos_));
    return true;
}
