#pragma once

#include <string>

#include "streams/sorted_collection.h"

// A sorted collection of texts (stream type 51). Items are std::string
// objects the collection owns; a nullptr item counts as the empty text.
// Texts compare byte by byte as unsigned values, case-sensitive, and a text
// that is the beginning of another sorts first. On a stream each item is a
// length byte and at most 255 characters.
class TStringCollection : public TSortedCollection {
public:
    // An empty collection with room for aLimit texts that grows by aDelta.
    TStringCollection(int aLimit, int aDelta);
    ~TStringCollection() override;

    // The text at index; the empty text for a nullptr item or a bad index.
    const std::string& Str(int index);

    int Compare(void* key1, void* key2) override;
    void FreeItem(void* item) override;
    void* GetItem(TStream& stream) override;
    void PutItem(TStream& stream, void* item) const override;

    const TStreamRec& StreamRec() const override { return Registration; }
    // Reads a TStringCollection written by Store; nullptr when it is damaged.
    static TStreamable* Load(TStream& stream);

    static const TStreamRec Registration;
};

// Compares two texts as TStringCollection orders them.
int CompareStrings(const std::string& a, const std::string& b);
