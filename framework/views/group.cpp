/*
 * Holds a list of subviews and passes painting, events, state and data records on to them. The
 * list runs from front to back: index 0 is the view on top, so mouse searches start there, while
 * painting and data records walk it in reverse. Current is the subview that gets the focused
 * events. Insert makes the group the owner of a view, which the destructor then deletes; Delete
 * gives the view back without destroying it.
 */
#include "views/group.h"

#include <algorithm>

#include "views/view_host.h"

TGroup::TGroup(const TRect& bounds) : TView(bounds) {
    Options |= ofSelectable | ofBuffered;
    EventMask = 0xFFFF;
}

TGroup::~TGroup() {
    // Subviews are destroyed front to back, each after it left the group.
    while (!subViews_.empty()) {
        TView* p = subViews_.front();
        subViews_.erase(subViews_.begin());
        p->Owner = nullptr;
        if (Current == p) Current = nullptr;
        delete p;
    }
}

int TGroup::IndexOf(const TView* p) const {
    auto it = std::find(subViews_.begin(), subViews_.end(), p);
    return it == subViews_.end() ? -1 : static_cast<int>(it - subViews_.begin());
}

TView* TGroup::At(int index) const {
    if (index < 0 || index >= static_cast<int>(subViews_.size())) return nullptr;
    return subViews_[static_cast<size_t>(index)];
}

// A null target, or one that is not in the list, puts the view at the back.
void TGroup::InsertView(TView* p, TView* target) {
    p->Owner = this;
    int i = target ? IndexOf(target) : -1;
    if (i < 0)
        subViews_.push_back(p);
    else
        subViews_.insert(subViews_.begin() + i, p);
}

void TGroup::RemoveView(TView* p) {
    int i = IndexOf(p);
    if (i >= 0) subViews_.erase(subViews_.begin() + i);
}

void TGroup::Insert(TView* p) { InsertBefore(p, First()); }

void TGroup::InsertBefore(TView* p, TView* target) {
    // A view that already has an owner is left where it is; it must be taken out there first.
    if (!p || p->Owner || (target && target->Owner != this)) return;
    // In a group 80 wide, a view 61 wide starts at (80 - 61) / 2 = 9.
    if (p->Options & ofCenterX) p->Origin.X = (Size.X - p->Size.X) / 2;
    if (p->Options & ofCenterY) p->Origin.Y = (Size.Y - p->Size.Y) / 2;
    uint16_t saveState = p->State;
    // Hidden while it is linked in, so that Show runs with the owner already set.
    p->Hide();
    InsertView(p, target);
    if (saveState & sfVisible) p->Show();
    if (State & sfActive) p->SetState(sfActive, true);
    TViewHost::Current().RequestPaint();
}

void TGroup::Delete(TView* p) {
    if (!p || p->Owner != this) return;
    uint16_t saveState = p->State;
    p->Hide();
    RemoveView(p);
    if (Current == p) Current = nullptr;
    p->Owner = nullptr;
    // Hide cleared the flag; setting it again lets a later Insert show the view.
    if (saveState & sfVisible) p->State |= sfVisible;
    TViewHost::Current().RequestPaint();
}

TView* TGroup::FirstThat(const std::function<bool(TView*)>& pred) const {
    for (TView* p : subViews_)
        if (pred(p)) return p;
    return nullptr;
}

void TGroup::ForEach(const std::function<void(TView*)>& fn) {
    // fn may add or remove views, so the walk uses a copy and skips views that have left the
    // group. Views in the copy must stay alive until the end, as their Owner is read.
    std::vector<TView*> snapshot = subViews_;
    for (TView* p : snapshot)
        if (p->Owner == this) fn(p);
}

TView* TGroup::FirstMatch(uint16_t aState, uint16_t aOptions) const {
    return FirstThat([&](TView* p) { return (p->State & aState) == aState && (p->Options & aOptions) == aOptions; });
}

void TGroup::ResetCurrent() { SetCurrent(FirstMatch(sfVisible, ofSelectable), TSelectMode::Normal); }

void TGroup::FocusView(TView* p, bool enable) {
    // Only a focused group hands the focus to a subview; SetState passes it on when the group gets
    // it later.
    if ((State & sfFocused) && p) p->SetState(sfFocused, enable);
}

