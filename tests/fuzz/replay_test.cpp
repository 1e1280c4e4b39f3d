#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/read_everything.h"
#include "fuzz/read_record_file.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> FilesIn(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') files.push_back(entry.path());
    return files;
}

void Replay(const std::vector<fs::path>& files, void (*read)(const uint8_t*, size_t) = ReadEverything) {
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in) << file;
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        read(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
}

}  // namespace

// The seeds of the fuzz target and every input it ever crashed on (none, as
// long as crashes/ holds only its README), read again as the fuzz target
// reads them; CI runs this under the sanitizers too.
TEST(DamagedFiles, SeedsAndInputsThatOnceCrashedAreReadSafely) {
    std::vector<fs::path> seeds = FilesIn(KORV_FUZZ_DIR "/corpus");
    ASSERT_FALSE(seeds.empty());
    Replay(seeds);
    std::vector<fs::path> crashes = FilesIn(KORV_FUZZ_DIR "/crashes");
    std::erase_if(crashes, [](const fs::path& p) { return p.filename() == "README.md"; });
    Replay(crashes);
}

// The record file target's seeds, and the inputs that once crashed either
// target, opened as a record list opens a file.
TEST(DamagedFiles, RecordFileSeedsAndCrashesAreOpenedSafely) {
    std::vector<fs::path> seeds = FilesIn(KORV_FUZZ_DIR "/record-corpus");
    ASSERT_FALSE(seeds.empty());
    Replay(seeds, ReadRecordFile);
    std::vector<fs::path> crashes = FilesIn(KORV_FUZZ_DIR "/crashes");
    std::erase_if(crashes, [](const fs::path& p) { return p.filename() == "README.md"; });
    Replay(crashes, ReadRecordFile);
}
