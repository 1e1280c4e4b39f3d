#pragma once

#include <functional>
#include <vector>

#include "views/view.h"

// A view made of subviews. It owns them, keeps them in z-order (front
// first) and passes events to them: positional events to the front-most view
// under the mouse, focused events to the current view (with pre- and
// post-processing views around it), broadcasts to all.
class TGroup : public TView {
public:
    explicit TGroup(const TRect& bounds);
    // Reads the group and its subviews and resolves their references to
    // each other.
    explicit TGroup(TStream& stream);
    ~TGroup() override;

    TView* Current = nullptr;
    TPhase Phase = TPhase::Focused;
    uint16_t EndState = 0;

    // Inserts p in front of all subviews; the group takes ownership.
    void Insert(TView* p);
    // Inserts p directly in front of target (at the back when target is null).
    void InsertBefore(TView* p, TView* target);
    // Removes p without destroying it; ownership goes back to the caller.
    void Delete(TView* p);

    // Runs p modally: inserts it if it has no owner, makes it current and
    // runs its Execute; returns its result.
    uint16_t ExecView(TView* p);
    uint16_t Execute() override;
    void EndModal(uint16_t command) override;
    void SetCurrent(TView* p, TSelectMode mode);
    // Selects the next (forwards: towards the back) or previous selectable
    // subview after the current one.
    void SelectNext(bool forwards);
    void ResetCurrent();

    // Counted redraw suppression; the screen is painted once unlocked.
    void Lock();
    void Unlock();
    // Paints the whole group afresh.
    void Redraw();

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    void ChangeBounds(const TRect& bounds) override;
    // Where the group's windows may lie, in its own coordinates: all of it
    // (the program leaves out its menu bar and status line).
    virtual TRect WindowArea() const { return GetExtent(); }
    void SetState(uint16_t aState, bool enable) override;
    bool Valid(uint16_t command) override;
    uint16_t GetHelpCtx() override;
    size_t DataSize() override;
    void GetData(void* rec) override;
    void SetData(const void* rec) override;
    void Awaken() override;

    // Subviews front to back.
    const std::vector<TView*>& SubViews() const { return subViews_; }
    TView* First() const { return subViews_.empty() ? nullptr : subViews_.front(); }
    TView* Last() const { return subViews_.empty() ? nullptr : subViews_.back(); }
    int IndexOf(const TView* p) const;
    TView* At(int index) const;
    // The first subview, front to back, for which pred holds.
    TView* FirstThat(const std::function<bool(TView*)>& pred) const;
    // Calls fn for each subview, front to back; views removed meanwhile are
    // skipped.
    void ForEach(const std::function<void(TView*)>& fn);
    // The front-most subview that is visible and has all the given state and
    // option bits.
    TView* FirstMatch(uint16_t aState, uint16_t aOptions) const;

    // The subview that follows p circularly (forwards: towards the back).
    TView* Neighbour(TView* p, bool forwards) const;

    // Writes the view part, the subviews front to back and the current one.
    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;

protected:
    // Reads the index of one of this group's subviews (0 for none) into p;
    // an index beyond the subviews or a view of another class marks the
    // stream damaged.
    template <class T>
    void GetSubViewPtr(TStream& stream, T*& p);
    // Writes the 1-based index of subview p, or 0.
    void PutSubViewPtr(TStream& stream, const TView* p) const;

private:
    void InsertView(TView* p, TView* target);
    void RemoveView(TView* p);
    void HandleSubView(TView* p, TEvent& event);
    TView* FindNext(bool forwards) const;
    void FocusView(TView* p, bool enable);
    void SelectView(TView* p, bool enable);

    std::vector<TView*> subViews_;
    int lockCount_ = 0;

    TView* SubViewAt(TStream& stream, uint16_t index) const;

    friend class TView;
};

template <class T>
void TGroup::GetSubViewPtr(TStream& stream, T*& p) {
    p = nullptr;
    uint16_t index = stream.ReadWord();
    if (index == 0 || stream.Status != stOk) return;
    p = dynamic_cast<T*>(SubViewAt(stream, index));
    if (!p) stream.Error(stGetError, static_cast<int16_t>(StreamRec().Type));
}
