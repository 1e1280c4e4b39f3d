#pragma once

#include <string>

// Keeps other running copies of the program away from a record file while
// this one has it open: an advisory lock that every copy asks for when it
// opens the file. It is released when the lock is destroyed or released,
// and by the system when the program ends in any way.
class TFileLock {
public:
    enum class TResult {
        Locked,  // the file is ours
        InUse,   // another copy (or another open of this one) holds it
        NoLock,  // the file system keeps no locks; the file is used unlocked
    };

    TFileLock() = default;
    ~TFileLock() { Release(); }
    TFileLock(TFileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    TFileLock& operator=(TFileLock&& other) noexcept;
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    // Locks the file at path, which must be open for writing.
    TResult Acquire(const std::string& path);
    void Release();
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};