void TGroup::SelectView(TView* p, bool enable) {
    if (p) p->SetState(sfSelected, enable);
}

// Enter leaves the old view selected and Leave does not select the new one again: ExecView uses
// the pair to put a modal view in front of the current one and come back.
void TGroup::SetCurrent(TView* p, TSelectMode mode) {
    if (Current == p) return;
    Lock();
    FocusView(Current, false);
    if (mode != TSelectMode::Enter) SelectView(Current, false);
    if (mode != TSelectMode::Leave) SelectView(p, true);
    FocusView(p, true);
    Current = p;
    Unlock();
}

TView* TGroup::Neighbour(TView* p, bool forwards) const {
    if (subViews_.empty()) return nullptr;
    int n = static_cast<int>(subViews_.size());
    int i = IndexOf(p);
    if (i < 0) return nullptr;
    // The ring wraps: of 3 views, backwards from index 0 gives (0 + 3 - 1) % 3 = 2.
    i = forwards ? (i + 1) % n : (i + n - 1) % n;
    return subViews_[static_cast<size_t>(i)];
}

TView* TGroup::FindNext(bool forwards) const {
    if (!Current) return nullptr;
    TView* p = Current;
    do {
        p = Neighbour(p, forwards);
    } while (p != Current && !((p->State & (sfVisible | sfDisabled)) == sfVisible && (p->Options & ofSelectable)));
    // Back at Current means that no other view is visible, enabled and selectable.
    return p != Current ? p : nullptr;
}

void TGroup::SelectNext(bool forwards) {
    if (!Current) return;
    if (TView* p = FindNext(forwards)) p->Select();
}

void TGroup::Lock() { ++lockCount_; }

void TGroup::Unlock() {
    // Locks nest, and only the last Unlock draws; an extra Unlock does nothing.
    if (lockCount_ > 0 && --lockCount_ == 0) DrawView();
}

void TGroup::Redraw() { TViewHost::Current().RequestPaint(); }

void TGroup::Draw() {
    TPaintContext ctx;
    if (!Paint_) return;
    ctx = *Paint_;
    for (auto it = subViews_.rbegin(); it != subViews_.rend(); ++it) {
        TView* p = *it;
        if (p->State & sfVisible) p->PaintWithin(ctx);
    }
}

void TGroup::HandleSubView(TView* p, TEvent& event) {
    if (!p) return;
    // Disabled views still get broadcasts.
    if ((p->State & sfDisabled) && (event.What & (evMouse | evKeyboard | evCommand))) return;
    // Pasted text goes to the focused view alone: no menu, status key or
    // shortcut in the pre- and post-process phases ever runs from it.
    if (event.What == evKeyDown && event.KeyDown.Pasted && Phase != TPhase::Focused) return;
    switch (Phase) {
        case TPhase::PreProcess:
            if (!(p->Options & ofPreProcess)) return;
            break;
        case TPhase::PostProcess:
            if (!(p->Options & ofPostProcess)) return;
            break;
        case TPhase::Focused: break;
    }
    if (event.What & p->EventMask) p->HandleEvent(event);
}

void TGroup::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    // Key and command events go through three phases. A handler that clears the event ends its
    // journey, since a cleared event matches no event mask.
    if (event.What & (evKeyboard | evCommand)) {
        Phase = TPhase::PreProcess;
        ForEach([&](TView* p) { HandleSubView(p, event); });
        Phase = TPhase::Focused;
        HandleSubView(Current, event);
        Phase = TPhase::PostProcess;
        ForEach([&](TView* p) { HandleSubView(p, event); });
        Phase = TPhase::Focused;
    } else {
        Phase = TPhase::Focused;
        if (event.What & evMouse) {
            HandleSubView(FirstThat([&](TView* p) { return p->ContainsMouse(event); }), event);
        } else {
            ForEach([&](TView* p) { HandleSubView(p, event); });
        }
    }
}

