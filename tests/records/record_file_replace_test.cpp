/*
 * Checks that a save which replaces a record file leaves complete data behind, whatever goes wrong
 * on the way. TSaveRun supplies the two callbacks that write the new file and close the old one,
 * and TFaultyFileSystem carries out the syncs, links, renames and deletions while it logs them,
 * fails one or kills the process. ReplaceRecordFile joins the two under a lock, after which the
 * tests read freqsi.dat, freqsi.bak and freqsi.$$$. The last two tests fork a child that saves,
 * because a kill must not take the test program with it.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <vector>

#include "records/record_file_replace.h"
#include "temp_dir.h"

namespace {

// The system's file operations with a log, and a fault where a test wants
// one: the operation numbered FailAt fails with FailErrno, or the program
// is killed there when KillAt is reached.
class TFaultyFileSystem : public TFileSystem {
public:
    // Operations made to fail are logged too. The length before an entry is added is that
    // operation's number, counted from 0, which FailAt and KillAt refer to.
    std::vector<std::string> Log;
    // -1 matches no operation number, here and in KillAt, so by default neither fault occurs.
    int FailAt = -1;
    int FailErrno = EIO;
    // Compared with the whole log entry, so a rename has to be given with its source, as in
    // "rename freqsi.$$$".
    std::string FailOp;  // fail every operation of this kind instead
    int KillAt = -1;

    bool Unlink(const std::string& p) override {
        return Step("unlink", [&] { return TFileSystem::Unlink(p); });
    }
    bool Link(const std::string& a, const std::string& b) override {
        return Step("link", [&] { return TFileSystem::Link(a, b); });
    }
    bool Rename(const std::string& a, const std::string& b) override {
        // The source name is logged because a save can rename two files: the new one into place
        // and, where hard links are refused, the former one to the backup name.
        return Step("rename " + Base(a), [&] { return TFileSystem::Rename(a, b); });
    }
    bool SyncFile(const std::string& p) override {
        return Step("sync-file", [&] { return TFileSystem::SyncFile(p); });
    }
    bool SyncDirectory(const std::string& d) override {
        return Step("sync-dir", [&] { return TFileSystem::SyncDirectory(d); });
    }

private:
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is returned.
    static std::string Base(const std::string& p) { return p.substr(p.rfind('/') + 1); }
    template <class F>
    bool Step(const std::string& what, F op) {
        int n = static_cast<int>(Log.size());
        Log.push_back(what);
        // The kill comes before the operation, so with KillAt 2 the operations 0 and 1 are done
        // and 2 is not. SIGKILL cannot be caught, so no destructor gets to tidy up.
        if (n == KillAt) raise(SIGKILL);
        if (n == FailAt || what == FailOp) {
            // Set as a failing system call would leave it, because the save decides by errno: a
            // link refused with EPERM is replaced by a rename, one refused with EIO ends the save.
            errno = FailErrno;
            return false;
        }
        return op();
    }
};

struct TSaveRun {
    // CannotCreate reports failure before a file exists. Short leaves the first half in the file
    // and then reports failure, as a full disk would.
    enum class TWrite { Ok, CannotCreate, Short };
    TWrite Write = TWrite::Ok;
    std::string NewBytes = "NEW";
    bool Closed = false;
    bool KillMidWrite = false;

    // Both callbacks capture this, so the TSaveRun must outlive the call that receives them.
    TReplaceSteps Steps() {
        return {[this](const std::string& path) {
                    if (Write == TWrite::CannotCreate) return TWriteResult::NotCreated;
                    FILE* f = std::fopen(path.c_str(), "wb");
                    if (!f) return TWriteResult::NotCreated;
                    // Writing in two parts gives Short and KillMidWrite a truly incomplete file:
                    // for "NEW", 3 / 2 = 1, so "N" goes out first.
                    size_t half = NewBytes.size() / 2;
                    std::fwrite(NewBytes.data(), 1, half, f);
                    // Hands the first half to the system before a possible kill. In the stdio
                    // buffer it would be lost with the process, and the file could be empty
                    // instead of half written.
                    std::fflush(f);
                    if (KillMidWrite) raise(SIGKILL);
                    if (Write == TWrite::Ok) std::fwrite(NewBytes.data() + half, 1, NewBytes.size() - half, f);
                    std::fclose(f);
                    return Write == TWrite::Ok ? TWriteResult::Written : TWriteResult::NotWritten;
                },
                [this] { Closed = true; }};
    }
};

}  // namespace

TEST(RecordFileReplace, EachFaultLeavesTheFormerAndTheNewDataWhereTheResultSays) {
    struct Case {
        const char* name;
        // Runs after freqsi.dat is written and before the lock is taken; it may change the
        // directory, the file system's faults or the save itself.
        std::function<void(TTempDir&, TFaultyFileSystem&, TSaveRun&)> arrange;
        TReplaceResult result;
        const char* dat;   // what freqsi.dat holds afterwards
        const char* bak;   // freqsi.bak; nullptr: absent
        const char* temp;  // freqsi.$$$; nullptr: absent
        bool closed;       // the record file was closed on the way
    };
    auto none = [](TTempDir&, TFaultyFileSystem&, TSaveRun&) {};
    // The rows fall into two groups. A fault up to the sync of the new file leaves the record file
    // open and no new data behind. A later fault comes after the close, and freqsi.$$$ then keeps
    // the new data, so both versions remain on disk.
    const Case cases[] = {
        {"plain save", none, TReplaceResult::Replaced, "NEW", "OLD", nullptr, true},
        {"older backup replaced",
         [](TTempDir& d, TFaultyFileSystem&, TSaveRun&) { WriteFile(d / "freqsi.bak", "OLDER"); },
         TReplaceResult::Replaced, "NEW", "OLD", nullptr, true},
        {"read-only backup",
         [](TTempDir& d, TFaultyFileSystem&, TSaveRun&) {
             WriteFile(d / "freqsi.bak", "OLDER");
             // On Unix, deleting a file depends on the permissions of its directory, so mode 0444
             // alone would not stop an unlink. The expected refusal has to come from looking at
             // the backup itself.
             chmod((d / "freqsi.bak").c_str(), 0444);
         },
         TReplaceResult::BackupFailed, "OLD", "OLDER", "NEW", true},
        {"backup cannot be deleted",
         [](TTempDir& d, TFaultyFileSystem& fs, TSaveRun&) {
             WriteFile(d / "freqsi.bak", "OLDER");
             fs.FailOp = "unlink";
         },
         TReplaceResult::BackupFailed, "OLD", "OLDER", "NEW", true},
        {"new file cannot be created",
         [](TTempDir&, TFaultyFileSystem&, TSaveRun& r) { r.Write = TSaveRun::TWrite::CannotCreate; },
         TReplaceResult::TempNotCreated, "OLD", nullptr, nullptr, false},
        {"new file is a directory",
         [](TTempDir& d, TFaultyFileSystem&, TSaveRun&) { std::filesystem::create_directory(d / "freqsi.$$$"); },
         TReplaceResult::TempNotCreated, "OLD", nullptr, "(directory)", false},
        {"disk full while writing",
         [](TTempDir&, TFaultyFileSystem&, TSaveRun& r) { r.Write = TSaveRun::TWrite::Short; },
         TReplaceResult::WriteFailed, "OLD", nullptr, nullptr, false},
        {"new file does not reach the disk",
         [](TTempDir&, TFaultyFileSystem& fs, TSaveRun&) { fs.FailOp = "sync-file"; }, TReplaceResult::WriteFailed,
         "OLD", nullptr, nullptr, false},
        {"backup name cannot be given", [](TTempDir&, TFaultyFileSystem& fs, TSaveRun&) { fs.FailOp = "link"; },
         TReplaceResult::BackupFailed, "OLD", nullptr, "NEW", true},
        {"backup is a directory",
         [](TTempDir& d, TFaultyFileSystem&, TSaveRun&) { std::filesystem::create_directory(d / "freqsi.bak"); },
         TReplaceResult::BackupFailed, "OLD", "(directory)", "NEW", true},
        {"no hard links: the backup by renaming",
         [](TTempDir&, TFaultyFileSystem& fs, TSaveRun&) {
             // EPERM is what link reports where hard links are not supported. The former file is
             // then renamed to freqsi.bak, and the save still succeeds.
             fs.FailOp = "link";
             fs.FailErrno = EPERM;
         },
         TReplaceResult::Replaced, "NEW", "OLD", nullptr, true},
        {"new file cannot take the name",
         [](TTempDir&, TFaultyFileSystem& fs, TSaveRun&) { fs.FailOp = "rename freqsi.$$$"; },
         TReplaceResult::NewNotInPlace, "OLD", "OLD", "NEW", true},
    };
    // In the last row freqsi.dat and freqsi.bak both read OLD: the backup is a second link to the
    // former file, and the new file did not get the name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTempDir dir;
        WriteFile(dir / "freqsi.dat", "OLD");
        TFaultyFileSystem fs;
        TSaveRun run;
        c.arrange(dir, fs, run);
        TFileLock lock;
        ASSERT_EQ(lock.Acquire(dir / "freqsi.dat"), TFileLock::TResult::Locked);
        TReplaceResult result = ReplaceRecordFile(RecordFileNamesFor(dir / "freqsi.dat"), run.Steps(), lock, fs);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(run.Closed, c.closed);
        // A directory is recognised before anything is read, since two rows put one where a file
        // is expected.
        auto content = [&](const std::string& name) -> std::string {
            std::string p = dir / name;
            if (!FileThere(p)) return "(absent)";
            if (std::filesystem::is_directory(p)) return "(directory)";
            return ReadFile(p);
        };
        EXPECT_EQ(content("freqsi.dat"), c.dat);
        EXPECT_EQ(content("freqsi.bak"), c.bak ? c.bak : "(absent)");
        EXPECT_EQ(content("freqsi.$$$"), c.temp ? c.temp : "(absent)");
        // Whatever happened, the file that bears the name is still locked.
        TFileLock other;
        EXPECT_EQ(other.Acquire(dir / "freqsi.dat"), TFileLock::TResult::InUse);
    }
}

TEST(RecordFileReplace, TheNewFileIsOnTheDiskBeforeAnyNameChanges) {
    TTempDir dir;
    WriteFile(dir / "freqsi.dat", "OLD");
    TFaultyFileSystem fs;
    TSaveRun run;
    // Nothing is acquired here, so the replacement also has to work with a lock that holds no file
    // yet.
    TFileLock lock;
    EXPECT_EQ(ReplaceRecordFile(RecordFileNamesFor(dir / "freqsi.dat"), run.Steps(), lock, fs),
              TReplaceResult::Replaced);
    // The data are synced before a name can point to them. link adds the backup name without
    // taking the former one away, so the name freqsi.dat exists throughout, and the rename then
    // swaps the file behind it in one step. Both name changes are followed by a sync of the
    // directory. No unlink appears because there is no older backup.
    const std::vector<std::string> expected = {"sync-file", "link", "sync-dir", "rename freqsi.$$$", "sync-dir"};
    EXPECT_EQ(fs.Log, expected);
}

TEST(RecordFileReplace, KeepsTheModeOfTheFormerFile) {
    TTempDir dir;
    WriteFile(dir / "freqsi.dat", "OLD");
    // An unusual mode, so that finding it on the new file shows it was carried over and not just
    // the default for new files.
    chmod((dir / "freqsi.dat").c_str(), 0600);
    TSaveRun run;
    TFileLock lock;
    ReplaceRecordFile(RecordFileNamesFor(dir / "freqsi.dat"), run.Steps(), lock);
    struct stat st;
    ASSERT_EQ(stat((dir / "freqsi.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(RecordFileReplace, ThroughALinkTheFileItPointsToIsReplaced) {
    TTempDir dir;
    std::filesystem::create_directory(dir / "data");
    WriteFile(dir / "data/logbook.dat", "OLD");
    std::filesystem::create_symlink(dir / "data/logbook.dat", dir / "freqsi.dat");
    TSaveRun run;
    TFileLock lock;
    EXPECT_EQ(ReplaceRecordFile(RecordFileNamesFor(dir / "freqsi.dat"), run.Steps(), lock), TReplaceResult::Replaced);
    // A rename onto the link's own path would turn it into a plain file. The link must remain, and
    // the backup belongs beside its target.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "freqsi.dat"));
    EXPECT_EQ(ReadFile(dir / "freqsi.dat"), "NEW");
    EXPECT_EQ(ReadFile(dir / "data/logbook.bak"), "OLD");
    EXPECT_FALSE(FileThere(dir / "freqsi.bak"));
}

// Wherever a save is stopped, the record file's name holds the former or
// the new data complete, and a next save succeeds.
TEST(RecordFileReplace, AKillAtAnyStepLeavesOneCompleteVersion) {
    // The two versions differ in letter and length, so a cut or mixed file equals neither.
    const std::string oldBytes(200000, 'o');
    const std::string newBytes(300000, 'n');
    // -1 means a kill halfway through writing the new file, before the first logged operation; 0
    // to 5 kill before the operation of that number. If a save has fewer operations, the child
    // ends normally and the WIFEXITED branch demands the new data.
    for (int killAt = -1; killAt < 6; ++killAt) {
        SCOPED_TRACE("killed before step " + std::to_string(killAt));
        TTempDir dir;
        WriteFile(dir / "freqsi.dat", oldBytes);
        WriteFile(dir / "freqsi.bak", "OLDER");
        pid_t child = fork();
        if (child == 0) {
            TFaultyFileSystem fs;
            TSaveRun run;
            run.NewBytes = newBytes;
            if (killAt < 0) run.KillMidWrite = true;
            fs.KillAt = killAt;
            TFileLock lock;
            lock.Acquire(dir / "freqsi.dat");
            ReplaceRecordFile(RecordFileNamesFor(dir / "freqsi.dat"), run.Steps(), lock, fs);
            // Leaves without the test framework's exit work, which the parent does.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        std::string dat = ReadFile(dir / "freqsi.dat");
        EXPECT_TRUE(dat == oldBytes || dat == newBytes) << "freqsi.dat has " << dat.size() << " bytes";
        if (WIFEXITED(status)) {
            EXPECT_EQ(dat, newBytes);
        }

        TSaveRun again;
        TFileLock lock;
        // The child's lock must have ended with its process, or this would be InUse.
        EXPECT_EQ(lock.Acquire(dir / "freqsi.dat"), TFileLock::TResult::Locked);
        EXPECT_EQ(ReplaceRecordFile(RecordFileNamesFor(dir / "freqsi.dat"), again.Steps(), lock),
                  TReplaceResult::Replaced);
        EXPECT_EQ(ReadFile(dir / "freqsi.dat"), "NEW");
        // The backup must hold whatever the name held after the kill, old or new, so this save
        // must not take a leftover freqsi.$$$ for the former data.
        EXPECT_EQ(ReadFile(dir / "freqsi.bak"), dat);
    }
}

// A program killed at an unforeseen moment while it saves again and again.
TEST(RecordFileReplace, AKillAtAnyMomentLeavesOneCompleteVersion) {
    const std::string a(400000, 'a');
    const std::string b(500000, 'b');
    for (int round = 0; round < 8; ++round) {
        TTempDir dir;
        WriteFile(dir / "freqsi.dat", a);
        pid_t child = fork();
        if (child == 0) {
            TFileLock lock;
            lock.Acquire(dir / "freqsi.dat");
            // There is no way out of this loop but the kill. Even rounds write b and odd ones a,
            // and since the file starts with a, a completed save changes the content.
            for (int i = 0;; ++i) {
                TSaveRun run;
                run.NewBytes = i % 2 ? a : b;
                ReplaceRecordFile(RecordFileNamesFor(dir / "freqsi.dat"), run.Steps(), lock);
            }
        }
        // The delays run from 3 to 52 ms in steps of 7, so that the kill meets the saving at
        // different points.
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + 7 * round));
        kill(child, SIGKILL);
        // Returns once the child is gone, so nothing can change the file while it is read.
        waitpid(child, nullptr, 0);
        std::string dat = ReadFile(dir / "freqsi.dat");
        EXPECT_TRUE(dat == a || dat == b) << "round " << round << ": " << dat.size() << " bytes";
    }
}
