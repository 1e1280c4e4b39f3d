/*
 * Implements a stream on a POSIX file descriptor. The constructor leaves either an open regular
 * file in fd_, or stInitError and fd_ at -1, which the later operations refuse. ReadAt, WriteAt
 * and TruncateAt work at explicit offsets and leave pos_ alone; DoRead and DoWrite call them at
 * pos_ and advance it only after full success. Derived streams can therefore place a buffer
 * between the two layers.
 */
#include "streams/dos_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

#include "streams/dos_file_name.h"

TDosStream::TDosStream(std::string_view name, uint16_t mode) : fileName_(ResolveDosName(name)), mode_(mode) {
    int flags = 0;
    switch (mode) {
        case stCreate: flags = O_RDWR | O_CREAT | O_TRUNC; break;
        case stOpenRead: flags = O_RDONLY; break;
        case stOpenWrite: flags = O_WRONLY; break;
        case stOpen: flags = O_RDWR; break;
        default: Error(stInitError, EINVAL); return;
    }
    // O_NONBLOCK keeps a FIFO or a device from stopping the program in
    // open(); only a regular file is taken, then read and written blocking.
    fd_ = open(fileName_.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd_ < 0) {
        Error(stInitError, static_cast<int16_t>(errno));
        return;
    }
    struct stat st {};
    // Asks about the descriptor rather than the name, so the answer holds for the file actually
    // opened.
    if (fstat(fd_, &st) != 0) {
        // Recorded before Close, since close may change errno.
        Error(stInitError, static_cast<int16_t>(errno));
        Close();
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        // Linux lets a directory be opened for reading; DOS does not.
        Error(stInitError, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
        Close();
        return;
    }
    int fileFlags = fcntl(fd_, F_GETFL);
    if (fileFlags < 0 || fcntl(fd_, F_SETFL, fileFlags & ~O_NONBLOCK) != 0) {
        Error(stInitError, static_cast<int16_t>(errno));
        Close();
    }
}

void TDosStream::Close() {
    close(fd_);
    fd_ = -1;
}

TDosStream::~TDosStream() {
    if (fd_ >= 0) close(fd_);
}

long TDosStream::ReadAt(int32_t offset, void* buf, size_t count) {
    if (fd_ < 0 || !CanRead()) return -1;
    size_t done = 0;
    while (done < count) {
        ssize_t n = pread(fd_, static_cast<char*>(buf) + done, count - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Error(stReadError, static_cast<int16_t>(errno));
            return -1;
        }
        // Zero means end of file: the caller gets fewer than count bytes, not an error.
        if (n == 0) break;
        done += static_cast<size_t>(n);
    }
    return static_cast<long>(done);
}

bool TDosStream::WriteAt(int32_t offset, const void* buf, size_t count) {
    if (fd_ < 0 || !CanWrite()) return false;
    // The end of the written range must fit in int32_t. At offset 2147483640, 7 bytes pass and 8
    // are refused before anything is written.
    if (count > static_cast<size_t>(std::numeric_limits<int32_t>::max() - offset)) return false;
    size_t done = 0;
    while (done < count) {
        ssize_t n = pwrite(fd_, static_cast<const char*>(buf) + done, count - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns zero sets no errno, so it is reported as a full disk.
            Error(stWriteError, static_cast<int16_t>(n < 0 ? errno : ENOSPC));
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

int32_t TDosStream::FileSize() {
    struct stat st;
    if (fd_ < 0 || fstat(fd_, &st) != 0) return -1;
    if (st.st_size > std::numeric_limits<int32_t>::max()) return -1;
    return static_cast<int32_t>(st.st_size);
}

bool TDosStream::TruncateAt(int32_t size) {
    if (fd_ < 0 || !CanWrite()) return false;
    // ftruncate also lengthens: a size beyond the end fills the gap with zero bytes.
    if (ftruncate(fd_, size) != 0) {
        Error(stWriteError, static_cast<int16_t>(errno));
        return false;
    }
    return true;
}

bool TDosStream::DoRead(void* buf, size_t count) {
    long n = ReadAt(pos_, buf, count);
    // All or nothing: a short read leaves pos_ where it was, though buf may already hold some
    // bytes.
    if (n < 0 || static_cast<size_t>(n) != count) return false;
    pos_ += static_cast<int32_t>(count);
    return true;
}

bool TDosStream::DoWrite(const void* buf, size_t count) {
    if (!WriteAt(pos_, buf, count)) return false;
    pos_ += static_cast<int32_t>(count);
    return true;
}

bool TDosStream::DoSeek(int32_t pos) {
    if (fd_ < 0) return false;
    // Positions past the end are accepted: reading bytes there fails, while writing leaves a gap
    // that reads as zeros.
    pos_ = pos;
    return true;
}

int32_t TDosStream::DoGetSize() { return FileSize(); }

bool TDosStream::DoTruncate() { return TruncateAt(pos_); }
