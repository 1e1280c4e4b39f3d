/*
 * Keeps objects under text keys in one stream: a header, the objects' data, then the index. Put
 * writes each object at indexPos_, over the index stored there, so the index in memory is the
 * current one until Flush writes it after the data and points the header at it. The destructor
 * calls Flush for changes still pending.
 */
#include "streams/resource_file.h"

#include <cstring>
#include <utility>

namespace {
constexpr char kMagic[4] = {'F', 'B', 'P', 'R'};
constexpr char kBackLink[4] = {'F', 'B', 'B', 'L'};
// The smallest index: Count, Limit, Delta and Duplicates.
constexpr int32_t kMinIndexSize = 7;
constexpr size_t kMaxKey = 255;
}  // namespace

TResourceFile::TResourceFile(std::unique_ptr<TStream> stream) : stream_(std::move(stream)) { ReadIndex(); }

TResourceFile::~TResourceFile() { Flush(); }

void TResourceFile::ReadIndex() {
    TStream& s = *stream_;
    int32_t size = s.GetSize();
    if (s.Status != stOk || size < kDataStart) return;
    char magic[4];
    s.Seek(0);
    s.Read(magic, sizeof magic);
    if (s.Status != stOk || std::memcmp(magic, kMagic, sizeof magic) != 0) return;
    s.ReadLongint();  // the length up to the end of the index: not needed to read it
    int32_t pos = s.ReadLongint();
    if (s.Status != stOk) return;
    // The index needs at least 7 bytes, so in a stream of 100 bytes it can start at 93 at most.
    if (pos < kDataStart || pos > size - kMinIndexSize) {
        s.Error(stGetError, 0);
        return;
    }
    s.Seek(pos);
    // Passing pos as the end of the data makes each entry end before the index begins. indexPos_
    // changes only once the index is accepted.
    if (!index_.LoadIndex(s, kDataStart, pos)) return;
    indexPos_ = pos;
}

std::string TResourceFile::KeyAt(int i) {
    if (i < 0 || i >= index_.Count) return {};
    return index_.Item(i)->Key;
}

// A key that is not in the index gives nullptr and leaves Status alone.
std::unique_ptr<TStreamable> TResourceFile::Get(std::string_view key) {
    std::string k(key);
    int i = 0;
    if (stream_->Status != stOk || !index_.Search(&k, i)) return nullptr;
    const TResourceItem* entry = index_.Item(i);
    stream_->Seek(entry->Pos);
    std::unique_ptr<TStreamable> obj = stream_->Get();
    // An object that reads beyond its own record is not the one stored.
    if (obj && stream_->GetPos() > entry->Pos + entry->Size) {
        stream_->Error(stGetError, 0);
        return nullptr;
    }
    return obj;
}

// The object is written before the index is touched, so a failed write leaves the entries as they
// were. A key already there has its entry moved to the new bytes, and the old ones stay unused
// until SwitchTo packs the file.
void TResourceFile::Put(const TStreamable* obj, std::string_view key) {
    TStream& s = *stream_;
    if (s.Status != stOk) return;
    s.Seek(indexPos_);
    s.Put(obj);
    int32_t end = s.GetPos();
    if (s.Status != stOk) return;
    std::string k(key.substr(0, kMaxKey));
    int i = 0;
    TResourceItem* entry = nullptr;
    if (index_.Search(&k, i)) {
        entry = index_.Item(i);
    } else {
        auto fresh = std::make_unique<TResourceItem>();
        fresh->Key = k;
        int before = index_.Count;
        // Count shows whether the entry was taken; until then fresh still owns it and frees it on
        // the early return.
        index_.AtInsert(i, fresh.get());
        if (index_.Count == before) {  // the index is full: the bytes stay unused
            s.Error(stPutError, 0);
            return;
        }
        entry = fresh.release();
    }
    // An object written from 100 to 130 gets Pos 100 and Size 30, and the next one starts at 130.
    entry->Pos = indexPos_;
    entry->Size = end - indexPos_;
    indexPos_ = end;
    modified_ = true;
}

void TResourceFile::Delete(std::string_view key) {
    std::string k(key);
    int i = 0;
    if (!index_.Search(&k, i)) return;
    // Only the entry goes; the object's bytes stay in the stream until a packing SwitchTo.
    index_.AtFree(i);
    modified_ = true;
}

void TResourceFile::Flush() {
    TStream& s = *stream_;
    if (modified_ && s.Status == stOk) {
        s.Seek(indexPos_);
        index_.Store(s);
        int32_t length = s.GetPos();
        s.Write(kBackLink, sizeof kBackLink);
        // The back link is 8 bytes long and counts itself: an index ending at 160 gives a length
        // of 160 in the header and 168 here.
        s.WriteLongint(length + 8);
        s.Seek(0);
        s.Write(kMagic, sizeof kMagic);
        s.WriteLongint(length);
        s.WriteLongint(indexPos_);
        // After a failed write the flag stays set, so a Flush after Reset tries again.
        if (s.Status == stOk) modified_ = false;
    }
    s.Flush();
}

// Moves the contents to newStream and returns the old stream. Packing copies just the indexed
// records, one after another, and gives each its new Pos; without it everything before the index
// is copied unchanged, so the old positions still hold.
std::unique_ptr<TStream> TResourceFile::SwitchTo(std::unique_ptr<TStream> newStream, bool pack) {
    TStream& from = *stream_;
    TStream& to = *newStream;
    // Room for the header, which Flush writes.
    const char header[kDataStart] = {};
    to.Seek(0);
    if (pack || indexPos_ == kDataStart) {
        to.Write(header, sizeof header);
        for (int i = 0; i < index_.Count; ++i) {
            TResourceItem* entry = index_.Item(i);
            from.Seek(entry->Pos);
            int32_t pos = to.GetPos();
            to.CopyFrom(from, entry->Size);
            entry->Pos = pos;
        }
    } else {
        from.Seek(0);
        to.CopyFrom(from, indexPos_);
    }
    indexPos_ = to.GetPos();
    // Carrying the source's error over keeps Flush from writing an index for data that was not
    // fully copied.
    if (from.Status != stOk) to.Error(from.Status, from.ErrorInfo);
    std::swap(stream_, newStream);
    modified_ = true;
    return newStream;
}
