/*
 * Finds places by binary search, which Insert and IndexOf both start from, so their results hold
 * only while the items stay in Compare order. Changing the key of an item already inserted breaks
 * that order.
 */
#include "streams/sorted_collection.h"

#include "streams/stream.h"

TSortedCollection::TSortedCollection(int aLimit, int aDelta) : TCollection(aLimit, aDelta) {}

void* TSortedCollection::KeyOf(void* item) { return item; }

bool TSortedCollection::Search(void* key, int& index) {
    int low = 0;
    int high = Count - 1;
    bool found = false;
    while (low <= high) {
        int mid = low + (high - low) / 2;
        int c = Compare(KeyOf(Items[mid]), key);
        if (c < 0) {
            low = mid + 1;
        } else {
            // An equal key also moves high down, so the search ends at the first of several: in 2,
            // 5, 5, 7 the key 5 gives index 1.
            high = mid - 1;
            if (c == 0) found = true;
        }
    }
    index = low;
    return found;
}

int TSortedCollection::IndexOf(void* item) {
    void* key = KeyOf(item);
    int i = 0;
    if (!Search(key, i)) return -1;
    // Several items may share the key, so the run of equal ones is walked until the pointer itself
    // matches.
    for (; i < Count && Compare(KeyOf(Items[i]), key) == 0; ++i)
        if (Items[i] == item) return i;
    return -1;
}

void TSortedCollection::Insert(void* item) {
    void* key = KeyOf(item);
    int i = 0;
    if (Search(key, i)) {
        if (!Duplicates) return;
        while (i < Count && Compare(KeyOf(Items[i]), key) == 0) ++i;
    }
    AtInsert(i, item);
}

void TSortedCollection::Store(TStream& stream) const {
    TCollection::Store(stream);
    stream.WriteBoolean(Duplicates);
}

bool TSortedCollection::LoadFields(TStream& stream) {
    if (!TCollection::LoadFields(stream)) return false;
    Duplicates = stream.ReadBoolean();
    return stream.Status == stOk;
}
