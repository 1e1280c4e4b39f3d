#pragma once

#include <cstdint>
#include <vector>

#include "streams/streamable.h"

// The index of a help file: for each help context, where its topic starts;
// stream type 10001. Contexts are kept in ascending order.
class THelpIndex : public TStreamable {
public:
    struct TEntry {
        uint16_t Context = 0;
        int32_t Position = 0;

        friend bool operator==(const TEntry&, const TEntry&) = default;
    };

    // The position of the topic for exactly this context, or -1.
    int32_t Position(uint16_t context) const;
    // Records that the topic for context starts at position; a context
    // recorded again gets the new position.
    void Add(uint16_t context, int32_t position);
    // All entries, by ascending context.
    const std::vector<TEntry>& Entries() const { return entries_; }

    // Writes Used, Size, the contexts and the positions.
    void Store(TStream& stream) const override;
    // The registration record of THelpIndex.
    const TStreamRec& StreamRec() const override { return Registration; }
    // Reads an index; a Used above Size, a Size the stream cannot hold or
    // contexts out of order set stGetError.
    static TStreamable* Load(TStream& stream);

    static const TStreamRec Registration;

private:
    std::vector<TEntry> entries_;
};
