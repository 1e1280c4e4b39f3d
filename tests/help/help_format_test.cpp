/*
 * Checks the stored form of single topic and index records, without the file header around them.
 * Records are spelled out with THelpBytes and compared with what a memory stream writes through
 * Put, or fed to a stream and read back through Get or GetAs. TopicRecord and SampleTopic describe
 * the same topic as bytes and as an object, so they must be changed together. Bad input shows as a
 * null result with a bad status when loading, and as stPutError when storing.
 */
#include <gtest/gtest.h>

#include <string>

#include "help/help_file.h"
#include "help/help_index.h"
#include "help/help_topic.h"
#include "help_bytes.h"
#include "streams/memory_stream.h"

namespace {

class HelpFormat : public ::testing::Test {
protected:
    void SetUp() override { RegisterHelpFile(); }
};

// A topic of two paragraphs with one reference to "Logbook" (offset 8 in
// "Hi\rSee Logbook.\r"), as the classic layout has it.
std::string TopicRecord() {
    // Each paragraph is stored as length, wrap flag and text, and the length counts the closing
    // carriage return: "See Logbook." and its return make 13. A reference is stored as context,
    // offset and length.
    return THelpBytes()
        .Word(10000)  // type
        .Word(2)      // paragraphs
        .Word(3)
        .Byte(0)
        .Raw("Hi\r")
        .Word(13)
        .Byte(1)
        .Raw("See Logbook.\r")
        .Word(1)  // cross-references
        .Word(610)
        .Word(8)
        .Byte(7)
        .Str();
}

THelpTopic SampleTopic() {
    THelpTopic t;
    t.Paragraphs = {{"Hi\r", false}, {"See Logbook.\r", true}};
    t.CrossRefs = {{610, 8, 7}};
    return t;
}

}  // namespace

TEST_F(HelpFormat, TopicIsStoredInTheClassicLayout) {
    TMemoryStream s;
    THelpTopic topic = SampleTopic();
    s.Put(topic);
    ASSERT_EQ(s.Status, stOk);
    EXPECT_EQ(s.Bytes(), TopicRecord());
    // Offset 8 counts from 1 over the joined paragraphs, so the word starts at index 7: "Hi" and
    // its return take 0 to 2, "See " takes 3 to 6.
    EXPECT_EQ(topic.Text().substr(7, 7), "Logbook");
}

TEST_F(HelpFormat, TopicLoadsFromTheClassicLayout) {
    TMemoryStream s(TopicRecord());
    auto topic = s.GetAs<THelpTopic>();
    ASSERT_NE(topic, nullptr);
    EXPECT_EQ(topic->Paragraphs, SampleTopic().Paragraphs);
    EXPECT_EQ(topic->CrossRefs, SampleTopic().CrossRefs);
    // The record must be used up exactly; bytes left over would be taken for the start of the next
    // record in a file with several.
    EXPECT_EQ(s.GetPos(), s.GetSize());
}

TEST_F(HelpFormat, IndexIsStoredAndLoadedInTheClassicLayout) {
    const std::string record = THelpBytes()
                                   .Word(10001)
                                   .Word(3)
                                   .Word(3)  // Used, Size
                                   .Word(0)
                                   .Word(610)
                                   .Word(611)  // contexts
                                   .Long(12)
                                   .Long(40)
                                   .Long(40)  // positions
                                   .Str();
    // Entries are added out of order to show that the index sorts them by context, which loading
    // also demands.
    THelpIndex index;
    index.Add(611, 40);
    index.Add(0, 12);
    index.Add(610, 99);
    index.Add(610, 40);  // recorded again: the new position counts
    TMemoryStream out;
    out.Put(index);
    EXPECT_EQ(out.Bytes(), record);

    TMemoryStream in(record);
    auto back = in.GetAs<THelpIndex>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Entries(), index.Entries());
    EXPECT_EQ(back->Position(0), 12);
    EXPECT_EQ(back->Position(611), 40);
    // Context 1 falls between two entries and 65535 lies beyond the last one; both give -1, since
    // 0 and above are positions.
    EXPECT_EQ(back->Position(1), -1);
    EXPECT_EQ(back->Position(65535), -1);
}

