/*
 * Checks that a lock on a file shuts out a second holder, within one process as well as from a
 * forked child, and that it survives a move of the lock object until Release.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "records/file_lock.h"
#include "temp_dir.h"

TEST(FileLock, ASecondOpenIsToldTheFileIsInUseUntilTheFirstLetsGo) {
    TTempDir dir;
    WriteFile(dir / "freqsi.dat", "x");
    TFileLock first, second;
    EXPECT_EQ(first.Acquire(dir / "freqsi.dat"), TFileLock::TResult::Locked);
    EXPECT_EQ(second.Acquire(dir / "freqsi.dat"), TFileLock::TResult::InUse);
    EXPECT_FALSE(second.Held());

    // Another program sees the lock as well.
    pid_t child = fork();
    if (child == 0) {
        TFileLock other;
        // _exit skips destructors and the test framework's exit work, which belong to the parent,
        // and reports the outcome as exit code 0 or 1.
        _exit(other.Acquire(dir / "freqsi.dat") == TFileLock::TResult::InUse ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    TFileLock moved = std::move(first);
    EXPECT_EQ(second.Acquire(dir / "freqsi.dat"), TFileLock::TResult::InUse);
    moved.Release();
    EXPECT_EQ(second.Acquire(dir / "freqsi.dat"), TFileLock::TResult::Locked);
}
