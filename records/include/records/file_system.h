#pragma once

#include <string>

// The file operations by which a save puts a new record file in place of
// the old one. The program uses the system's; tests put faults in.
class TFileSystem {
public:
    virtual ~TFileSystem() = default;

    // Each returns true on success and leaves errno set on failure.
    virtual bool Unlink(const std::string& path);
    // Makes to a second name of the file from (a hard link).
    virtual bool Link(const std::string& from, const std::string& to);
    // Gives from the name to, replacing a file of that name at once.
    virtual bool Rename(const std::string& from, const std::string& to);
    // Waits until the file's data are on the disk.
    virtual bool SyncFile(const std::string& path);
    // Waits until the directory's entries (renames, links) are on the disk.
    virtual bool SyncDirectory(const std::string& dir);

    // The operations of the system itself.
    static TFileSystem& System();
};
