/*
 * Serves reads and writes from one window of the file held in memory, and moves the window when
 * the position falls outside it. A seek only changes pos_; the next read or write finds out
 * whether it still lies inside. Reading and writing share the window, so changed bytes go to disk
 * before it moves or the file is cut.
 */
#include "streams/buf_stream.h"

#include <algorithm>
#include <cstring>
#include <limits>

TBufStream::TBufStream(std::string_view name, uint16_t mode, size_t bufSize)
    : TDosStream(name, mode), buffer_(std::max<size_t>(bufSize, 1)) {}

// Has to happen here: the base destructor closes the descriptor, and buffer_ is gone by then.
TBufStream::~TBufStream() { WriteBack(); }

bool TBufStream::WriteBack() {
    if (dirtyFrom_ >= dirtyTo_) return true;
    bool ok = WriteAt(bufStart_ + static_cast<int32_t>(dirtyFrom_), buffer_.data() + dirtyFrom_, dirtyTo_ - dirtyFrom_);
    dirtyFrom_ = dirtyTo_ = 0;
    return ok;
}

bool TBufStream::Fill() {
    if (!WriteBack()) return false;
    bufStart_ = pos_;
    bufLength_ = 0;
    long n = ReadAt(pos_, buffer_.data(), buffer_.size());
    if (n < 0) return false;
    bufLength_ = static_cast<size_t>(n);
    return true;
}

bool TBufStream::DoRead(void* buf, size_t count) {
    if (!CanRead()) return false;
    char* out = static_cast<char*>(buf);
    const int32_t start = pos_;  // a read that fails leaves the position here
    while (count > 0) {
        bool inside = pos_ >= bufStart_ && static_cast<size_t>(pos_ - bufStart_) < bufLength_;
        // A fill that yields no bytes means end of file. Bytes already copied stay in buf, but the
        // position goes back.
        if (!inside && (!Fill() || bufLength_ == 0)) {
            pos_ = start;
            return false;
        }
        size_t offset = static_cast<size_t>(pos_ - bufStart_);
        size_t n = std::min(count, bufLength_ - offset);
        std::memcpy(out, buffer_.data() + offset, n);
        out += n;
        count -= n;
        pos_ += static_cast<int32_t>(n);
    }
    return true;
}

bool TBufStream::DoWrite(const void* buf, size_t count) {
    if (!CanWrite()) return false;
    if (count > static_cast<size_t>(std::numeric_limits<int32_t>::max() - pos_)) return false;
    const char* in = static_cast<const char*>(buf);
    while (count > 0) {
        // The buffer takes bytes that continue or overlap what it holds;
        // anything else moves it to the current position first.
        bool inside = pos_ >= bufStart_ && static_cast<size_t>(pos_ - bufStart_) <= bufLength_ &&
                      static_cast<size_t>(pos_ - bufStart_) < buffer_.size();
        if (!inside) {
            if (!WriteBack()) return false;
            bufStart_ = pos_;
            bufLength_ = 0;
        }
        size_t offset = static_cast<size_t>(pos_ - bufStart_);
        size_t n = std::min(count, buffer_.size() - offset);
        std::memcpy(buffer_.data() + offset, in, n);
        if (dirtyFrom_ >= dirtyTo_) {
            dirtyFrom_ = offset;
            dirtyTo_ = offset + n;
        } else {
            // The joined range may cover unchanged bytes between two writes; they are valid buffer
            // content, so writing them again does no harm. [0, 4) and [10, 12) become [0, 12).
            dirtyFrom_ = std::min(dirtyFrom_, offset);
            dirtyTo_ = std::max(dirtyTo_, offset + n);
        }
        bufLength_ = std::max(bufLength_, offset + n);
        in += n;
        count -= n;
        pos_ += static_cast<int32_t>(n);
    }
    return true;
}

int32_t TBufStream::DoGetSize() {
    int32_t size = FileSize();
    if (size < 0) return -1;
    // Bytes not yet written back can lie past the end on disk: a file of 100 bytes and a window of
    // 30 bytes from 90 give 120.
    return std::max(size, bufStart_ + static_cast<int32_t>(bufLength_));
}

bool TBufStream::DoTruncate() {
    if (!WriteBack() || !TruncateAt(pos_)) return false;
    // Buffered bytes past the cut are dropped, or later reads would return data the file no longer
    // has.
    if (pos_ < bufStart_) {
        bufLength_ = 0;
        bufStart_ = pos_;
    } else {
        bufLength_ = std::min(bufLength_, static_cast<size_t>(pos_ - bufStart_));
    }
    return true;
}

bool TBufStream::DoFlush() { return WriteBack(); }
