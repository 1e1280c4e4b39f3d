// Views on a stream: the part every view stores, groups with their subviews,
// and the references between views of one group.
#include <memory>
#include <vector>

#include "views/group.h"

namespace {

constexpr uint16_t kViewType = 1;
constexpr uint16_t kGroupType = 6;

// States that describe the moment, not the view: never stored, never taken
// from a file.
constexpr uint16_t kTransientStates = sfActive | sfSelected | sfFocused | sfExposed | sfModal | sfDragging;

// A stored view takes at least its type word and the 22 bytes of the view
// part; a group's count is checked against that before anything is read.
constexpr int32_t kMinStoredView = 2 + 22;

// No screen is this wide or high: a larger stored view is a damaged one,
// and the work of drawing a view stays bounded.
constexpr int kMaxStoredExtent = 1024;

// Groups inside groups deeper than this are refused: a real form has a few
// levels, and each level is a nested call while loading.
constexpr int kMaxGroupDepth = 64;

struct TPeerFixup {
    uint16_t Index;
    std::function<bool(TView*)> Assign;
};

// The group whose subviews are being read, with the references its
// subviews made to each other; the loads of nested groups stack up.
struct TGroupLoad {
    TGroupLoad* Outer = nullptr;
    int Depth = 0;
    std::vector<TPeerFixup> Fixups;
};

TGroupLoad* loading = nullptr;

// The group whose subviews are being written.
const TGroup* storing = nullptr;

// Makes a group the one being loaded for as long as it lives.
class TGroupLoadScope {
public:
    TGroupLoadScope() : load_{loading, loading ? loading->Depth + 1 : 1, {}} { loading = &load_; }
    ~TGroupLoadScope() { loading = load_.Outer; }
    TGroupLoadScope(const TGroupLoadScope&) = delete;
    TGroupLoadScope& operator=(const TGroupLoadScope&) = delete;

    TGroupLoad& Load() { return load_; }

private:
    TGroupLoad load_;
};

class TGroupStoreScope {
public:
    explicit TGroupStoreScope(const TGroup* group) : saved_(storing) { storing = group; }
    ~TGroupStoreScope() { storing = saved_; }
    TGroupStoreScope(const TGroupStoreScope&) = delete;
    TGroupStoreScope& operator=(const TGroupStoreScope&) = delete;

private:
    const TGroup* saved_;
};

void Damaged(TStream& stream, uint16_t type) { stream.Error(stGetError, static_cast<int16_t>(type)); }

TPoint ReadPoint(TStream& stream) {
    int x = stream.ReadInteger();
    int y = stream.ReadInteger();
    return {x, y};
}

void WritePoint(TStream& stream, TPoint p) {
    stream.WriteInteger(static_cast<int16_t>(p.X));
    stream.WriteInteger(static_cast<int16_t>(p.Y));
}

}  // namespace

const TStreamRec TView::Registration = {kViewType, "TView", &LoadView<TView>, &typeid(TView)};
const TStreamRec TGroup::Registration = {kGroupType, "TGroup", &LoadView<TGroup>, &typeid(TGroup)};

TView::TView(TStream& stream) {
    Origin = ReadPoint(stream);
    Size = ReadPoint(stream);
    Cursor = ReadPoint(stream);
    GrowMode = stream.ReadByte();
    DragMode = stream.ReadByte();
    HelpCtx = stream.ReadWord();
    State = static_cast<uint16_t>(stream.ReadWord() & ~kTransientStates);
    Options = stream.ReadWord();
    EventMask = stream.ReadWord();
    if (Size.X < 0 || Size.Y < 0 || Size.X > kMaxStoredExtent || Size.Y > kMaxStoredExtent) Damaged(stream, kViewType);
}

void TView::Store(TStream& stream) const {
    WritePoint(stream, Origin);
    WritePoint(stream, Size);
    WritePoint(stream, Cursor);
    stream.WriteByte(GrowMode);
    stream.WriteByte(DragMode);
    stream.WriteWord(HelpCtx);
    stream.WriteWord(static_cast<uint16_t>(State & ~kTransientStates));
    stream.WriteWord(Options);
    stream.WriteWord(EventMask);
}

void TView::PutPeerViewPtr(TStream& stream, const TView* p) {
    int index = storing && p ? storing->IndexOf(p) + 1 : 0;
    stream.WriteWord(static_cast<uint16_t>(index));
}

void AddPeerFixup(TStream& stream, uint16_t index, std::function<bool(TView*)> assign) {
    // A reference needs a group to refer into; a lone view never has one.
    if (!loading) {
        Damaged(stream, kGroupType);
        return;
    }
    loading->Fixups.push_back({index, std::move(assign)});
}

void AwakenLoaded(TView* loaded, TStream& stream) {
    if (!loading && stream.Status == stOk) loaded->Awaken();
}

TGroup::TGroup(TStream& stream) : TView(stream) {
    TGroupLoadScope scope;
    if (scope.Load().Depth > kMaxGroupDepth) {
        Damaged(stream, kGroupType);
        return;
    }
    uint16_t count = stream.ReadWord();
    if (stream.Status != stOk) return;
    if (count > stream.Remaining() / kMinStoredView) {
        Damaged(stream, kGroupType);
        return;
    }
    for (uint16_t i = 0; i < count; ++i) {
        std::unique_ptr<TStreamable> obj = stream.Get();
        if (stream.Status != stOk) return;
        // Put never writes a hole among the subviews, and only views belong
        // in a group.
        auto* view = dynamic_cast<TView*>(obj.get());
        if (!view) {
            Damaged(stream, kGroupType);
            return;
        }
        InsertView(dynamic_cast<TView*>(obj.release()), nullptr);
    }
    for (TPeerFixup& fixup : scope.Load().Fixups) {
        TView* peer = SubViewAt(stream, fixup.Index);
        if (!peer || !fixup.Assign(peer)) {
            Damaged(stream, kGroupType);
            return;
        }
    }
    TView* current = nullptr;
    GetSubViewPtr(stream, current);
    if (current) SetCurrent(current, TSelectMode::Normal);
}

TView* TGroup::SubViewAt(TStream& stream, uint16_t index) const {
    TView* p = At(static_cast<int>(index) - 1);
    if (!p) Damaged(stream, kGroupType);
    return p;
}

void TGroup::Store(TStream& stream) const {
    TView::Store(stream);
    if (subViews_.size() > 0xFFFF) {
        stream.Error(stPutError, static_cast<int16_t>(kGroupType));
        return;
    }
    TGroupStoreScope scope(this);
    stream.WriteWord(static_cast<uint16_t>(subViews_.size()));
    for (const TView* p : subViews_) stream.Put(p);
    PutSubViewPtr(stream, Current);
}

void TGroup::PutSubViewPtr(TStream& stream, const TView* p) const {
    stream.WriteWord(static_cast<uint16_t>(p ? IndexOf(p) + 1 : 0));
}
