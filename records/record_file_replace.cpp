#include "records/record_file_replace.h"

#include <sys/stat.h>

#include <cerrno>

namespace {

std::string DirectoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

bool IsDirectory(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// A file system that cannot make hard links (a FAT stick, say) makes the
// backup by renaming, as DOS did.
bool LinksUnsupported(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOTSUP || error == EXDEV || error == EMLINK;
}

}  // namespace

TReplaceResult ReplaceRecordFile(const TRecordFileNames& names, const TReplaceSteps& steps, TFileLock& lock,
                                 TFileSystem& fs) {
    const std::string dir = DirectoryOf(names.OnDisk);

    // A new file left by an earlier save is replaced, never written through
    // (it might be a link to somewhere else).
    if (Exists(names.Temp) && !IsDirectory(names.Temp)) fs.Unlink(names.Temp);
    switch (steps.WriteNew(names.Temp)) {
        case TWriteResult::NotCreated: return TReplaceResult::TempNotCreated;
        case TWriteResult::NotWritten: fs.Unlink(names.Temp); return TReplaceResult::WriteFailed;
        case TWriteResult::Written: break;
    }
    struct stat old;
    if (stat(names.OnDisk.c_str(), &old) == 0) chmod(names.Temp.c_str(), old.st_mode & 07777);
    if (!fs.SyncFile(names.Temp)) {
        fs.Unlink(names.Temp);
        return TReplaceResult::WriteFailed;
    }
    TFileLock newLock;
    newLock.Acquire(names.Temp);

    steps.CloseOld();

    if (RecordFileExists(names.Backup) && (IsReadOnlyFile(names.Backup) || !fs.Unlink(names.Backup)))
        return TReplaceResult::BackupFailed;
    // The backup is a second name of the record file, so that the record
    // file's name holds the former data until the new ones take it over in
    // one step.
    bool renamed = false;
    if (!fs.Link(names.OnDisk, names.Backup)) {
        if (!LinksUnsupported(errno) || !fs.Rename(names.OnDisk, names.Backup)) return TReplaceResult::BackupFailed;
        renamed = true;
    }
    fs.SyncDirectory(dir);
    if (!fs.Rename(names.Temp, names.OnDisk)) {
        // Without links the record file has become the backup; give it its
        // name back, so the list goes on with the former file.
        if (renamed && !fs.Link(names.Backup, names.OnDisk)) fs.Rename(names.Backup, names.OnDisk);
        return TReplaceResult::NewNotInPlace;
    }
    fs.SyncDirectory(dir);
    lock = std::move(newLock);
    return TReplaceResult::Replaced;
}