void TGroup::ChangeBounds(const TRect& bounds) {
    // Taken from the old size, so it must come before SetBounds. A pure move gives 0, 0 and leaves
    // the subviews alone.
    TPoint d{(bounds.B.X - bounds.A.X) - Size.X, (bounds.B.Y - bounds.A.Y) - Size.Y};
    SetBounds(bounds);
    if (d.X != 0 || d.Y != 0) {
        Lock();
        ForEach([&](TView* p) {
            TRect r;
            p->CalcBounds(r, d);
            p->ChangeBounds(r);
        });
        Unlock();
    }
    DrawView();
}

void TGroup::SetState(uint16_t aState, bool enable) {
    TView::SetState(aState, enable);
    if (aState & (sfActive | sfDragging)) {
        Lock();
        ForEach([&](TView* p) { p->SetState(aState, enable); });
        Unlock();
    }
    // Focus goes to Current alone, unlike the active and dragging states.
    if (aState & sfFocused) {
        if (Current) Current->SetState(sfFocused, enable);
    }
    if (aState & sfExposed) {
        ForEach([&](TView* p) {
            if (p->State & sfVisible) p->SetState(sfExposed, enable);
        });
    }
}

uint16_t TGroup::ExecView(TView* p) {
    if (!p) return cmCancel;
    uint16_t saveOptions = p->Options;
    TGroup* saveOwner = p->Owner;
    TView* saveTopView = TheTopView;
    TView* saveCurrent = Current;
    TCommandSet saveCommands = GetCommands();
    TheTopView = p;
    // Without ofSelectable neither ResetCurrent nor FindNext can pick the modal view.
    p->Options &= static_cast<uint16_t>(~ofSelectable);
    p->SetState(sfModal, true);
    SetCurrent(p, TSelectMode::Enter);
    // A view without an owner is inserted for the run only and taken out again; the caller still
    // has to delete it.
    if (!saveOwner) Insert(p);
    uint16_t result = 0;
    {
        TViewHost::TModalScope modal;
        result = p->Execute();
    }
    if (!saveOwner) Delete(p);
    SetCurrent(saveCurrent, TSelectMode::Leave);
    p->SetState(sfModal, false);
    p->Options = saveOptions;
    TheTopView = saveTopView;
    SetCommands(saveCommands);
    return result;
}

uint16_t TGroup::Execute() {
    do {
        // Cleared on each round, so that after a refused close the group goes on handling events.
        EndState = 0;
        do {
            TEvent e;
            GetEvent(e);
            HandleEvent(e);
        } while (EndState == 0);
    } while (!Valid(EndState));
    return EndState;
}

void TGroup::EndModal(uint16_t command) {
    if (State & sfModal)
        EndState = command;
    else
        TView::EndModal(command);
}

bool TGroup::Valid(uint16_t command) {
    // Releasing the focus concerns only Current, and only if it asks to be validated; other
    // commands need the consent of each subview.
    if (command == cmReleasedFocus) {
        if (Current && (Current->Options & ofValidate)) return Current->Valid(command);
        return true;
    }
    for (TView* p : std::vector<TView*>(subViews_))
        if (!p->Valid(command)) return false;
    return true;
}

uint16_t TGroup::GetHelpCtx() {
    uint16_t h = hcNoContext;
    if (Current) h = Current->GetHelpCtx();
    if (h == hcNoContext) h = TView::GetHelpCtx();
    return h;
}

size_t TGroup::DataSize() {
    size_t n = 0;
    for (TView* p : subViews_) n += p->DataSize();
    return n;
}

// Data records follow the order in which the subviews were inserted, which
// is back to front.
void TGroup::GetData(void* rec) {
    auto* bytes = static_cast<uint8_t*>(rec);
    size_t i = 0;
    for (auto it = subViews_.rbegin(); it != subViews_.rend(); ++it) {
        (*it)->GetData(bytes + i);
        i += (*it)->DataSize();
    }
}

void TGroup::SetData(const void* rec) {
    const auto* bytes = static_cast<const uint8_t*>(rec);
    size_t i = 0;
    for (auto it = subViews_.rbegin(); it != subViews_.rend(); ++it) {
        (*it)->SetData(bytes + i);
        // Asked after SetData, so a view whose size depends on its data moves on by the new size.
        i += (*it)->DataSize();
    }
}

void TGroup::Awaken() {
    ForEach([](TView* p) { p->Awaken(); });
}
