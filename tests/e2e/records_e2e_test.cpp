// The logbook at a real terminal: a record typed in, stored and saved
// reaches the file on disk, and the former file stays as the backup.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "pty_harness.h"
#include "records/record_collection.h"
#include "records/record_file.h"
#include "records/record_form.h"
#include "records/record_registration.h"
#include "streams/dos_stream.h"
#include "streams/resource_file.h"

#ifndef KORV_BINARY
#error "the end-to-end tests need the program"
#endif

namespace {

std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A copy of the program's data folder, so that saving touches no built file.
class TDataCopy {
public:
    TDataCopy() {
        std::string pattern = (std::filesystem::temp_directory_path() / "korv-e2e-XXXXXX").string();
        if (mkdtemp(pattern.data())) Path = pattern;
        for (const auto& entry : std::filesystem::directory_iterator(KORV_DATA_DIR))
            if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), Path / entry.path().filename());
    }
    ~TDataCopy() {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    std::filesystem::path Path;
};

// The records of the logbook on disk, read as the program reads them;
// null when the file does not open or holds no records.
std::unique_ptr<TRecordCollection> ReadLogbook(const std::filesystem::path& path) {
    RegisterRecordFileTypes();
    TResourceFile* file = nullptr;
    if (!OpenResFile(path.string(), file, stOpenRead)) return nullptr;
    std::unique_ptr<TResourceFile> owned(file);
    if (!ReadRecordForm(*file)) return nullptr;
    return ReadRecords(*file);
}

}  // namespace

TEST(Records, ALogbookEntryTypedStoredAndSavedIsInTheFile) {
    TDataCopy data;
    ASSERT_FALSE(data.Path.empty());
    const std::string before = ReadBytes(data.Path / "freqsi.dat");
    ASSERT_FALSE(before.empty());

    TPtyHarness h;
    ASSERT_TRUE(h.Start({KORV_BINARY}, 80, 25, {}, data.Path.string()));
    ASSERT_TRUE(h.WaitFor("K O R V A N T I S   1.1"));
    ASSERT_TRUE(h.Type("\r"));
    ASSERT_TRUE(h.WaitGone("K O R V A N T I S"));

    ASSERT_TRUE(h.TypeKey("kf2"));
    ASSERT_TRUE(h.WaitFor("FREQSI"));
    // The list stands at the right edge of the screen.
    EXPECT_EQ(h.Cell(50, 2).Ch, U'╔') << h.Dump();
    EXPECT_EQ(h.Cell(79, 2).Ch, U'╗') << h.Dump();
    ASSERT_TRUE(h.TypeKey("kich1"));  // Ins: a new record
    ASSERT_TRUE(h.WaitFor("Reception"));
    ASSERT_TRUE(h.Type("9650\tRadio Test\t2026-12-22\r"));
    ASSERT_TRUE(h.WaitGone("Reception"));
    ASSERT_TRUE(h.WaitFor("      9650"));
    ASSERT_TRUE(h.Type("\x1bs"));  // Alt-S: Save
    ASSERT_TRUE(h.WaitQuiet(200));
    ASSERT_TRUE(h.Type("\x1bx"));  // Alt-X: nothing is left unsaved, no question
    ASSERT_TRUE(h.WaitExit());
    EXPECT_EQ(h.ExitCode(), 0);

    EXPECT_EQ(ReadBytes(data.Path / "freqsi.bak"), before);
    EXPECT_FALSE(std::filesystem::exists(data.Path / "freqsi.$$$"));
    auto records = ReadLogbook(data.Path / "freqsi.dat");
    ASSERT_TRUE(records);
    ASSERT_EQ(records->Count, 1);
    const auto* record = static_cast<const uint8_t*>(records->At(0));
    EXPECT_EQ(RecordNumberKey(record), 9650);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record) + 5, record[4]), "Radio Test");
}

TEST(Records, AHangUpRescuesStoredAndTypedRecordsAndTheNextStartOffersThem) {
    TDataCopy data;
    ASSERT_FALSE(data.Path.empty());
    const std::string before = ReadBytes(data.Path / "freqsi.dat");
    {
        TPtyHarness h;
        ASSERT_TRUE(h.Start({KORV_BINARY}, 80, 25, {}, data.Path.string()));
        ASSERT_TRUE(h.WaitFor("K O R V A N T I S   1.1"));
        ASSERT_TRUE(h.Type("\r"));
        ASSERT_TRUE(h.WaitGone("K O R V A N T I S"));
        ASSERT_TRUE(h.TypeKey("kf2"));
        ASSERT_TRUE(h.WaitFor("FREQSI"));
        // One record stored in the list, a second one only typed into its form.
        ASSERT_TRUE(h.TypeKey("kich1"));
        ASSERT_TRUE(h.WaitFor("Reception"));
        ASSERT_TRUE(h.Type("6005\tFirst\r"));
        ASSERT_TRUE(h.WaitFor("      6005"));
        ASSERT_TRUE(h.TypeKey("kich1"));
        ASSERT_TRUE(h.WaitFor("Reception"));
        ASSERT_TRUE(h.Type("7310\tSecond"));
        ASSERT_TRUE(h.WaitFor("Second"));
        ASSERT_TRUE(h.WaitQuiet(200));
        h.Signal(SIGHUP);
        ASSERT_TRUE(h.WaitExit());
    }
    EXPECT_EQ(ReadBytes(data.Path / "freqsi.dat"), before);
    ASSERT_TRUE(std::filesystem::exists(data.Path / "freqsi.sav"));

    TPtyHarness h;
    ASSERT_TRUE(h.Start({KORV_BINARY}, 80, 25, {}, data.Path.string()));
    ASSERT_TRUE(h.WaitFor("K O R V A N T I S   1.1"));
    ASSERT_TRUE(h.Type("\r"));
    ASSERT_TRUE(h.WaitGone("K O R V A N T I S"));
    ASSERT_TRUE(h.TypeKey("kf2"));
    ASSERT_TRUE(h.WaitFor("Unsaved data were rescued into"));
    ASSERT_TRUE(h.Type("y"));
    ASSERT_TRUE(h.WaitFor("      7310"));
    EXPECT_TRUE(h.Contains("      6005"));
    // Its list saves over the record file in the usual way.
    ASSERT_TRUE(h.Type("\x1bs"));
    ASSERT_TRUE(h.WaitQuiet(200));
    ASSERT_TRUE(h.Type("\x1bx"));
    ASSERT_TRUE(h.WaitExit());
    EXPECT_EQ(ReadBytes(data.Path / "freqsi.bak"), before);
    EXPECT_FALSE(std::filesystem::exists(data.Path / "freqsi.sav"));
    auto records = ReadLogbook(data.Path / "freqsi.dat");
    ASSERT_TRUE(records);
    EXPECT_EQ(records->Count, 2);
}
