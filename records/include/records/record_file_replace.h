#pragma once

#include <functional>
#include <string>

#include "records/file_lock.h"
#include "records/file_system.h"
#include "records/record_file_names.h"

// How writing the new file of a save went.
enum class TWriteResult {
    Written,     // complete and flushed
    NotCreated,  // the file could not be created
    NotWritten,  // created, but not every byte reached it
};

// How a save ended. Whatever the result, and wherever the program is
// stopped on the way, the record file's name holds either the former or the
// new data complete.
enum class TReplaceResult {
    Replaced,        // the file holds the new data, the backup the former ones
    TempNotCreated,  // the new file could not be created; nothing changed
    WriteFailed,     // the new file could not be written; it is removed, nothing changed
    BackupFailed,    // no backup could be made; the new data stay in the new file
    NewNotInPlace,   // the new data stay in the new file, the former ones in the file and the backup
};

// What a save needs from the record list that owns the file.
struct TReplaceSteps {
    // Writes the new file at the given path.
    std::function<TWriteResult(const std::string& path)> WriteNew;
    // Closes the record file, which is opened again after the save.
    std::function<void()> CloseOld;
};

// Writes the new file beside the record file, makes the record file the
// backup and puts the new file in its place. The new file reaches the disk
// before anything is renamed. lock moves to the new file when it takes the
// record file's name.
TReplaceResult ReplaceRecordFile(const TRecordFileNames& names, const TReplaceSteps& steps, TFileLock& lock,
                                 TFileSystem& fs = TFileSystem::System());
