#include "records/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace {

bool HeldByOther(int error) { return error == EAGAIN || error == EACCES || error == EWOULDBLOCK; }

}  // namespace

TFileLock& TFileLock::operator=(TFileLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

TFileLock::TResult TFileLock::Acquire(const std::string& path) {
    Release();
    int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return TResult::NoLock;
    // A lock of the open file itself (not of the process), so that closing
    // another descriptor of the same file keeps it, and two opens within one
    // program exclude each other as two programs do.
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (fcntl(fd, F_OFD_SETLK, &lock) == 0) {
        fd_ = fd;
        return TResult::Locked;
    }
    if (HeldByOther(errno)) {
        close(fd);
        return TResult::InUse;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        fd_ = fd;
        return TResult::Locked;
    }
    int error = errno;
    close(fd);
    return HeldByOther(error) ? TResult::InUse : TResult::NoLock;
}

void TFileLock::Release() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}
