#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "streams/stream.h"

// Open modes of a file stream, with their DOS function numbers.
enum : uint16_t {
    stCreate = 0x3C00,     // create (or empty) the file, read and write
    stOpenRead = 0x3D00,   // an existing file, read only
    stOpenWrite = 0x3D01,  // an existing file, write only
    stOpen = 0x3D02,       // an existing file, read and write
};

// A stream on a disk file. The name is a DOS name: its letters' case does
// not matter when an existing file is opened (ResolveDosName). A file that
// cannot be opened, or a name that is no regular file (a directory, a FIFO,
// a device), leaves Status at stInitError with the system's error number in
// ErrorInfo; opening never waits for a writer or a device.
class TDosStream : public TStream {
public:
    // Opens name in one of the modes stCreate, stOpenRead, stOpenWrite, stOpen.
    TDosStream(std::string_view name, uint16_t mode);
    ~TDosStream() override;

    // The name of the file on disk, as resolved when it was opened.
    const std::string& FileName() const { return fileName_; }

protected:
    bool DoRead(void* buf, size_t count) override;
    bool DoWrite(const void* buf, size_t count) override;
    bool DoSeek(int32_t pos) override;
    int32_t DoGetPos() override { return pos_; }
    int32_t DoGetSize() override;
    bool DoTruncate() override;

    // Reads up to count bytes at offset without moving the position; the
    // number read, or -1 on failure.
    long ReadAt(int32_t offset, void* buf, size_t count);
    // Writes count bytes at offset without moving the position.
    bool WriteAt(int32_t offset, const void* buf, size_t count);
    // The size of the file on disk, or -1.
    int32_t FileSize();
    // Cuts the file on disk at size.
    bool TruncateAt(int32_t size);
    bool CanRead() const { return mode_ != stOpenWrite; }
    bool CanWrite() const { return mode_ != stOpenRead; }

    int32_t pos_ = 0;

private:
    void Close();

    std::string fileName_;
    uint16_t mode_;
    int fd_ = -1;
};
