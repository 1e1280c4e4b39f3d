/*
 * Owns texts as heap strings and orders them by their bytes. Str, Compare and PutItem reach an
 * item through TextOf, so a nullptr item behaves as an empty text and comes back from a stream as
 * an empty string object.
 */
#include "streams/string_collection.h"

#include <algorithm>
#include <memory>

#include "streams/stream.h"

const TStreamRec TStringCollection::Registration = {51, "TStringCollection", &TStringCollection::Load,
                                                    &typeid(TStringCollection)};

namespace {
const std::string kNoText;

const std::string& TextOf(void* item) { return item ? *static_cast<std::string*>(item) : kNoText; }
}  // namespace

int CompareStrings(const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // char may be signed; without the cast a byte such as 0xE9 could count as negative and
        // sort before plain letters.
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    // The shared part is equal here, so length decides: "ab" against "abc" gives -1.
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

TStringCollection::TStringCollection(int aLimit, int aDelta) : TSortedCollection(aLimit, aDelta) {}

// FreeAll has to run while FreeItem still means this class's version, which deletes the items as
// strings.
TStringCollection::~TStringCollection() { FreeAll(); }

const std::string& TStringCollection::Str(int index) { return TextOf(At(index)); }

int TStringCollection::Compare(void* key1, void* key2) { return CompareStrings(TextOf(key1), TextOf(key2)); }

void TStringCollection::FreeItem(void* item) { delete static_cast<std::string*>(item); }

void* TStringCollection::GetItem(TStream& stream) { return new std::string(stream.ReadStr()); }

void TStringCollection::PutItem(TStream& stream, void* item) const { stream.WriteStr(TextOf(item)); }

TStreamable* TStringCollection::Load(TStream& stream) {
    auto collection = std::make_unique<TStringCollection>(0, 0);
    // On failure the unique_ptr destroys the partly loaded collection.
    if (!collection->LoadFields(stream)) return nullptr;
    return collection.release();
}
