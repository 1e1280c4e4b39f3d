#include "records/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

bool SyncPath(const std::string& path, int flags) {
    int fd = open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = fsync(fd) == 0;
    int savedErrno = errno;
    close(fd);
    errno = savedErrno;
    return ok;
}

}  // namespace

bool TFileSystem::Unlink(const std::string& path) { return unlink(path.c_str()) == 0; }

bool TFileSystem::Link(const std::string& from, const std::string& to) { return link(from.c_str(), to.c_str()) == 0; }

bool TFileSystem::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// fsync flushes the file, not the descriptor, so a descriptor of our own
// serves as well as the one the data were written through.
bool TFileSystem::SyncFile(const std::string& path) { return SyncPath(path, O_RDONLY); }

bool TFileSystem::SyncDirectory(const std::string& dir) {
    return SyncPath(dir.empty() ? "." : dir, O_RDONLY | O_DIRECTORY);
}

TFileSystem& TFileSystem::System() {
    static TFileSystem system;
    return system;
}
