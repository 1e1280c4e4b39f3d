/*
 * Checks a collection that keeps records of one fixed size in the order of a text or number key,
 * and its byte layout in a stream. Small helpers build records and streams byte by byte, so the
 * expected data do not come from the code under test. The tests compare keys, fill the collection
 * to its largest count, ask for a bad index, and load and store streams that must come back
 * unchanged. Damaged streams must give no object and a status other than stOk.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "records/record_collection.h"
#include "streams/memory_stream.h"

namespace {

// The cast keeps the low eight bits, so bytes above 127 can be written as plain numbers even where
// char is signed.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
}

// A text-keyed record of the given size whose key is text.
std::string TextRecord(std::string_view text, size_t size = 8) {
    // The first byte is the length and the text follows it. The text must be shorter than size, as
    // memcpy does not check: the default of 8 leaves room for 7 characters, such as "Radio A".
    std::string r(size, '\0');
    r[0] = static_cast<char>(text.size());
    std::memcpy(r.data() + 1, text.data(), text.size());
    return r;
}

std::string NumberRecord(int32_t n, size_t size = 6) {
    std::string r(size, '\0');
    // Shifting the unsigned value avoids sign extension: -2 becomes 0xFFFFFFFE and is stored as FE
    // FF FF FF.
    auto v = static_cast<uint32_t>(n);
    for (int i = 0; i < 4; ++i) r[i] = static_cast<char>(v >> (8 * i));
    return r;
}

// Insert keeps this very pointer, so a test can find its block again by address. bytes must hold
// at least ItemSize bytes, because that many are copied.
uint8_t* Block(TRecordCollection& c, const std::string& bytes) {
    uint8_t* b = c.NewRecord();
    std::memcpy(b, bytes.data(), c.ItemSize);
    return b;
}

std::unique_ptr<TRecordCollection> LoadFrom(const std::string& bytes, int16_t& status) {
    TMemoryStream s(bytes);
    std::unique_ptr<TStreamable> obj(TRecordCollection::Load(s));
    // Copied out here because the stream ends with this function, and the caller needs the reason
    // when no object came back.
    status = s.Status;
    return std::unique_ptr<TRecordCollection>(static_cast<TRecordCollection*>(obj.release()));
}

}  // namespace

TEST(RecordCollection, CompareFoldsOnlyAToZAndOrdersNumbersSigned) {
    struct Case {
        std::string a, b;
        int expected;
    };
    const Case text[] = {
        {"abc", "ABC", 0},         {"AB", "ABC", -1}, {"ABC", "AB", 1},
        {"apple", "Zebra", -1},    {"", "A", -1},     {"", "", 0},
        {"\x84", "\x8e", -1},                      // code page 850 ä and Ä stay apart
        {"\x84", "\x84", 0},       {"[", "a", 1},  // folding happens before comparing: [ > A
        {"\xe9", "a", 1},                          // unsigned bytes: é comes after a-z
        {"Radio A", "RADIO a", 0},
    };
    TRecordCollection texts(8, ktText, false);
    for (const Case& c : text) {
        std::string a = TextRecord(c.a), b = TextRecord(c.b);
        EXPECT_EQ(texts.Compare(a.data(), b.data()), c.expected) << '"' << c.a << "\" vs \"" << c.b << '"';
    }
    struct NumberCase {
        int32_t a, b;
        int expected;
    };
    // 65536 is stored as 00 00 01 00 and 255 as FF 00 00 00. Comparing these bytes from the front
    // would put 65536 first, so the pair shows that whole numbers are compared.
    const NumberCase numbers[] = {
        {-1, 0, -1}, {255, 65535, -1}, {7, 7, 0}, {INT32_MIN, INT32_MAX, -1}, {65536, 255, 1}, {-2, -3, 1},
    };
    TRecordCollection keyed(6, ktNumber, true);
    for (const NumberCase& c : numbers) {
        std::string a = NumberRecord(c.a), b = NumberRecord(c.b);
        EXPECT_EQ(keyed.Compare(a.data(), b.data()), c.expected) << c.a << " vs " << c.b;
    }
}

TEST(RecordCollection, ADamagedLengthByteReadsNoFurtherThanTheRecord) {
    TRecordCollection c(4, ktText, false);
    // The length byte claims 200 characters, but a 4-byte record has room for 3 behind it. Cut to
    // those, "ABC" equals "abc" after folding.
    std::string a = Bytes({200, 'A', 'B', 'C'});
    std::string b = Bytes({3, 'a', 'b', 'c'});
    EXPECT_EQ(c.Compare(a.data(), b.data()), 0);
}

TEST(RecordCollection, OverflowsAtTheLastRecordThatFitsAndRecovers) {
    TRecordCollection c(6, ktNumber, true);
    // The keys rise with i, so record i ends at index i; the checks of the first and last key
    // below rely on this.
    for (int i = 0; i < MaxCollectionSize; ++i) c.Insert(Block(c, NumberRecord(i)));
    EXPECT_EQ(c.Count, MaxCollectionSize);
    EXPECT_EQ(c.Status, 0);

    // -5 sorts before 0 and would go to index 0. The refused block stays with the caller, who
    // inserts it again further down.
    uint8_t* extra = Block(c, NumberRecord(-5));
    c.Insert(extra);
    EXPECT_EQ(c.Status, coOverflow);
    EXPECT_EQ(c.Count, MaxCollectionSize);
    EXPECT_EQ(RecordNumberKey(c.At(0)), 0);
    EXPECT_EQ(RecordNumberKey(c.At(MaxCollectionSize - 1)), MaxCollectionSize - 1);

    // Once there is room again, the same record goes in at its place.
    c.AtFree(100);
    // Cleared by hand, so that the next check speaks for the second insert alone.
    c.Status = 0;
    c.Insert(extra);
    EXPECT_EQ(c.Status, 0);
    EXPECT_EQ(c.At(0), extra);
    EXPECT_EQ(c.Count, MaxCollectionSize);
}

TEST(RecordCollection, BadIndexSetsStatusWithoutStopping) {
    TRecordCollection c(8, ktText, false);
    EXPECT_EQ(c.At(0), nullptr);
    EXPECT_EQ(c.Status, coIndexError);
}

// A collection laid out by hand as a 16-bit program writes it: two text
// records of 6 bytes, limit 10, delta 5, no duplicates, text keys.
TEST(RecordCollection, LoadsTheClassicLayoutAndStoresItByteForByte) {
    // Two-byte fields have the low byte first. A record takes all 6 bytes of ItemSize, the unused
    // ones behind its text included, which is why the stored bytes can be compared as a whole.
    const std::string stored = Bytes({6, 0,                    // ItemSize
                                      2, 0,   10,  0,   5, 0,  // Count, Limit, Delta
                                      3, 'A', 'B', 'C', 0, 0,  // record 1
                                      2, 'x', 'y', 0,   0, 0,  // record 2
                                      0,                       // Duplicates
                                      0});                     // KeyType
    int16_t status = 0;
    auto c = LoadFrom(stored, status);
    ASSERT_TRUE(c);
    EXPECT_EQ(status, stOk);
    EXPECT_EQ(c->ItemSize, 6);
    EXPECT_EQ(c->Count, 2);
    EXPECT_EQ(c->Limit, 10);
    EXPECT_EQ(c->Delta, 5);
    EXPECT_FALSE(c->Duplicates);
    EXPECT_EQ(c->KeyType, ktText);
    EXPECT_EQ(c->Status, 0);
    TMemoryStream out;
    c->Store(out);
    EXPECT_EQ(out.Bytes(), stored);
}

TEST(RecordCollection, AnEmptyCollectionLoadsAndStoresLikeAnyOther) {
    // The same layout without records: ItemSize 9, Count 0, Limit 0, Delta 10, then Duplicates 1
    // and KeyType 1 directly behind the header.
    const std::string stored = Bytes({9, 0, 0, 0, 0, 0, 10, 0, 1, 1});
    int16_t status = 0;
    auto c = LoadFrom(stored, status);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Count, 0);
    EXPECT_TRUE(c->Duplicates);
    EXPECT_EQ(c->KeyType, ktNumber);
    TMemoryStream out;
    c->Store(out);
    EXPECT_EQ(out.Bytes(), stored);
}

TEST(RecordCollection, InconsistentCollectionsAreRefused) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // FF FF is -1 as a signed count, and FD 3F is 0x3FFD = 16381, one above the limit. In "records
    // missing" the count promises 3 records of 4 bytes, but six bytes are left in the stream.
    const Case cases[] = {
        {"negative count", Bytes({4, 0, 0xFF, 0xFF, 0, 0, 1, 0, 0, 0})},
        {"count above 16380", Bytes({4, 0, 0xFD, 0x3F, 0xFD, 0x3F, 1, 0, 0, 0})},
        {"records missing", Bytes({4, 0, 3, 0, 3, 0, 1, 0, 1, 2, 3, 4, 0, 0})},
        {"record of no bytes", Bytes({0, 0, 0, 0, 0, 0, 1, 0, 0, 0})},
        {"unknown key type", Bytes({4, 0, 0, 0, 0, 0, 1, 0, 0, 2})},
        {"number key in a 3-byte record", Bytes({3, 0, 0, 0, 0, 0, 1, 0, 0, 1})},
        {"cut off before the key type", Bytes({4, 0, 0, 0, 0, 0, 1, 0, 0})},
        {"cut off in the header", Bytes({4, 0, 0})},
    };
    for (const Case& c : cases) {
        int16_t status = 0;
        EXPECT_FALSE(LoadFrom(c.bytes, status)) << c.what;
        EXPECT_NE(status, stOk) << c.what;
    }
}
