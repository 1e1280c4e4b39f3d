/*
 * Holds the records of one file as raw blocks of ItemSize bytes, sorted by the key at the start of
 * each block. Compare decides the order, either by a four-byte number or by a text with a length
 * byte before it. The collection owns its blocks, which must come from NewRecord because FreeItem
 * releases them as byte arrays. Load accepts only an item size and key type that Compare can work
 * with.
 */
#include "records/record_collection.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "streams/stream.h"

const TStreamRec TRecordCollection::Registration = {10050, "TRecordCollection", &TRecordCollection::Load,
                                                    &typeid(TRecordCollection)};

namespace {

uint8_t UpCase(uint8_t c) { return c >= 'a' && c <= 'z' ? static_cast<uint8_t>(c - 'a' + 'A') : c; }

int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

uint16_t RecordKeySize(uint8_t keyType) { return keyType == ktNumber ? 4 : 1; }

int32_t RecordNumberKey(const void* record) {
    const auto* b = static_cast<const uint8_t*>(record);
    return static_cast<int32_t>(uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24);
}

TRecordCollection::TRecordCollection(uint16_t itemSize, uint8_t keyType, bool duplicates)
    : TSortedCollection(10, 10), ItemSize(itemSize), KeyType(keyType) {
    Duplicates = duplicates;
}

// The items are freed here because a base class destructor would no longer reach this class's
// FreeItem.
TRecordCollection::~TRecordCollection() { FreeAll(); }

// Only notes the error. A caller that wants to know whether an insertion worked sets Status to 0
// first and looks at it afterwards.
void TRecordCollection::Error(int code, int) { Status = static_cast<int16_t>(code); }

void TRecordCollection::FreeItem(void* item) { delete[] static_cast<uint8_t*>(item); }

uint8_t* TRecordCollection::NewRecord() const {
    auto* block = new (std::nothrow) uint8_t[ItemSize];
    if (block) std::memset(block, 0, ItemSize);
    return block;
}

void* TRecordCollection::GetItem(TStream& stream) {
    // Checked before allocating, so a stream that ends too early yields an error and no
    // half-filled record.
    if (stream.Remaining() < ItemSize) {
        stream.Error(stReadError, 0);
        return nullptr;
    }
    uint8_t* block = NewRecord();
    if (!block) {
        stream.Error(stGetError, static_cast<int16_t>(Registration.Type));
        return nullptr;
    }
    stream.Read(block, ItemSize);
    return block;
}

void TRecordCollection::PutItem(TStream& stream, void* item) const { stream.Write(item, ItemSize); }

// Text keys ignore the case of a to z, and a shorter key sorts before a longer one that begins
// with it: "abc" comes before "ABCD". With ItemSize 21, a length byte of 200 counts as 20.
int TRecordCollection::Compare(void* key1, void* key2) {
    const auto* a = static_cast<const uint8_t*>(key1);
    const auto* b = static_cast<const uint8_t*>(key2);
    if (KeyType == ktNumber) {
        int32_t x = RecordNumberKey(a);
        int32_t y = RecordNumberKey(b);
        return (x > y) - (x < y);
    }
    // A length byte larger than the record (a damaged record) reads no
    // further than the record's end.
    int limit = ItemSize > 0 ? ItemSize - 1 : 0;
    int lenA = std::min<int>(a[0], limit);
    int lenB = std::min<int>(b[0], limit);
    int n = std::min(lenA, lenB);
    for (int i = 1; i <= n; ++i) {
        int d = UpCase(a[i]) - UpCase(b[i]);
        if (d != 0) return Sign(d);
    }
    return Sign(lenA - lenB);
}

// ItemSize goes first because GetItem needs it to read the items back. Load depends on this order.
void TRecordCollection::Store(TStream& stream) const {
    stream.WriteWord(ItemSize);
    TSortedCollection::Store(stream);
    stream.WriteByte(KeyType);
}

TStreamable* TRecordCollection::Load(TStream& stream) {
    std::unique_ptr<TRecordCollection> c(new (std::nothrow) TRecordCollection());
    if (!c) {
        stream.Error(stGetError, static_cast<int16_t>(Registration.Type));
        return nullptr;
    }
    c->ItemSize = stream.ReadWord();
    if (stream.Status != stOk) return nullptr;
    if (c->ItemSize == 0) {
        c->Damaged(stream);
        return nullptr;
    }
    if (!c->LoadFields(stream)) return nullptr;
    c->KeyType = stream.ReadByte();
    if (stream.Status != stOk) return nullptr;
    // The key must fit into the record, or Compare would read past its block: a number key needs
    // an ItemSize of at least 4.
    if ((c->KeyType != ktText && c->KeyType != ktNumber) || c->ItemSize < RecordKeySize(c->KeyType)) {
        c->Damaged(stream);
        return nullptr;
    }
    c->Status = 0;
    return c.release();
}