TEST_F(HelpFormat, IndexEntriesBeyondUsedAreRoomToGrow) {
    // Used is 1 and Size is 3, so three contexts and three positions are stored but just the first
    // of each counts. The spare zeros after context 7 would break the rising order if they were
    // checked as entries.
    const std::string record =
        THelpBytes().Word(10001).Word(1).Word(3).Word(7).Word(0).Word(0).Long(12).Long(0).Long(0).Str();
    TMemoryStream in(record);
    auto index = in.GetAs<THelpIndex>();
    ASSERT_NE(index, nullptr);
    ASSERT_EQ(index->Entries().size(), 1u);
    EXPECT_EQ(index->Position(7), 12);
    // The spare slots hold context 0, which must not be found as an entry.
    EXPECT_EQ(index->Position(0), -1);
}

TEST_F(HelpFormat, DamagedRecordsAreRefused) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Counts are signed 16-bit numbers, so 0xFFFF reads as -1 and 0x8000 as -32768. Large counts
    // must be refused because the stream cannot hold that many items. A reference at offset 2 with
    // length 2 needs characters 2 and 3 of a text that has 2. Contexts must rise strictly, so 5
    // followed by 5 is refused just as 5 followed by 3 is.
    const Case cases[] = {
        {"negative paragraph count", THelpBytes().Word(10000).Word(0xFFFF).Word(0).Str()},
        {"more paragraphs than bytes", THelpBytes().Word(10000).Word(30000).Word(0).Str()},
        {"paragraph longer than the stream",
         THelpBytes().Word(10000).Word(1).Word(60000).Byte(0).Raw("abc").Word(0).Str()},
        {"negative reference count", THelpBytes().Word(10000).Word(0).Word(0x8000).Str()},
        {"more references than bytes", THelpBytes().Word(10000).Word(0).Word(5000).Word(1).Str()},
        {"reference running past the text",
         THelpBytes().Word(10000).Word(1).Word(2).Byte(1).Raw("ab").Word(1).Word(5).Word(2).Byte(2).Str()},
        {"reference at offset 0",
         THelpBytes().Word(10000).Word(1).Word(2).Byte(1).Raw("ab").Word(1).Word(5).Word(0).Byte(1).Str()},
        {"topic cut short", TopicRecord().substr(0, TopicRecord().size() - 1)},
        {"Used above Size", THelpBytes().Word(10001).Word(2).Word(1).Word(0).Long(12).Str()},
        {"Size beyond the stream", THelpBytes().Word(10001).Word(0xFFFF).Word(0xFFFF).Word(0).Long(12).Str()},
        {"contexts out of order", THelpBytes().Word(10001).Word(2).Word(2).Word(5).Word(3).Long(12).Long(20).Str()},
        {"a context twice", THelpBytes().Word(10001).Word(2).Word(2).Word(5).Word(5).Long(12).Long(20).Str()},
        {"negative position", THelpBytes().Word(10001).Word(1).Word(1).Word(5).Long(-4).Str()},
    };
    for (const auto& c : cases) {
        TMemoryStream s(c.bytes);
        // Get names no expected type, so one loop serves topic and index records alike.
        EXPECT_EQ(s.Get(), nullptr) << c.what;
        EXPECT_NE(s.Status, stOk) << c.what;
    }
}

TEST_F(HelpFormat, StoringAnImpossibleTopicIsAPutError) {
    THelpTopic tooLong;
    // A paragraph's length is stored in 16 bits, at most 65535, so 70000 characters cannot be
    // written.
    tooLong.Paragraphs = {{std::string(70000, 'x'), true}};
    THelpTopic badRef;
    badRef.Paragraphs = {{"abc", true}};
    // Offset 3 with length 2 would cover characters 3 and 4 of a text of 3.
    badRef.CrossRefs = {{1, 3, 2}};
    for (const THelpTopic* t : {&tooLong, &badRef}) {
        // A new stream for each topic keeps the error of the first from being taken for that of
        // the second.
        TMemoryStream s;
        s.Put(*t);
        EXPECT_EQ(s.Status, stPutError);
    }
}
