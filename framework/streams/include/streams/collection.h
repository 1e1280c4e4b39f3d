#pragma once

#include <functional>

#include "streams/streamable.h"

// The codes TCollection::Error receives.
enum : int {
    coIndexError = -1,  // an index outside the items
    coOverflow = -2,    // the item table is full and cannot grow
};

// The most items a collection holds: a table of 16 380 four-byte pointers
// fills just under 64 KB in the 16-bit layout, and files written there never
// hold more.
inline constexpr int MaxCollectionSize = 16380;

// An ordered list of owned items, each a pointer, in a table of Limit slots
// that grows by Delta when an insertion finds it full. The items of a plain
// TCollection (stream type 50) are streamable objects written with Put; a
// collection of other items overrides FreeItem, GetItem and PutItem.
//
// Errors (an index outside the items, a table that cannot grow) go to the
// virtual Error and the operation does nothing more: the table is never
// written outside its Limit slots.
//
// The destructor frees the remaining items with FreeAll; as a C++ destructor
// it calls this class's FreeItem, so a derived class that overrides FreeItem
// calls FreeAll in its own destructor.
class TCollection : public TStreamable {
public:
    // An empty collection with room for aLimit items that grows by aDelta.
    TCollection(int aLimit, int aDelta);
    TCollection(const TCollection&) = delete;
    TCollection& operator=(const TCollection&) = delete;
    ~TCollection() override;

    void** Items = nullptr;
    int Count = 0;
    int Limit = 0;
    int Delta = 0;

    // The item at index, or nullptr after reporting coIndexError.
    void* At(int index);
    // Puts item at index, moving the items from there on one place up.
    void AtInsert(int index, void* item);
    // Removes the item at index without freeing it.
    void AtDelete(int index);
    // Removes the item at index and frees it.
    void AtFree(int index);
    // Replaces the item at index; the old item is not freed.
    void AtPut(int index, void* item);
    // Removes item without freeing it.
    void Delete(void* item);
    // Removes every item without freeing them.
    void DeleteAll();
    // Removes item and frees it.
    void Free(void* item);
    // Removes and frees every item.
    void FreeAll();

    // Calls action for every item, first to last.
    void ForEach(const std::function<void(void*)>& action);
    // The first item for which test is true, or nullptr.
    void* FirstThat(const std::function<bool(void*)>& test);
    // The last item for which test is true, or nullptr.
    void* LastThat(const std::function<bool(void*)>& test);

    // Reports an error of an operation: code is coIndexError or coOverflow,
    // info the index concerned. This one does nothing; the failing operation
    // has already been refused.
    virtual void Error(int code, int info);
    // Releases one item; a plain collection deletes it as a TStreamable.
    virtual void FreeItem(void* item);
    // Reads one item from the stream; a plain collection reads it with Get.
    virtual void* GetItem(TStream& stream);
    // The index of item, or -1.
    virtual int IndexOf(void* item);
    // Adds item; a plain collection puts it at the end.
    virtual void Insert(void* item);
    // Writes one item to the stream; a plain collection writes it with Put.
    virtual void PutItem(TStream& stream, void* item) const;
    // Resizes the item table to aLimit slots, never below Count nor above
    // MaxCollectionSize. When the new table cannot be allocated nothing
    // changes.
    virtual void SetLimit(int aLimit);

    // Writes Count, Limit and Delta, then every item with PutItem.
    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    // Reads a TCollection written by Store; nullptr when it is damaged.
    static TStreamable* Load(TStream& stream);

    static const TStreamRec Registration;

protected:
    // Reads what Store writes into this empty collection, items through
    // GetItem. A count outside 0..MaxCollectionSize, larger than what the
    // stream still holds, or an item table that cannot be allocated sets
    // stGetError; false whenever the stream is not in order afterwards.
    bool LoadFields(TStream& stream);
    // Marks the stream as holding a damaged object of this class.
    void Damaged(TStream& stream) const;
};
