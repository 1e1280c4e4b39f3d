/*
 * Fixes the byte format and the error rules of the basic stream operations, using a memory stream
 * whose content can be compared directly. Tests write, compare the bytes, seek back and read
 * again, or start from given bytes. The error tests rely on one shared state: once Status is set,
 * reads give zeros and writes, seeks and truncation do nothing until Reset.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "streams/memory_stream.h"

namespace {

// Takes int values so that bytes above 127 can be written as 0xAB without a narrowing error in the
// braces; the cast keeps the low eight bits.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
}

}  // namespace

TEST(Stream, IntegersAreLittleEndian) {
    TMemoryStream s;
    s.WriteByte(0xAB);
    s.WriteBoolean(true);
    s.WriteWord(0x1234);
    s.WriteInteger(-2);
    s.WriteLongint(0x12345678);
    s.WriteLongint(-100000);
    ASSERT_EQ(s.Status, stOk);
    // Negative numbers are stored in two's complement: -2 is 0xFFFE, giving FE FF, and -100000 is
    // 0xFFFE7960, giving 60 79 FE FF.
    EXPECT_EQ(s.Bytes(), Bytes({0xAB, 0x01, 0x34, 0x12, 0xFE, 0xFF, 0x78, 0x56, 0x34, 0x12, 0x60, 0x79, 0xFE, 0xFF}));

    s.Seek(0);
    EXPECT_EQ(s.ReadByte(), 0xAB);
    EXPECT_TRUE(s.ReadBoolean());
    EXPECT_EQ(s.ReadWord(), 0x1234);
    EXPECT_EQ(s.ReadInteger(), -2);
    EXPECT_EQ(s.ReadLongint(), 0x12345678);
    EXPECT_EQ(s.ReadLongint(), -100000);
    EXPECT_EQ(s.Status, stOk);
    // Position and size agree only if the reads consumed exactly the 14 bytes written.
    EXPECT_EQ(s.GetPos(), s.GetSize());
}

TEST(Stream, IntegerExtremesRoundTrip) {
    TMemoryStream s;
    const uint16_t words[] = {0, 1, 0x7FFF, 0x8000, 0xFFFF};
    const int32_t longs[] = {0, -1, INT32_MIN, INT32_MAX, 0x00FF00FF};
    for (uint16_t w : words) s.WriteWord(w);
    for (int32_t l : longs) s.WriteLongint(l);
    s.Seek(0);
    for (uint16_t w : words) EXPECT_EQ(s.ReadWord(), w);
    for (int32_t l : longs) EXPECT_EQ(s.ReadLongint(), l);
    EXPECT_EQ(s.Status, stOk);
}

TEST(Stream, StringsAreALengthByteAndTheCharacters) {
    struct Case {
        std::string text;
        std::string bytes;
    };
    const std::string longest(255, 'x');
    // The case with a zero byte needs the explicit length 2, since a plain literal would end at
    // the zero. The 255-character case is the longest that one length byte can describe.
    const Case cases[] = {
        {"", Bytes({0})},
        {"AB", Bytes({2, 'A', 'B'})},
        {std::string("\0\xFF", 2), Bytes({2, 0, 0xFF})},
        {longest, std::string(1, '\xFF') + longest},
    };
    for (const auto& c : cases) {
        TMemoryStream s;
        s.WriteStr(c.text);
        EXPECT_EQ(s.Bytes(), c.bytes) << c.text.size();
        s.Seek(0);
        EXPECT_EQ(s.ReadStr(), c.text);
        EXPECT_EQ(s.Status, stOk);
    }
}

TEST(Stream, StringsLongerThan255AreCut) {
    TMemoryStream s;
    s.WriteStr(std::string(300, 'y'));
    // One length byte plus the 255 characters kept from the 300.
    EXPECT_EQ(s.GetSize(), 256);
    s.Seek(0);
    EXPECT_EQ(s.ReadStr(), std::string(255, 'y'));
}

TEST(Stream, ReadingPastTheEndIsAReadErrorAndGivesZeros) {
    TMemoryStream s(Bytes({1, 2, 3}));
    char buf[5];
    // The filler makes an untouched byte visible. Three bytes were available, yet all five come
    // back as zero, so a short read delivers no partial data.
    std::memset(buf, 'z', sizeof buf);
    s.Read(buf, 5);
    EXPECT_EQ(s.Status, stReadError);
    EXPECT_EQ(std::string(buf, 5), std::string(5, '\0'));
}

TEST(Stream, AfterAnErrorReadsGiveZerosAndWritesAreIgnored) {
    TMemoryStream s(Bytes({0x11, 0x22, 0x33, 0x44, 5, 'a', 'b', 'c', 'd', 'e'}));
    s.Error(stError, 7);
    EXPECT_EQ(s.ReadByte(), 0);
    EXPECT_EQ(s.ReadWord(), 0);
    EXPECT_EQ(s.ReadLongint(), 0);
    EXPECT_EQ(s.ReadStr(), "");
    s.WriteLongint(-1);
    s.WriteStr("more");
    s.Seek(2);
    s.Truncate();
    // In the error state position and size are both reported as -1, not as their real values,
    // which return after Reset.
    EXPECT_EQ(s.GetPos(), -1);
    EXPECT_EQ(s.GetSize(), -1);
    // The first error sticks: a later one does not replace it.
    s.Error(stWriteError, 9);
    EXPECT_EQ(s.Status, stError);
    EXPECT_EQ(s.ErrorInfo, 7);

    s.Reset();
    EXPECT_EQ(s.Status, stOk);
    EXPECT_EQ(s.ErrorInfo, 0);
    EXPECT_EQ(s.GetSize(), 10);
    EXPECT_EQ(s.GetPos(), 0);  // the ignored Seek did not move it
    EXPECT_EQ(s.ReadLongint(), 0x44332211);
}

TEST(Stream, AReadErrorStopsTheFollowingReads) {
    TMemoryStream s(Bytes({0x34, 0x12}));
    EXPECT_EQ(s.ReadLongint(), 0);
    EXPECT_EQ(s.Status, stReadError);
    // Seek does not clear the error. The word 0x1234 is there to be read, but without Reset the
    // result stays 0.
    s.Seek(0);
    EXPECT_EQ(s.ReadWord(), 0);
}

TEST(Stream, SeekingBeforeTheStartIsAnError) {
    TMemoryStream s(Bytes({1}));
    s.Seek(-1);
    EXPECT_EQ(s.Status, stError);
}

TEST(Stream, WritingPastTheEndExtendsAndTruncateCuts) {
    TMemoryStream s;
    // Seeking past the end is allowed and adds nothing by itself; the following write fills the
    // gap with zeros.
    s.Seek(3);
    s.WriteByte(9);
    EXPECT_EQ(s.Bytes(), Bytes({0, 0, 0, 9}));
    s.Seek(1);
    s.Truncate();
    EXPECT_EQ(s.GetSize(), 1);
    EXPECT_EQ(s.Status, stOk);
}

TEST(Stream, CopyFromCopiesAndReportsAShortSource) {
    TMemoryStream source(Bytes({1, 2, 3, 4, 5}));
    source.Seek(1);
    TMemoryStream target;
    target.CopyFrom(source, 3);
    EXPECT_EQ(target.Bytes(), Bytes({2, 3, 4}));
    EXPECT_EQ(target.Status, stOk);

    TMemoryStream shortTarget;
    // The first copy left the source at position 4 with one byte to go, so asking for 5 falls
    // short. The error is expected on the target, the stream that CopyFrom was called on.
    shortTarget.CopyFrom(source, 5);
    EXPECT_EQ(shortTarget.Status, stReadError);
}
