#pragma once

#include "streams/string_collection.h"

// A sorted collection of texts (stream type 69) that orders them as
// TStringCollection does and stores each as a Word length and the
// characters, so a text may be longer than 255 characters.
class TStrCollection : public TStringCollection {
public:
    // An empty collection with room for aLimit texts that grows by aDelta.
    TStrCollection(int aLimit, int aDelta);

    void* GetItem(TStream& stream) override;
    void PutItem(TStream& stream, void* item) const override;

    const TStreamRec& StreamRec() const override { return Registration; }
    // Reads a TStrCollection written by Store; nullptr when it is damaged.
    static TStreamable* Load(TStream& stream);

    static const TStreamRec Registration;
};
