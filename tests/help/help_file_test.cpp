/*
 * Builds a small help file byte by byte and checks that it is read, written and, when damaged,
 * refused as expected. Tests start from the bytes of GoodFile, some change them through Patched,
 * and Open wraps the result in a memory stream. The outcome is read from the stream's Status, the
 * index entries and the topics returned. The offsets in the damage tables rest on GoodFile's exact
 * layout, so a change there can shift them. The last test goes through files on disk instead.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "help/help_file.h"
#include "help_bytes.h"
#include "streams/dos_stream.h"
#include "streams/memory_stream.h"

namespace fs = std::filesystem;

namespace {

// A complete help file laid out by hand: topic "A" for context 0 at 12,
// topic "Bc" for contexts 5 and 610 at 28, the index at 40.
std::string GoodFile() {
    THelpBytes topics;
    topics.Word(10000).Word(1).Word(2).Byte(1).Raw("A\r").Word(1).Word(5).Word(1).Byte(1);  // 16 bytes
    topics.Word(10000).Word(1).Word(3).Byte(0).Raw("Bc\r").Word(0);                         // 12 bytes
    // Positions count from the start of the file, and the header (tag, size, index position) takes
    // 12 bytes: 12 + 16 + 12 = 40.
    const int32_t indexPos = 12 + static_cast<int32_t>(topics.Size());
    THelpBytes index;
    // After the type come Used and Size, both 3, then the contexts in rising order, then one
    // position for each. Contexts 5 and 610 share position 28. The record takes 2 + 4 + 6 + 12 =
    // 24 bytes.
    index.Word(10001).Word(3).Word(3).Word(0).Word(5).Word(610).Long(12).Long(28).Long(28);
    const int32_t size = indexPos + static_cast<int32_t>(index.Size());
    // The stored size leaves out the first 8 bytes, the tag and the size field itself: the file is
    // 40 + 24 = 64 bytes long, so 56 is stored.
    return THelpBytes().Raw("FBHF").Long(size - 8).Long(indexPos).Raw(topics.Str()).Raw(index.Str()).Str();
}

std::unique_ptr<THelpFile> Open(const std::string& bytes) {
    return std::make_unique<THelpFile>(std::make_unique<TMemoryStream>(bytes));
}

// Overwrites bytes in place, so the length stays the same as long as the patch ends within the
// file. A refusal then comes from the changed values and not from a changed length.
std::string Patched(std::string bytes, size_t offset, const std::string& patch) {
    bytes.replace(offset, patch.size(), patch);
    return bytes;
}

class HelpFile : public ::testing::Test {
protected:
    // Runs before each test in the same process, so RegisterHelpFile has to bear repeated calls.
    void SetUp() override { RegisterHelpFile(); }
};

}  // namespace

TEST_F(HelpFile, ReadsAHandLaidFile) {
    const std::string bytes = GoodFile();
    ASSERT_EQ(bytes.size(), 12u + 16 + 12 + 24);
    auto file = Open(bytes);
    ASSERT_EQ(file->Stream().Status, stOk);
    EXPECT_EQ(file->Index().Entries().size(), 3u);

    auto a = file->GetTopic(0);
    ASSERT_EQ(a->Paragraphs.size(), 1u);
    EXPECT_EQ(a->Paragraphs[0].Text, "A\r");
    EXPECT_TRUE(a->Paragraphs[0].Wrap);
    ASSERT_EQ(a->CrossRefs.size(), 1u);
    // The fields are context 5, offset 1 and length 1. Offsets count from 1, so this reference
    // covers the letter "A".
    EXPECT_EQ(a->CrossRefs[0], (THelpCrossRef{5, 1, 1}));

    for (uint16_t context : {5, 610}) {
        auto b = file->GetTopic(context);
        ASSERT_EQ(b->Paragraphs.size(), 1u);
        EXPECT_EQ(b->Paragraphs[0].Text, "Bc\r");
        EXPECT_FALSE(b->Paragraphs[0].Wrap);
    }
    EXPECT_EQ(file->Stream().Status, stOk);
}

TEST_F(HelpFile, AContextWithoutTopicGivesTheBuiltInTopic) {
    auto file = Open(GoodFile());
    // 611 lies just above 610, the highest context in the index. An unknown context is no error:
    // the built-in topic comes back and the status stays stOk.
    auto topic = file->GetTopic(611);
    ASSERT_EQ(topic->Paragraphs.size(), 1u);
    EXPECT_EQ(topic->Paragraphs[0].Text, "\r No help available in this context.");
    EXPECT_FALSE(topic->Paragraphs[0].Wrap);
    EXPECT_TRUE(topic->CrossRefs.empty());
    EXPECT_EQ(file->Stream().Status, stOk);
}

TEST_F(HelpFile, WritesTheSameBytesAsLaidOutByHand) {
    THelpFile file(std::make_unique<TMemoryStream>(), THelpFileMode::Create);
    THelpTopic a;
    a.Paragraphs = {{"A\r", true}};
    a.CrossRefs = {{5, 1, 1}};
    THelpTopic b;
    b.Paragraphs = {{"Bc\r", false}};
    file.RecordPositionOfTopic(0);
    file.PutTopic(a);
    // A topic's contexts are recorded before the topic is put, and both of these get its position,
    // 28. They are given in falling order, yet the index has to come out sorted to match GoodFile.
    file.RecordPositionOfTopic(610);
    file.RecordPositionOfTopic(5);
    file.PutTopic(b);
    file.Finish();
    ASSERT_EQ(file.Stream().Status, stOk);
    EXPECT_EQ(static_cast<TMemoryStream&>(file.Stream()).Bytes(), GoodFile());
}

TEST_F(HelpFile, AnUnfinishedFileIsNotAHelpFile) {
    THelpFile file(std::make_unique<TMemoryStream>(), THelpFileMode::Create);
    THelpTopic a;
    file.RecordPositionOfTopic(0);
    file.PutTopic(a);
    // Finish was not called, so the bytes written so far must not pass as a help file, even though
    // a topic was put.
    auto again = Open(static_cast<TMemoryStream&>(file.Stream()).Bytes());
    EXPECT_NE(again->Stream().Status, stOk);
}

TEST_F(HelpFile, EveryTruncationIsRefused) {
    const std::string bytes = GoodFile();
    // Covers the lengths 0 to 63, so the cut falls in the header, in each topic and in the index
    // record. A refused file must also leave no index entries behind.
    for (size_t length = 0; length < bytes.size(); ++length) {
        auto file = Open(bytes.substr(0, length));
        EXPECT_NE(file->Stream().Status, stOk) << "cut to " << length;
        EXPECT_TRUE(file->Index().Entries().empty()) << "cut to " << length;
    }
}

TEST_F(HelpFile, DamagedHeadersAndIndexesAreRefused) {
    struct Case {
        const char* what;
        size_t offset;
        std::string patch;
    };
    // Offsets follow GoodFile: the size is at 4, the index position at 8, and the index record
    // starts at 40 with its type, Used at 42, Size at 44, contexts from 46 and positions from 52.
    // For example, 700 at 46 makes the contexts 700, 5, 610, and 40 at 56 points context 5 at the
    // index itself.
    const Case cases[] = {
        {"not a help file", 0, "FBPR"},
        {"size larger than the file", 4, THelpBytes().Long(1000).Str()},
        {"size below the header", 4, THelpBytes().Long(2).Str()},
        {"index before the topics", 8, THelpBytes().Long(4).Str()},
        {"index beyond the end", 8, THelpBytes().Long(5000).Str()},
        {"index pointing at a topic", 8, THelpBytes().Long(12).Str()},
        {"nil instead of the index", 40, THelpBytes().Word(0).Str()},
        {"unknown type instead of the index", 40, THelpBytes().Word(9999).Str()},
        {"index Size beyond the file", 44, THelpBytes().Word(0xFFFF).Str()},
        {"index Used above Size", 42, THelpBytes().Word(4).Str()},
        {"contexts out of order", 46, THelpBytes().Word(700).Str()},
        {"position inside the header", 52, THelpBytes().Long(4).Str()},
        {"position at the index", 56, THelpBytes().Long(40).Str()},
    };
    for (const auto& c : cases) {
        auto file = Open(Patched(GoodFile(), c.offset, c.patch));
        EXPECT_NE(file->Stream().Status, stOk) << c.what;
        EXPECT_TRUE(file->Index().Entries().empty()) << c.what;
        // Topics can still be asked for after a refusal; callers get the built-in text, not a null
        // pointer.
        EXPECT_EQ(file->GetTopic(0)->Paragraphs[0].Text, "\r No help available in this context.") << c.what;
    }
}

TEST_F(HelpFile, ADamagedTopicGivesTheBuiltInTopicAndABadStatus) {
    struct Case {
        const char* what;
        size_t offset;
        std::string patch;
    };
    // All four patches fall in topic "A": its type is at 12, the paragraph count at 14, the
    // paragraph size at 16 and the reference offset at 25. The offset 9 points past a text of 2
    // characters.
    const Case cases[] = {
        {"paragraph count far too large", 14, THelpBytes().Word(0x7FFF).Str()},
        {"paragraph size beyond the file", 16, THelpBytes().Word(0xFFFF).Str()},
        {"reference outside the text", 25, THelpBytes().Word(9).Str()},
        {"not a topic record", 12, THelpBytes().Word(10001).Str()},
    };
    for (const auto& c : cases) {
        auto file = Open(Patched(GoodFile(), c.offset, c.patch));
        // Opening does not check the topics, so damage inside one shows only when GetTopic reads
        // it.
        ASSERT_EQ(file->Stream().Status, stOk) << c.what;
        auto topic = file->GetTopic(0);
        EXPECT_EQ(topic->Paragraphs.at(0).Text, "\r No help available in this context.") << c.what;
        EXPECT_NE(file->Stream().Status, stOk) << c.what;
    }
}

// Every byte of the file changed to a few values: opening and reading every
// topic the index names must never crash or allocate wildly.
TEST_F(HelpFile, ChangedBytesNeverCrash) {
    const std::string bytes = GoodFile();
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The last value flips the lowest bit, a small change that turns a count of 1 into 0 or a
        // type of 10000 into 10001.
        for (int value : {0x00, 0xFF, 0x7F, 0x80, bytes[i] ^ 0x01}) {
            std::string damaged = bytes;
            damaged[i] = static_cast<char>(value);
            auto file = Open(damaged);
            for (const auto& e : file->Index().Entries()) EXPECT_NE(file->GetTopic(e.Context), nullptr);
            // This lookup runs even when the damage has emptied the index and the loop above has
            // nothing to visit.
            EXPECT_NE(file->GetTopic(1234), nullptr);
        }
    }
}

TEST_F(HelpFile, MissingAndEmptyFilesAreRefused) {
    std::string tmpl = (fs::temp_directory_path() / "korv-help-XXXXXX").string();
    // mkdtemp replaces the X characters in tmpl itself, so the directory name can be taken from
    // tmpl only after this call.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const fs::path dir = tmpl;
    std::ofstream(dir / "EMPTY.HLP").close();
    {
        THelpFile missing(std::make_unique<TDosStream>((dir / "KORVHELP.HLP").string(), stOpenRead));
        EXPECT_EQ(missing.Stream().Status, stInitError);
        EXPECT_EQ(missing.GetTopic(0)->Paragraphs[0].Text, "\r No help available in this context.");
        // The file was created as EMPTY.HLP; here and for GOOD.HLP below the name is given in the
        // other case.
        THelpFile empty(std::make_unique<TDosStream>((dir / "empty.hlp").string(), stOpenRead));
        EXPECT_NE(empty.Stream().Status, stOk);
    }
    {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is opened for reading.
        std::ofstream((dir / "GOOD.HLP").string(), std::ios::binary) << GoodFile();
        THelpFile good(std::make_unique<TDosStream>((dir / "good.hlp").string(), stOpenRead));
        EXPECT_EQ(good.Stream().Status, stOk);
        EXPECT_EQ(good.GetTopic(610)->Paragraphs[0].Text, "Bc\r");
    }
    fs::remove_all(dir);
}
