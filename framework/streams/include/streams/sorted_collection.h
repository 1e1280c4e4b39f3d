#pragma once

#include "streams/collection.h"

// A collection kept in the order of its items' keys. KeyOf gives an item's
// key and Compare orders two keys. When Duplicates is false an item whose
// key is already there is not inserted (it stays the caller's); when it is
// true the new item goes after the items with an equal key. Sorted
// collections store Duplicates after the items; loading does not re-sort.
class TSortedCollection : public TCollection {
public:
    // An empty collection with room for aLimit items that grows by aDelta.
    TSortedCollection(int aLimit, int aDelta);

    bool Duplicates = false;

    // Orders two keys: negative when key1 comes first, 0 when they are
    // equal, positive when key1 comes after key2.
    virtual int Compare(void* key1, void* key2) = 0;
    // The key of item; by default the item itself.
    virtual void* KeyOf(void* item);
    // Finds key: true when an item has it, with index at the first such
    // item; otherwise false with index where an item with key belongs.
    virtual bool Search(void* key, int& index);
    // The index of item (the same pointer), found through its key, or -1.
    int IndexOf(void* item) override;
    // Inserts item at the place of its key.
    void Insert(void* item) override;

    // Writes the collection, then Duplicates.
    void Store(TStream& stream) const override;

protected:
    // Reads what Store writes (see TCollection::LoadFields).
    bool LoadFields(TStream& stream);
};
