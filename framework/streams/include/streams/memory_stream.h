#pragma once

#include <string>
#include <string_view>

#include "streams/stream.h"

// A stream on bytes in memory. Writing past the end extends the data;
// reading past it is a read error.
class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    // A stream positioned at the start of a copy of bytes.
    explicit TMemoryStream(std::string_view bytes) : data_(bytes) {}

    // All bytes of the stream.
    const std::string& Bytes() const { return data_; }

protected:
    bool DoRead(void* buf, size_t count) override;
    bool DoWrite(const void* buf, size_t count) override;
    bool DoSeek(int32_t pos) override;
    int32_t DoGetPos() override { return pos_; }
    int32_t DoGetSize() override { return static_cast<int32_t>(data_.size()); }
    bool DoTruncate() override;

private:
    std::string data_;
    int32_t pos_ = 0;
};
