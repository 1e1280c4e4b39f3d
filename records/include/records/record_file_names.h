#pragma once

#include <string>
#include <string_view>

// The names one record file goes by. A record file is named the DOS way
// ("freqsi.dat"): the name finds the file on disk whatever the case of its
// letters, a symbolic link leads to the file it points to, and the files
// that go with it (the new file of a save, the backup, the rescue file) lie
// beside that file, with the extension in the case the file's own has.
struct TRecordFileNames {
    // The full path in upper case, as the user is shown it.
    std::string Shown;
    // The name part in upper case, without directory and extension.
    std::string Title;
    // The file itself: the entry on disk, symbolic links followed.
    std::string OnDisk;
    // NAME.$$$, the new file while a save writes it.
    std::string Temp;
    // NAME.BAK, the file as it was before the last save.
    std::string Backup;
    // NAME.SAV, where unsaved work is rescued when the program is ended.
    std::string Rescue;
};

// The names that go with the record file called name (relative to the
// current directory unless it starts with "/").
TRecordFileNames RecordFileNamesFor(std::string_view name);

// Whether name denotes a plain file (not a directory, not hidden).
bool RecordFileExists(std::string_view name);

// Whether the file at path may not be written: no write permission for
// this user, or none of its write bits set at all (what a DOS read-only
// file becomes here, even for the superuser).
bool IsReadOnlyFile(const std::string& path);
