#pragma once

#include <cstdint>
#include <string>

#include "streams/sorted_collection.h"

// One entry of a resource file's index: where a resource's Put record lies
// (from the start of the file) and how long it is.
struct TResourceItem {
    int32_t Pos = 0;
    int32_t Size = 0;
    std::string Key;
};

// The index of a resource file: its entries sorted by key as a string
// collection sorts texts, each key once. On a stream it is a sorted
// collection whose items are Pos, Size (Longints) and Key (a string).
class TResourceCollection : public TSortedCollection {
public:
    TResourceCollection(int aLimit, int aDelta);
    ~TResourceCollection() override;

    // The entry at index; nullptr after reporting a bad index.
    TResourceItem* Item(int index) { return static_cast<TResourceItem*>(At(index)); }

    int Compare(void* key1, void* key2) override;
    void* KeyOf(void* item) override;
    void FreeItem(void* item) override;
    void* GetItem(TStream& stream) override;
    void PutItem(TStream& stream, void* item) const override;

    // Reads an index written by Store (no type word in front) into this
    // empty collection; false, with the stream's error status set, when it
    // is damaged: entries out of key order, or a resource outside
    // [dataStart, dataEnd).
    bool LoadIndex(TStream& stream, int32_t dataStart, int32_t dataEnd);

    // An index is not stored on its own; it has no stream type.
    const TStreamRec& StreamRec() const override;
};
