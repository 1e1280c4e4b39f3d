/*
 * Manages a growable table of untyped pointers and carries it to and from a stream. Insertions go
 * through AtInsert, which asks SetLimit for room; single removals go through AtDelete, and the
 * freeing variants then hand the item to FreeItem. Loading runs from Load to LoadFields, which
 * takes items from GetItem. Derived classes change what an item is by overriding the virtual item
 * methods, while the table handling stays the same.
 */
#include "streams/collection.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>

#include "streams/stream.h"

const TStreamRec TCollection::Registration = {50, "TCollection", &TCollection::Load, &typeid(TCollection)};

TCollection::TCollection(int aLimit, int aDelta) : Delta(aDelta) { SetLimit(aLimit); }

TCollection::~TCollection() {
    FreeAll();
    delete[] Items;
}

void* TCollection::At(int index) {
    if (index < 0 || index >= Count) {
        Error(coIndexError, index);
        return nullptr;
    }
    return Items[index];
}

void TCollection::AtInsert(int index, void* item) {
    if (index < 0 || index > Count) {
        Error(coIndexError, index);
        return;
    }
    // The sum is taken in 64 bits so that a large Delta cannot overflow int. Limit 16376 with
    // Delta 8 asks for 16384 and is held at 16380; with Delta 0 the table stays full.
    if (Count == Limit) SetLimit(static_cast<int>(std::clamp<int64_t>(int64_t{Limit} + Delta, 0, MaxCollectionSize)));
    // SetLimit may have failed or be held at MaxCollectionSize: the table
    // must have a free slot before anything moves.
    if (Count >= Limit) {
        Error(coOverflow, index);
        return;
    }
    std::copy_backward(Items + index, Items + Count, Items + Count + 1);
    Items[index] = item;
    ++Count;
}

void TCollection::AtDelete(int index) {
    if (index < 0 || index >= Count) {
        Error(coIndexError, index);
        return;
    }
    std::copy(Items + index + 1, Items + Count, Items + index);
    --Count;
}

void TCollection::AtFree(int index) {
    void* item = At(index);
    // The index is tested, not the item, because a null pointer may be a stored item. At has
    // already reported a bad index.
    if (index < 0 || index >= Count) return;
    // The item leaves the table first, so the table holds no freed pointer while FreeItem runs.
    AtDelete(index);
    FreeItem(item);
}

void TCollection::AtPut(int index, void* item) {
    if (index < 0 || index >= Count) {
        Error(coIndexError, index);
        return;
    }
    Items[index] = item;
}

void TCollection::Delete(void* item) { AtDelete(IndexOf(item)); }

void TCollection::DeleteAll() { Count = 0; }

void TCollection::Free(void* item) {
    int index = IndexOf(item);
    if (index < 0) {
        Error(coIndexError, index);
        return;
    }
    AtDelete(index);
    FreeItem(item);
}

void TCollection::FreeAll() {
    for (int i = 0; i < Count; ++i) FreeItem(Items[i]);
    Count = 0;
}

// Count and Items are read anew at each step: items that action appends are visited too, but
// removing the current item makes the loop skip the one after it.
void TCollection::ForEach(const std::function<void(void*)>& action) {
    for (int i = 0; i < Count; ++i) action(Items[i]);
}

void* TCollection::FirstThat(const std::function<bool(void*)>& test) {
    for (int i = 0; i < Count; ++i)
        if (test(Items[i])) return Items[i];
    return nullptr;
}

void* TCollection::LastThat(const std::function<bool(void*)>& test) {
    for (int i = Count - 1; i >= 0; --i)
        if (test(Items[i])) return Items[i];
    return nullptr;
}

void TCollection::Error(int, int) {}

// A cast from void* adjusts no address, so an item must have been inserted as a TStreamable
// pointer, even when its class has several bases.
void TCollection::FreeItem(void* item) { delete static_cast<TStreamable*>(item); }

void* TCollection::GetItem(TStream& stream) { return stream.Get().release(); }

int TCollection::IndexOf(void* item) {
    for (int i = 0; i < Count; ++i)
        if (Items[i] == item) return i;
    return -1;
}

void TCollection::Insert(void* item) { AtInsert(Count, item); }

void TCollection::PutItem(TStream& stream, void* item) const { stream.Put(static_cast<TStreamable*>(item)); }

void TCollection::SetLimit(int aLimit) {
    // The upper bound is at least Count, which keeps the bounds of clamp in order. With Count 5, a
    // request for 3 gives 5.
    aLimit = std::clamp(aLimit, Count, std::max(Count, MaxCollectionSize));
    if (aLimit == Limit) return;
    void** table = nullptr;
    if (aLimit > 0) {
        table = new (std::nothrow) void*[static_cast<size_t>(aLimit)];
        if (!table) return;
        std::copy(Items, Items + Count, table);
    }
    delete[] Items;
    Items = table;
    Limit = aLimit;
}

void TCollection::Store(TStream& stream) const {
    stream.WriteInteger(static_cast<int16_t>(Count));
    stream.WriteInteger(static_cast<int16_t>(Limit));
    stream.WriteInteger(static_cast<int16_t>(Delta));
    for (int i = 0; i < Count; ++i) PutItem(stream, Items[i]);
}

// StreamRec is virtual, so a derived class passes its own type number.
void TCollection::Damaged(TStream& stream) const { stream.Error(stGetError, static_cast<int16_t>(StreamRec().Type)); }

bool TCollection::LoadFields(TStream& stream) {
    int count = stream.ReadInteger();
    int limit = stream.ReadInteger();
    Delta = stream.ReadInteger();
    if (stream.Status != stOk) return false;
    // Every item takes at least one byte, so a count the stream cannot hold
    // is a lie; a stored limit below the count still needs room for all.
    if (count < 0 || count > MaxCollectionSize || count > stream.Remaining()) {
        Damaged(stream);
        return false;
    }
    SetLimit(std::max(count, limit));
    // SetLimit says nothing when allocation fails, so the room is checked before items are stored.
    if (Limit < count) {
        Damaged(stream);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        void* item = GetItem(stream);
        if (stream.Status != stOk) {
            // This item is not in the table yet, so it must be freed here; those read earlier are
            // counted and go with the collection.
            if (item) FreeItem(item);
            return false;
        }
        Items[Count++] = item;
    }
    return true;
}

TStreamable* TCollection::Load(TStream& stream) {
    auto collection = std::make_unique<TCollection>(0, 0);
    if (!collection->LoadFields(stream)) return nullptr;
    return collection.release();
}
