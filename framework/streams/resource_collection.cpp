/*
 * Keeps the index of a resource file: entries sorted by key, each giving the position and size of
 * one stored object. LoadIndex accepts an index only when its entries lie in the data area and
 * their keys strictly rise, because the binary search relies on that order.
 */
#include "streams/resource_collection.h"

#include <memory>

#include "streams/stream.h"
#include "streams/string_collection.h"

TResourceCollection::TResourceCollection(int aLimit, int aDelta) : TSortedCollection(aLimit, aDelta) {}

// The items are freed here because FreeItem no longer reaches this class's version once a base
// destructor runs.
TResourceCollection::~TResourceCollection() { FreeAll(); }

int TResourceCollection::Compare(void* key1, void* key2) {
    return CompareStrings(*static_cast<std::string*>(key1), *static_cast<std::string*>(key2));
}

void* TResourceCollection::KeyOf(void* item) { return &static_cast<TResourceItem*>(item)->Key; }

void TResourceCollection::FreeItem(void* item) { delete static_cast<TResourceItem*>(item); }

void* TResourceCollection::GetItem(TStream& stream) {
    auto item = std::make_unique<TResourceItem>();
    item->Pos = stream.ReadLongint();
    item->Size = stream.ReadLongint();
    item->Key = stream.ReadStr();
    return item.release();
}

void TResourceCollection::PutItem(TStream& stream, void* item) const {
    const auto* entry = static_cast<const TResourceItem*>(item);
    stream.WriteLongint(entry->Pos);
    stream.WriteLongint(entry->Size);
    stream.WriteStr(entry->Key);
}

bool TResourceCollection::LoadIndex(TStream& stream, int32_t dataStart, int32_t dataEnd) {
    if (!LoadFields(stream)) {
        FreeAll();
        return false;
    }
    for (int i = 0; i < Count; ++i) {
        const auto* entry = static_cast<const TResourceItem*>(Items[i]);
        // Size is subtracted, not added to Pos, so a huge value cannot overflow: with dataEnd 100,
        // an entry of size 30 may start at 70 at most.
        bool inData = entry->Pos >= dataStart && entry->Size > 0 && entry->Pos <= dataEnd - entry->Size;
        // The strict comparison also turns down two entries with the same key.
        bool inOrder = i == 0 || Compare(KeyOf(Items[i - 1]), KeyOf(Items[i])) < 0;
        if (!inData || !inOrder) {
            stream.Error(stGetError, 0);
            FreeAll();
            return false;
        }
    }
    return true;
}

// Type 0 cannot be registered, so Put refuses this collection; Store writes it directly instead.
const TStreamRec& TResourceCollection::StreamRec() const {
    static const TStreamRec kNone = {0, "TResourceCollection", nullptr, &typeid(TResourceCollection)};
    return kNone;
}
