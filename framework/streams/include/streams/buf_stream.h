#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "streams/dos_stream.h"

// A file stream that reads and writes through a buffer of a fixed size, so
// that many small reads and writes make few system calls. Buffered bytes
// reach the file on Flush, when the buffer moves, and when the stream is
// destroyed.
class TBufStream : public TDosStream {
public:
    // Opens name like TDosStream, with a buffer of bufSize bytes.
    TBufStream(std::string_view name, uint16_t mode, size_t bufSize);
    ~TBufStream() override;

protected:
    bool DoRead(void* buf, size_t count) override;
    bool DoWrite(const void* buf, size_t count) override;
    int32_t DoGetSize() override;
    bool DoTruncate() override;
    bool DoFlush() override;

private:
    // Writes the changed part of the buffer to the file.
    bool WriteBack();
    // Points the buffer at the file's bytes from pos_ on.
    bool Fill();

    std::vector<char> buffer_;
    int32_t bufStart_ = 0;  // file offset of buffer_[0]
    size_t bufLength_ = 0;  // valid bytes in the buffer
    size_t dirtyFrom_ = 0;  // changed bytes: [dirtyFrom_, dirtyTo_)
    size_t dirtyTo_ = 0;
};
