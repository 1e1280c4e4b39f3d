/*
 * Maps help contexts to topic positions with a vector sorted by context, and stores and loads that
 * map as a stream object. Add keeps the order and replaces duplicates, which is what lets Position
 * use a binary search. Load rebuilds the vector directly rather than through Add, so it checks the
 * same order itself.
 */
#include "help/help_index.h"

#include <algorithm>
#include <memory>

#include "streams/stream.h"

namespace {

constexpr uint16_t kHelpIndexType = 10001;

}  // namespace

const TStreamRec THelpIndex::Registration = {kHelpIndexType, "THelpIndex", &THelpIndex::Load, &typeid(THelpIndex)};

int32_t THelpIndex::Position(uint16_t context) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), context,
                               [](const TEntry& e, uint16_t c) { return e.Context < c; });
    // lower_bound stops at the first context not below the wanted one, so equality must still be
    // tested: with entries 5 and 9, a search for 7 lands on 9 and returns -1.
    return it != entries_.end() && it->Context == context ? it->Position : -1;
}

void THelpIndex::Add(uint16_t context, int32_t position) {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), context,
                               [](const TEntry& e, uint16_t c) { return e.Context < c; });
    if (it != entries_.end() && it->Context == context)
        it->Position = position;
    else
        entries_.insert(it, TEntry{context, position});
}

void THelpIndex::Store(TStream& stream) const {
    // 65536 contexts would not fit the Word counts.
    if (entries_.size() > 0xFFFF) {
        stream.Error(stPutError, static_cast<int16_t>(kHelpIndexType));
        return;
    }
    uint16_t count = static_cast<uint16_t>(entries_.size());
    stream.WriteWord(count);  // Used
    stream.WriteWord(count);  // Size
    // All contexts come before all positions, so Load must read the two blocks in this order.
    for (const auto& e : entries_) stream.WriteWord(e.Context);
    for (const auto& e : entries_) stream.WriteLongint(e.Position);
}

TStreamable* THelpIndex::Load(TStream& stream) {
    auto damaged = [&stream]() -> TStreamable* {
        stream.Error(stGetError, static_cast<int16_t>(kHelpIndexType));
        return nullptr;
    };
    uint16_t used = stream.ReadWord();
    uint16_t size = stream.ReadWord();
    if (stream.Status != stOk) return nullptr;
    // An entry takes 6 bytes, 2 for the context and 4 for the position. Checking before the
    // vectors are sized keeps a damaged count from causing a large allocation.
    if (used > size || int32_t(size) * 6 > stream.Remaining()) return damaged();

    std::vector<uint16_t> contexts(size);
    // Unused slots are read too, because the positions start only after all Size contexts. Used 2
    // with Size 4 reads four of each and keeps two.
    for (auto& c : contexts) c = stream.ReadWord();
    std::vector<int32_t> positions(size);
    for (auto& p : positions) p = stream.ReadLongint();
    if (stream.Status != stOk) return nullptr;

    // Only the first Used entries are in use; the rest is room to grow.
    auto index = std::make_unique<THelpIndex>();
    index->entries_.reserve(used);
    for (size_t i = 0; i < used; ++i) {
        // Equal contexts are refused as well as descending ones.
        if (i > 0 && contexts[i] <= contexts[i - 1]) return damaged();
        if (positions[i] < 0) return damaged();
        index->entries_.push_back(TEntry{contexts[i], positions[i]});
    }
    return index.release();
}
