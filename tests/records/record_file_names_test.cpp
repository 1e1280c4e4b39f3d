/*
 * Checks how a path that was asked for leads to the file on disk and to the temporary, backup and
 * rescue names beside it. The tests lay out files in a temporary directory, resolve a name with
 * RecordFileNamesFor and compare the resulting paths and title, or ask whether a file exists or is
 * read-only. Letter case, links, hidden files and relative paths are the cases of interest.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "records/record_file_names.h"
#include "temp_dir.h"

TEST(RecordFileNames, FindTheFileInAnyCaseAndNameItsCompanionsInTheSameCase) {
    struct Case {
        const char* onDisk;  // the file as it lies in the directory
        const char* asked;
        const char* temp;
        const char* backup;
        const char* rescue;
    };
    // The stem keeps its case from the disk, and the new extension follows the case of the old
    // one: ".DAT" gives ".BAK", while the mixed ".Dat" gives ".bak".
    const Case cases[] = {
        {"freqsi.dat", "freqsi.dat", "freqsi.$$$", "freqsi.bak", "freqsi.sav"},
        {"FREQSI.DAT", "freqsi.dat", "FREQSI.$$$", "FREQSI.BAK", "FREQSI.SAV"},
        {"Statsi.dat", "STATSI.DAT", "Statsi.$$$", "Statsi.bak", "Statsi.sav"},
        {"QSLCARDI.Dat", "qslcardi.dat", "QSLCARDI.$$$", "QSLCARDI.bak", "QSLCARDI.sav"},
    };
    for (const Case& c : cases) {
        TTempDir dir;
        WriteFile(dir / c.onDisk, "x");
        TRecordFileNames n = RecordFileNamesFor(dir / c.asked);
        EXPECT_EQ(n.OnDisk, dir / c.onDisk);
        EXPECT_EQ(n.Temp, dir / c.temp);
        EXPECT_EQ(n.Backup, dir / c.backup);
        EXPECT_EQ(n.Rescue, dir / c.rescue);
    }
}

TEST(RecordFileNames, AnExistingBackupInAnotherCaseIsTheOneMeant) {
    TTempDir dir;
    WriteFile(dir / "freqsi.dat", "x");
    // By its stem and extension the backup would be freqsi.bak. The file already there wins, so a
    // save does not leave two backups that differ just in case.
    WriteFile(dir / "FREQSI.BAK", "old");
    EXPECT_EQ(RecordFileNamesFor(dir / "freqsi.dat").Backup, dir / "FREQSI.BAK");
}

TEST(RecordFileNames, ShownUpperCaseExpandedWithTitle) {
    TTempDir dir;
    WriteFile(dir / "statsi.dat", "x");
    std::string cwd = std::filesystem::current_path().string();
    // The relative path below is resolved against the working directory, which is therefore
    // changed for that one call and put back before the results are checked.
    ASSERT_EQ(chdir(dir.Path.c_str()), 0);
    // No directory sub is created here, so "sub/.." has to be taken out of the path without
    // looking it up on disk.
    TRecordFileNames n = RecordFileNamesFor("./sub/../statsi.dat");
    ASSERT_EQ(chdir(cwd.c_str()), 0);
    std::string upper = std::filesystem::canonical(dir.Path).string() + "/STATSI.DAT";
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(n.Shown, upper);
    EXPECT_EQ(n.Title, "STATSI");
    EXPECT_EQ(n.OnDisk, std::filesystem::canonical(dir.Path).string() + "/statsi.dat");
}

TEST(RecordFileNames, ALinkLeadsToTheFileWhoseCompanionsLieBesideIt) {
    TTempDir dir;
    std::filesystem::create_directory(dir / "data");
    WriteFile(dir / "data/logbook.dat", "x");
    std::filesystem::create_symlink(dir / "data/logbook.dat", dir / "freqsi.dat");
    TRecordFileNames n = RecordFileNamesFor(dir / "FREQSI.DAT");
    std::string real = std::filesystem::canonical(dir.Path).string() + "/data/";
    EXPECT_EQ(n.OnDisk, real + "logbook.dat");
    EXPECT_EQ(n.Backup, real + "logbook.bak");
    // The title follows the name of the link, whereas the paths above follow its target.
    EXPECT_EQ(n.Title, "FREQSI");
}

TEST(RecordFileNames, ExistsOnlyForPlainFilesAndReadOnlyByPermission) {
    TTempDir dir;
    WriteFile(dir / "plain.dat", "x");
    WriteFile(dir / ".hidden.dat", "x");
    std::filesystem::create_directory(dir / "folder.dat");
    EXPECT_TRUE(RecordFileExists(dir / "PLAIN.DAT"));
    EXPECT_FALSE(RecordFileExists(dir / ".hidden.dat"));
    EXPECT_FALSE(RecordFileExists(dir / "folder.dat"));
    EXPECT_FALSE(RecordFileExists(dir / "missing.dat"));
    EXPECT_FALSE(IsReadOnlyFile(dir / "plain.dat"));
    // The same file is asked before and after, so the mode is the one thing that can change the
    // answer.
    chmod((dir / "plain.dat").c_str(), 0444);
    EXPECT_TRUE(IsReadOnlyFile(dir / "plain.dat"));
}
