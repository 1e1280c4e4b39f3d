#pragma once

#include <cstdint>

#include "streams/sorted_collection.h"

// How the records of a file are keyed.
enum : uint8_t {
    ktText = 0,    // a record begins with a text: a length byte, the characters
    ktNumber = 1,  // a record begins with a 32-bit signed little-endian number
};

// Every record of one record file, in key order (stream type 10050). All
// records have ItemSize bytes; the collection owns them as raw blocks and
// knows nothing of a record but its key at the start. A collection comes
// only from a record file (Load) or from the tool that builds those files.
class TRecordCollection : public TSortedCollection {
public:
    // An empty collection of records of itemSize bytes (the record tool's).
    TRecordCollection(uint16_t itemSize, uint8_t keyType, bool duplicates);
    ~TRecordCollection() override;

    uint16_t ItemSize = 0;
    uint8_t KeyType = ktText;
    // 0, or the code of the last error an operation reported
    // (coIndexError, coOverflow). Errors never stop the program.
    int16_t Status = 0;

    void Error(int code, int info) override;
    void FreeItem(void* item) override;
    void* GetItem(TStream& stream) override;
    void PutItem(TStream& stream, void* item) const override;
    // Text keys compare with a-z folded to capitals (nothing else folds),
    // byte by byte, a prefix first; number keys as signed numbers.
    int Compare(void* key1, void* key2) override;

    // A fresh block of ItemSize zero bytes, or nullptr when memory is short.
    uint8_t* NewRecord() const;

    // Writes ItemSize, the sorted collection, then KeyType.
    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    // Reads what Store writes. A collection that cannot be right (a record
    // too small for its key, an unknown key type, a count outside its
    // table, records that are not all there) is refused: nullptr, with
    // the stream's error set.
    static TStreamable* Load(TStream& stream);

    static const TStreamRec Registration;

private:
    TRecordCollection() : TSortedCollection(0, 0) {}
};

// The smallest record that holds a key of the given type.
uint16_t RecordKeySize(uint8_t keyType);

// The number key at the start of a record.
int32_t RecordNumberKey(const void* record);
