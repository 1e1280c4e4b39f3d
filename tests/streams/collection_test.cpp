/*
 * Exercises the collections both in memory and through a memory stream. The in-memory tests mostly
 * use a sorted collection of Entry items that records its errors instead of stopping, so a test
 * can provoke a failure and then look at what is left. The stream tests compare stored bytes with
 * literal ones, load them back, and feed in damaged data. They use the Collections fixture,
 * because types must be registered before a stream can store or load them. Ownership matters
 * throughout: an item that was accepted belongs to the collection, a refused one still belongs to
 * the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "streams/collection.h"
#include "streams/memory_stream.h"
#include "streams/register_objects.h"
#include "streams/sorted_collection.h"
#include "streams/str_collection.h"
#include "streams/string_collection.h"

namespace {

// An item with a key and a tag that tells equal keys apart.
struct Entry {
    int Key;
    int Tag;
};

// A sorted collection of Entry items that remembers its errors and, when
// asked, refuses to grow its table as an allocation failure would.
class TEntryCollection : public TSortedCollection {
public:
    TEntryCollection(int aLimit, int aDelta) : TSortedCollection(aLimit, aDelta) {}
    // FreeAll has to run here, while the object is still a TEntryCollection. From a base
    // destructor the virtual call would no longer reach this FreeItem, which knows that the items
    // are Entry objects.
    ~TEntryCollection() override { FreeAll(); }

    std::vector<int> Errors;
    bool Starved = false;
    int Freed = 0;

    // Recording the code and returning lets the failed operation run to its end, so tests can
    // count the reports and check that nothing changed.
    void Error(int code, int) override { Errors.push_back(code); }
    void FreeItem(void* item) override {
        ++Freed;
        delete static_cast<Entry*>(item);
    }
    // While Starved, a request to grow is ignored and Limit keeps its old value; that is how the
    // caller can tell that no room was made. Requests that do not grow the table still pass
    // through.
    void SetLimit(int aLimit) override {
        if (!Starved || aLimit <= Limit) TSortedCollection::SetLimit(aLimit);
    }
    // The sign of the difference gives the order, so the keys have to be close enough for it to
    // fit in an int.
    int Compare(void* a, void* b) override { return static_cast<Entry*>(a)->Key - static_cast<Entry*>(b)->Key; }
    // Supplied for the override only; no test here puts a TEntryCollection on a stream.
    const TStreamRec& StreamRec() const override { return TCollection::Registration; }

    Entry* Item(int i) { return static_cast<Entry*>(At(i)); }
    std::vector<int> Tags() {
        std::vector<int> tags;
        ForEach([&](void* p) { tags.push_back(static_cast<Entry*>(p)->Tag); });
        return tags;
    }
};

// Appending one char at a time keeps zero bytes, which a string literal used as a C string would
// end at.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
}

class Collections : public ::testing::Test {
protected:
    void SetUp() override { RegisterObjects(); }
};

}  // namespace

TEST(Collection, TheTableHoldsAtMostMaxCollectionSizeItemsAndRecoversWhenThereIsRoom) {
    // The table starts at 10 and grows by 100, yet Limit must end exactly at MaxCollectionSize,
    // without an error on the way.
    TEntryCollection c(10, 100);
    c.Duplicates = true;
    for (int i = 0; i < MaxCollectionSize; ++i) c.Insert(new Entry{i, i});
    EXPECT_EQ(c.Count, MaxCollectionSize);
    EXPECT_EQ(c.Limit, MaxCollectionSize);
    EXPECT_TRUE(c.Errors.empty());

    // Key -1 sorts before all the others, so a half-done insertion would show at index 0 or push
    // out the last item. The refused item is not freed, which is why the same pointer can be
    // inserted again below.
    auto* extra = new Entry{-1, -1};
    c.Insert(extra);
    EXPECT_EQ(c.Errors, std::vector<int>{coOverflow});
    EXPECT_EQ(c.Count, MaxCollectionSize);
    EXPECT_EQ(c.Item(0)->Key, 0);
    EXPECT_EQ(c.Item(MaxCollectionSize - 1)->Key, MaxCollectionSize - 1);

    // Freeing one item opens one slot. The second attempt then succeeds, and the error count stays
    // at 1.
    c.AtFree(5);
    c.Insert(extra);
    EXPECT_EQ(c.Errors.size(), 1u);
    EXPECT_EQ(c.Item(0), extra);
    EXPECT_EQ(c.Count, MaxCollectionSize);
}

TEST(Collection, AnInsertionThatCannotGrowTheTableIsDroppedAndReportedAsOverflow) {
    TEntryCollection c(2, 2);
    c.Insert(new Entry{2, 0});
    c.Insert(new Entry{1, 0});
    c.Starved = true;
    // The unique_ptr keeps the item while the collection refuses it; release() hands it over only
    // for the insertion that succeeds.
    auto extra = std::make_unique<Entry>(Entry{3, 0});
    c.Insert(extra.get());
    EXPECT_EQ(c.Errors, std::vector<int>{coOverflow});
    ASSERT_EQ(c.Count, 2);
    EXPECT_EQ(c.Limit, 2);
    EXPECT_EQ(c.Item(0)->Key, 1);
    EXPECT_EQ(c.Item(1)->Key, 2);

    c.Starved = false;
    c.Insert(extra.release());
    EXPECT_EQ(c.Count, 3);
    EXPECT_EQ(c.Errors.size(), 1u);
}

TEST(Collection, BadIndexesAreReportedAndChangeNothing) {
    TEntryCollection c(4, 4);
    c.Insert(new Entry{1, 0});
    // Lives on the stack, so the collection must never keep it: FreeItem would call delete on it.
    Entry stranger{9, 9};
    struct Case {
        const char* what;
        std::function<void()> op;
    } cases[] = {
        {"At(-1)", [&] { EXPECT_EQ(c.At(-1), nullptr); }},
        {"At(Count)", [&] { EXPECT_EQ(c.At(1), nullptr); }},
        {"AtInsert(Count + 1)", [&] { c.AtInsert(2, &stranger); }},
        {"AtDelete(Count)", [&] { c.AtDelete(1); }},
        {"AtFree(-1)", [&] { c.AtFree(-1); }},
        {"AtPut(Count)", [&] { c.AtPut(1, &stranger); }},
        {"Free(an item not there)", [&] { c.Free(&stranger); }},
    };
    for (auto& k : cases) {
        // Clearing first makes the comparison below mean exactly one report per operation.
        c.Errors.clear();
        k.op();
        EXPECT_EQ(c.Errors, std::vector<int>{coIndexError}) << k.what;
        EXPECT_EQ(c.Count, 1) << k.what;
        EXPECT_EQ(c.Item(0)->Key, 1) << k.what;
    }
    EXPECT_EQ(c.Freed, 0);
}

TEST(Collection, SetLimitStaysBetweenCountAndTheMaximum) {
    TEntryCollection c(0, 1);
    for (int i = 0; i < 3; ++i) c.Insert(new Entry{i, 0});
    struct Case {
        // Count is 3, so asking for 1 or 0 gives 3, and asking for one above the maximum gives the
        // maximum. The last case shrinks a table of full size, and item 2 has to survive each
        // change.
        int asked, limit;
    } cases[] = {{1, 3}, {10, 10}, {MaxCollectionSize + 1, MaxCollectionSize}, {0, 3}};
    for (auto k : cases) {
        c.SetLimit(k.asked);
        EXPECT_EQ(c.Limit, k.limit) << k.asked;
        EXPECT_EQ(c.Item(2)->Key, 2) << k.asked;
    }
}

TEST(SortedCollection, EqualKeysGoAfterTheEqualOnesOrAreRefused) {
    for (bool duplicates : {true, false}) {
        TEntryCollection c(0, 4);
        c.Duplicates = duplicates;
        // Keys 5, 3, 5, 1, 5, 3 with tags 1..6.
        int keys[] = {5, 3, 5, 1, 5, 3};
        std::vector<std::unique_ptr<Entry>> refused;
        for (int i = 0; i < 6; ++i) {
            auto* e = new Entry{keys[i], i + 1};
            int before = c.Count;
            c.Insert(e);
            // A refused duplicate raises no error; the unchanged Count is the only sign, and the
            // test then has to free the item itself.
            if (c.Count == before) refused.emplace_back(e);
        }
        if (duplicates)
            EXPECT_EQ(c.Tags(), (std::vector<int>{4, 2, 6, 1, 3, 5}));
        else
            EXPECT_EQ(c.Tags(), (std::vector<int>{4, 2, 1}));
        EXPECT_TRUE(c.Errors.empty());

        Entry probe{3, 0};
        int index = -1;
        EXPECT_TRUE(c.Search(&probe, index));
        EXPECT_EQ(index, 1);  // the first of the equal keys
        probe.Key = 4;
        EXPECT_FALSE(c.Search(&probe, index));
        // A failed search gives the place where the key would go. For 4 that is after 1, 3, 3 with
        // duplicates (3) and after 1, 3 without (2).
        EXPECT_EQ(index, duplicates ? 3 : 2);
    }
}

TEST(SortedCollection, IndexOfFindsTheSameItemAmongEqualKeys) {
    TEntryCollection c(0, 4);
    c.Duplicates = true;
    auto* a = new Entry{7, 1};
    auto* b = new Entry{7, 2};
    c.Insert(new Entry{1, 0});
    c.Insert(a);
    c.Insert(b);
    EXPECT_EQ(c.IndexOf(a), 1);
    EXPECT_EQ(c.IndexOf(b), 2);
    // Has the same key as a and b but is another object, so a match on the key alone is not
    // enough.
    Entry twin{7, 3};
    EXPECT_EQ(c.IndexOf(&twin), -1);
    c.Free(a);
    EXPECT_EQ(c.Tags(), (std::vector<int>{0, 2}));
    EXPECT_EQ(c.Freed, 1);
}

TEST(StringCollection, TextsCompareByteWiseUnsignedAndPrefixesSortFirst) {
    // Bytes compare as unsigned: "z" is 0x7A and sorts before 0x84, which would be negative as a
    // signed char. A zero byte counts as text, so "a\0" is longer than "a".
    struct Case {
        std::string a, b;
        int sign;
    } cases[] = {
        {"", "a", -1},      {"AB", "ABC", -1}, {"ABC", "ABC", 0},    {"Z", "a", -1},
        {"abc", "ABC", 1},  {"z", "\x84", -1}, {"\x84", "\x8E", -1}, {std::string("a\0", 2), "a", 1},
        {"b", "abcdef", 1},
    };
    TStringCollection c(0, 1);
    for (auto& k : cases) {
        std::string a = k.a, b = k.b;
        int r = c.Compare(&a, &b);
        EXPECT_EQ((r > 0) - (r < 0), k.sign) << k.a << " / " << k.b;
    }
    // A null item compares equal to an empty text.
    std::string empty;
    EXPECT_EQ(c.Compare(nullptr, &empty), 0);
}

TEST_F(Collections, StringCollectionsStoreTheirLayoutAndLoadBack) {
    // The bytes are little-endian words for type, Count, Limit and Delta, then the strings in
    // sorted order, then the duplicates flag. The first type writes string lengths as one byte,
    // the second as a word.
    struct Case {
        const char* what;
        std::function<TStringCollection*()> make;
        std::string bytes;
    } cases[] = {
        {"TStringCollection",
         [] {
             auto* c = new TStringCollection(5, 3);
             c->Insert(new std::string("beta"));
             c->Insert(new std::string("al"));
             return c;
         },
         Bytes({51, 0, 2, 0, 5, 0, 3, 0, 2, 'a', 'l', 4, 'b', 'e', 't', 'a', 0})},
        {"TStrCollection",
         [] {
             // Limit starts at 0 and the first insertion grows it by Delta, so 8 is stored for
             // both.
             auto* c = new TStrCollection(0, 8);
             c->Duplicates = true;
             c->Insert(new std::string("x"));
             c->Insert(new std::string(""));
             return c;
         },
         Bytes({69, 0, 2, 0, 8, 0, 8, 0, 0, 0, 1, 0, 'x', 1})},
    };
    for (auto& k : cases) {
        std::unique_ptr<TStringCollection> c(k.make());
        TMemoryStream s;
        s.Put(c.get());
        EXPECT_EQ(s.Bytes(), k.bytes) << k.what;

        s.Seek(0);
        auto back = s.GetAs<TStringCollection>();
        ASSERT_NE(back, nullptr) << k.what;
        const TStringCollection& read = *back;
        const TStringCollection& written = *c;
        // On references to polymorphic objects typeid gives the actual type, so a TStrCollection
        // that came back as its base class would fail here.
        EXPECT_EQ(typeid(read), typeid(written)) << k.what;
        EXPECT_EQ(back->Count, c->Count);
        EXPECT_EQ(back->Limit, c->Limit);
        EXPECT_EQ(back->Delta, c->Delta);
        EXPECT_EQ(back->Duplicates, c->Duplicates);
        for (int i = 0; i < c->Count; ++i) EXPECT_EQ(back->Str(i), c->Str(i)) << k.what;
    }
}

TEST_F(Collections, ACollectionOfObjectsKeepsNilItemsAndNestedCollections) {
    TCollection outer(2, 2);
    auto* inner = new TStringCollection(1, 1);
    inner->Insert(new std::string("inner"));
    outer.Insert(inner);
    outer.Insert(nullptr);
    TMemoryStream s;
    s.Put(outer);
    std::string first = s.Bytes();

    s.Seek(0);
    auto back = s.GetAs<TCollection>();
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->Count, 2);
    // At returns a void pointer, which dynamic_cast cannot start from, so it first goes back to
    // TStreamable.
    auto* loaded = dynamic_cast<TStringCollection*>(static_cast<TStreamable*>(back->At(0)));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Str(0), "inner");
    EXPECT_EQ(back->At(1), nullptr);

    TMemoryStream again;
    again.Put(back.get());
    EXPECT_EQ(again.Bytes(), first);
}

TEST_F(Collections, AStoredLimitBelowTheCountGetsRoomForEveryItem) {
    // Count 2, Limit 1, Delta 0.
    TMemoryStream s(Bytes({51, 0, 2, 0, 1, 0, 0, 0, 1, 'b', 1, 'a', 0}));
    // Delta 0 could not make room for the second item, so Limit has to be raised to Count while
    // loading.
    auto c = s.GetAs<TStringCollection>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Count, 2);
    EXPECT_EQ(c->Limit, 2);
    EXPECT_EQ(c->Str(0), "b");  // loading does not re-sort
    EXPECT_EQ(c->Str(1), "a");
}

TEST_F(Collections, DamagedCollectionsAreRefused) {
    std::string deep;
    // Each 8 bytes are a collection whose single item is the next collection, 200 levels deep.
    for (int i = 0; i < 200; ++i) deep += Bytes({50, 0, 1, 0, 1, 0, 0, 0});
    // stReadError stands for data that ran out during a read, stGetError for a value that was
    // rejected. 0xFFFF is -1 as a signed word. The count 0x3FFD comes with 20000 bytes of data, so
    // only the maximum can be the ground for refusing it.
    struct Case {
        const char* what;
        std::string bytes;
        int16_t status;
    } cases[] = {
        {"count beyond the data", Bytes({51, 0, 9, 0, 9, 0, 0, 0, 1, 'a', 0}), stGetError},
        {"negative count", Bytes({51, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0}), stGetError},
        {"count above the maximum", Bytes({51, 0, 0xFD, 0x3F, 0, 0, 0, 0}) + std::string(20000, '\0'), stGetError},
        {"string past the end", Bytes({51, 0, 1, 0, 1, 0, 0, 0, 9, 'a', 'b'}), stReadError},
        {"long string past the end", Bytes({69, 0, 1, 0, 1, 0, 0, 0, 0xFF, 0xFF, 'a'}), stGetError},
        {"no duplicates flag", Bytes({51, 0, 1, 0, 1, 0, 0, 0, 1, 'a'}), stReadError},
        {"unknown item type", Bytes({50, 0, 1, 0, 1, 0, 0, 0, 0x39, 0x30, 0, 0}), stGetError},
        {"nested too deep", deep, stGetError},
    };
    for (auto& k : cases) {
        TMemoryStream s(k.bytes);
        EXPECT_EQ(s.Get(), nullptr) << k.what;
        EXPECT_EQ(s.Status, k.status) << k.what;
    }
}

TEST(Collection, FindsItemsFromEitherEnd) {
    TEntryCollection c(0, 4);
    c.Duplicates = true;
    // Keys are 1, 0, 1, 0, so the tags end up in the order 2, 4, 1, 3, and the odd keys are first
    // met at 1 and last at 3.
    for (int tag = 1; tag <= 4; ++tag) c.Insert(new Entry{tag % 2, tag});
    auto odd = [](void* p) { return static_cast<Entry*>(p)->Key == 1; };
    EXPECT_EQ(static_cast<Entry*>(c.FirstThat(odd))->Tag, 1);
    EXPECT_EQ(static_cast<Entry*>(c.LastThat(odd))->Tag, 3);
    EXPECT_EQ(c.FirstThat([](void*) { return false; }), nullptr);
    c.FreeAll();
    EXPECT_EQ(c.Count, 0);
    EXPECT_EQ(c.Freed, 4);
}
