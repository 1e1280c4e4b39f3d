#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "streams/resource_collection.h"
#include "streams/stream.h"

// Objects kept under text keys in one stream: a 12-byte header ("FBPR", the
// length up to the end of the index, the position of the index), the
// objects' Put records, the index (a TResourceCollection) and a trailer
// ("FBBL" and the length up to its end). Positions count from the start of
// the stream.
//
// A stream that is empty or does not start with the header gives an empty
// index whose place is 12: the first Put writes there. A header or index
// that does not hold together sets the stream's error status and leaves the
// index empty; since a stream in error ignores writes, such a file is never
// written over. Every other error also goes to the stream's status.
//
// Put writes where the index was and moves the index behind the new data;
// the bytes of an object it replaces stay as dead space. Flush (also run by
// the destructor) writes the index, the trailer and then the header; it
// does not cut the stream short.
class TResourceFile {
public:
    // Takes stream and reads its header and index.
    explicit TResourceFile(std::unique_ptr<TStream> stream);
    TResourceFile(const TResourceFile&) = delete;
    TResourceFile& operator=(const TResourceFile&) = delete;
    // Flushes, then closes the stream.
    ~TResourceFile();

    TStream& Stream() { return *stream_; }
    // Whether there are changes that Flush has not written yet.
    bool Modified() const { return modified_; }

    // The number of resources.
    int Count() const { return index_.Count; }
    // The key of resource i (in key order); the empty text for a bad index.
    std::string KeyAt(int i);
    // The object stored under key; nullptr when there is none or it cannot
    // be read (then with the stream's error status).
    std::unique_ptr<TStreamable> Get(std::string_view key);
    // Stores obj under key (at most 255 characters), in place of an object
    // already stored under it.
    void Put(const TStreamable* obj, std::string_view key);
    // Forgets the object stored under key; its bytes become dead space.
    void Delete(std::string_view key);
    // Writes the index, the trailer and the header.
    void Flush();
    // Moves the resources to newStream and goes on with it; the old stream
    // is given back. With pack, only the live objects are copied, one after
    // the other from 12 on; without, the bytes up to the index are copied
    // as they are. The index and header are written on the next Flush.
    std::unique_ptr<TStream> SwitchTo(std::unique_ptr<TStream> newStream, bool pack);

    // Where the objects begin, after the header.
    static constexpr int32_t kDataStart = 12;

private:
    void ReadIndex();

    std::unique_ptr<TStream> stream_;
    TResourceCollection index_{0, 8};
    int32_t indexPos_ = kDataStart;
    bool modified_ = false;
};
