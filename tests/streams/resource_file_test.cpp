/*
 * Checks a resource file byte by byte against a reference laid out by hand, kTwoResources, which
 * the tests load, patch or compare with fresh output. The offsets in the expectations come from
 * that layout, so a change to it moves them too. MemoryResources puts a TResourceFile over a
 * memory stream and keeps a pointer to the stream, which lets a test see the raw bytes. Tests
 * flush after Put before they take those bytes, so that header, index and trailer match the
 * objects. The fixture registers the object types first, because Get builds objects from their
 * type words.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "streams/buf_stream.h"
#include "streams/memory_stream.h"
#include "streams/register_objects.h"
#include "streams/resource_file.h"
#include "streams/str_collection.h"
#include "streams/string_collection.h"

namespace fs = std::filesystem;

namespace {

// Bytes from hexadecimal pairs; blanks, line ends and "|" separate them.
std::string Hex(std::string_view text) {
    // Two digits make one byte, high digit first: "4C" gives 4 * 16 + 12 = 76. Only 0-9 and
    // upper-case A-F count as digits; other characters are skipped, even between the two digits of
    // a pair. A last digit without a partner adds no byte.
    std::string bytes;
    int nibbles = 0;
    unsigned value = 0;
    for (char c : text) {
        int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (d < 0) continue;
        value = value * 16 + static_cast<unsigned>(d);
        if (++nibbles == 2) {
            bytes += static_cast<char>(value);
            nibbles = 0;
            value = 0;
        }
    }
    return bytes;
}

// A resource file laid out by hand from the classic layout: two resources,
// "Bands" (a string collection) and "Notes" (a str collection).
const std::string kTwoResources = Hex(
    // 0: header: "FBPR", length to the end of the index (76), index at 41
    "46 42 50 52 | 4C 00 00 00 | 29 00 00 00"
    // 12: "Bands": TStringCollection 51, Count 2, Limit 2, Delta 4, "FM", "LW", no duplicates
    "33 00 | 02 00 | 02 00 | 04 00 | 02 46 4D | 02 4C 57 | 00"
    // 27: "Notes": TStrCollection 69, Count 1, Limit 1, Delta 1, Word length 3 "QSL", no duplicates
    "45 00 | 01 00 | 01 00 | 01 00 | 03 00 51 53 4C | 00"
    // 41: index: Count 2, Limit 8, Delta 8
    "02 00 | 08 00 | 08 00"
    //     Pos 12, Size 15, "Bands"
    "0C 00 00 00 | 0F 00 00 00 | 05 42 61 6E 64 73"
    //     Pos 27, Size 14, "Notes"
    "1B 00 00 00 | 0E 00 00 00 | 05 4E 6F 74 65 73"
    //     no duplicates
    "00"
    // 76: trailer "FBBL", length to its end (84)
    "46 42 42 4C | 54 00 00 00");

// The strings go in as "LW", "FM" but are expected as "FM", "LW", so the byte comparison also
// proves that the collection sorts. The arguments 2 and 4 are the Limit and Delta in the reference
// layout and must stay equal to it.
std::unique_ptr<TStringCollection> Bands() {
    auto c = std::make_unique<TStringCollection>(2, 4);
    c->Insert(new std::string("LW"));
    c->Insert(new std::string("FM"));
    return c;
}

std::unique_ptr<TStrCollection> Notes() {
    auto c = std::make_unique<TStrCollection>(1, 1);
    c->Insert(new std::string("QSL"));
    return c;
}

// A resource file on a memory stream, and the stream's bytes.
struct MemoryResources {
    // Stream has to be declared before File: members are initialized in declaration order, and
    // File's initializer wraps the pointer already held in Stream. File owns the stream; Stream is
    // a plain second pointer and must not be deleted.
    explicit MemoryResources(std::string_view bytes = {})
        : Stream(new TMemoryStream(bytes)), File(std::unique_ptr<TStream>(Stream)) {}
    std::string Bytes() { return Stream->Bytes(); }
    TMemoryStream* Stream;
    TResourceFile File;
};

std::vector<std::string> Keys(TResourceFile& file) {
    std::vector<std::string> keys;
    for (int i = 0; i < file.Count(); ++i) keys.push_back(file.KeyAt(i));
    return keys;
}

class ResourceFiles : public ::testing::Test {
protected:
    void SetUp() override { RegisterObjects(); }
};

}  // namespace

// Tests both directions, reading foreign bytes and writing the same ones. A writer and reader that
// shared one mistake would pass a plain round trip, but not the comparison with the hand-made
// layout.
TEST_F(ResourceFiles, AHandLaidFileLoadsAndOurPutWritesTheSameBytes) {
    MemoryResources foreign(kTwoResources);
    EXPECT_EQ(Keys(foreign.File), (std::vector<std::string>{"Bands", "Notes"}));
    auto bands = foreign.File.Get("Bands");
    auto* strings = dynamic_cast<TStringCollection*>(bands.get());
    ASSERT_TRUE(strings);
    EXPECT_EQ(strings->Str(0), "FM");
    EXPECT_EQ(strings->Str(1), "LW");
    auto notes = foreign.File.Get("Notes");
    auto* strs = dynamic_cast<TStrCollection*>(notes.get());
    ASSERT_TRUE(strs);
    EXPECT_EQ(strs->Str(0), "QSL");
    EXPECT_EQ(foreign.File.Get("bands"), nullptr);  // keys are case-sensitive
    EXPECT_EQ(foreign.File.Stream().Status, stOk);

    // The puts follow the order of the objects in the reference. Swapping them would put "Notes"
    // at 12 and change the bytes, although the index would still be sorted by key.
    MemoryResources ours;
    ours.File.Put(Bands().get(), "Bands");
    ours.File.Put(Notes().get(), "Notes");
    ours.File.Flush();
    EXPECT_EQ(ours.Bytes(), kTwoResources);
}

// Content without the resource signature counts as an empty file, not as an error, unlike the
// damaged files further down. The first object then goes right behind the 12-byte header, over
// whatever text was there.
TEST_F(ResourceFiles, EmptyAndForeignStreamsGiveAnEmptyIndexAtTwelve) {
    for (std::string_view bytes : {std::string_view(), std::string_view("Just a text file, not resources.\r\n")}) {
        MemoryResources r(bytes);
        EXPECT_EQ(r.File.Count(), 0);
        EXPECT_EQ(r.File.Get("Bands"), nullptr);
        EXPECT_EQ(r.File.Stream().Status, stOk);
        r.File.Put(Notes().get(), "Notes");
        r.File.Flush();
        std::string b = r.Bytes();
        EXPECT_EQ(b.substr(0, 4), "FBPR");
        EXPECT_EQ(b.substr(12, 2), Hex("45 00"));  // the object starts at 12
    }
}

TEST_F(ResourceFiles, ReplacingLeavesDeadSpaceAndTheIndexMovesBehind) {
    MemoryResources r(kTwoResources);
    auto more = Bands();
    // The third string makes the object 18 bytes long: 8 for type, Count, Limit and Delta, three
    // strings of 3 bytes, and 1 for the duplicates flag.
    more->Insert(new std::string("SW"));
    r.File.Put(more.get(), "Bands");  // 18 bytes where the index was, at 41
    EXPECT_TRUE(r.File.Modified());
    r.File.Flush();
    std::string b = r.Bytes();
    // The parts are 41 old bytes, the new object of 18, an index of 35 (6 bytes of counts, two
    // entries of 14, 1 flag) and the trailer of 8, together 102.
    ASSERT_EQ(b.size(), 41u + 18u + 35u + 8u);
    EXPECT_EQ(b.substr(0, 41).substr(12), kTwoResources.substr(12, 29));  // the old bytes stay
    EXPECT_EQ(b.substr(8, 4), Hex("3B 00 00 00"));                        // index at 59
    EXPECT_EQ(b.substr(59 + 6, 8), Hex("29 00 00 00 12 00 00 00"));       // "Bands" at 41, 18 bytes
    auto back = r.File.Get("Bands");
    ASSERT_TRUE(back);
    EXPECT_EQ(static_cast<TStringCollection*>(back.get())->Count, 3);

    r.File.Delete("Notes");
    // Deleting a key that is not there changes nothing, as the key list below shows.
    r.File.Delete("Missing");
    EXPECT_EQ(Keys(r.File), std::vector<std::string>{"Bands"});
    r.File.Flush();
    MemoryResources reread(r.Bytes());
    EXPECT_EQ(Keys(reread.File), std::vector<std::string>{"Bands"});
    EXPECT_EQ(reread.File.Get("Notes"), nullptr);
}

TEST_F(ResourceFiles, SwitchToCopiesOrPacksTheResources) {
    MemoryResources r(kTwoResources);
    r.File.Put(Bands().get(), "Bands");  // leaves 15 dead bytes at 12
    // The unpacked copy has to come first. Each round switches the same file on to a new stream,
    // so packing first would leave no dead bytes for the other case to carry along.
    for (bool pack : {false, true}) {
        auto* target = new TMemoryStream();
        // r.File owns target from here on, and the former stream comes back in old and dies at the
        // end of the round. After the first round r.Stream therefore dangles, which is why the
        // bytes are read through target and not through r.Bytes().
        auto old = r.File.SwitchTo(std::unique_ptr<TStream>(target), pack);
        ASSERT_NE(old, nullptr);
        r.File.Flush();
        EXPECT_EQ(target->Status, stOk);
        MemoryResources copy(target->Bytes());
        EXPECT_EQ(Keys(copy.File), (std::vector<std::string>{"Bands", "Notes"}));
        auto bands = copy.File.Get("Bands");
        ASSERT_TRUE(bands);
        EXPECT_EQ(static_cast<TStringCollection*>(bands.get())->Str(1), "LW");
        // Without packing the dead bytes come along; packing drops them.
        EXPECT_EQ(target->Bytes().size(), pack ? kTwoResources.size() : kTwoResources.size() + 15);
    }
}

TEST_F(ResourceFiles, AFileOnDiskKeepsItsResourcesAcrossOpenings) {
    std::string dir = (fs::temp_directory_path() / "korv-res-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    std::string name = dir + "/FORMS.RES";
    {
        TResourceFile file(std::make_unique<TBufStream>(name, stCreate, 512));
        file.Put(Bands().get(), "Bands");
        file.Put(Notes().get(), "Notes");
    }  // flushed by the destructor
    {
        TResourceFile file(std::make_unique<TBufStream>("forms.res", stOpen, 512));
        EXPECT_EQ(file.Stream().Status, stInitError);  // not in the working folder
    }
    {
        // The file was created as FORMS.RES, so this opening also shows that the name is found in
        // another letter case.
        TResourceFile file(std::make_unique<TBufStream>(dir + "/forms.res", stOpenRead, 512));
        EXPECT_EQ(Keys(file), (std::vector<std::string>{"Bands", "Notes"}));
        EXPECT_TRUE(file.Get("Notes"));
    }
    EXPECT_EQ(fs::file_size(name), kTwoResources.size());
    fs::remove_all(dir);
}

TEST_F(ResourceFiles, DamagedFilesAreRefusedWithTheErrorStatus) {
    // The patch replaces as many bytes as it brings, so the other offsets of the reference stay
    // valid.
    auto patched = [](size_t at, std::string_view bytes) {
        std::string b = kTwoResources;
        b.replace(at, bytes.size(), bytes);
        return b;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Offset 8 holds the index position and 41 the index count. The first entry has its Pos at 47,
    // its Size at 51, the key length at 55 and the key at 56. So Size 1E means 12 + 30 = 42, one
    // byte past the index start at 41, and 4F turns "Bands" into "Oands", which sorts after
    // "Notes".
    const Case cases[] = {
        {"index beyond the end", patched(8, Hex("00 10 00 00"))},
        {"index inside the header", patched(8, Hex("04 00 00 00"))},
        {"index count beyond the data", patched(41, Hex("FF 00"))},
        {"negative index count", patched(41, Hex("FF FF"))},
        {"keys out of order", patched(55, Hex("05 4F"))},
        {"equal keys", patched(56, Hex("4E 6F 74 65 73"))},
        {"a resource reaching into the index", patched(51, Hex("1E 00 00 00"))},
        {"a resource in the header", patched(47, Hex("04 00 00 00"))},
        {"cut short", kTwoResources.substr(0, 60)},
    };
    for (const auto& c : cases) {
        MemoryResources r(c.bytes);
        EXPECT_NE(r.File.Stream().Status, stOk) << c.what;
        EXPECT_EQ(r.File.Count(), 0) << c.what;
        r.File.Put(Notes().get(), "Notes");  // a stream in error takes no writes
        r.File.Flush();
        EXPECT_EQ(r.Bytes(), c.bytes) << c.what;
    }

    // An index that points at the wrong object: Get refuses what reads
    // beyond its record, and what is not an object.
    MemoryResources shifted(patched(47, Hex("0D 00 00 00 0E 00 00 00")));
    ASSERT_EQ(shifted.File.Count(), 2);
    EXPECT_EQ(shifted.File.Get("Bands"), nullptr);
    EXPECT_NE(shifted.File.Stream().Status, stOk);
    MemoryResources longer(patched(47, Hex("0C 00 00 00 0E 00 00 00")));
    EXPECT_EQ(longer.File.Get("Bands"), nullptr);
    EXPECT_NE(longer.File.Stream().Status, stOk);
}

TEST_F(ResourceFiles, AFullIndexRefusesAnotherKeyButStillReplaces) {
    MemoryResources r;
    char key[8];
    for (int i = 0; i < MaxCollectionSize; ++i) {
        // Zero padding makes the text order equal to the number order, so the keys arrive already
        // sorted.
        std::snprintf(key, sizeof key, "%05d", i);
        r.File.Put(nullptr, key);
    }
    ASSERT_EQ(r.File.Stream().Status, stOk);
    ASSERT_EQ(r.File.Count(), MaxCollectionSize);
    r.File.Put(Notes().get(), "00000");  // an existing key is replaced
    EXPECT_EQ(r.File.Stream().Status, stOk);
    // The key was filled with a null object, so a non-null result proves that the new object took
    // its place.
    EXPECT_TRUE(r.File.Get("00000"));
    r.File.Put(Notes().get(), "new");
    EXPECT_EQ(r.File.Stream().Status, stPutError);
    EXPECT_EQ(r.File.Count(), MaxCollectionSize);
}
