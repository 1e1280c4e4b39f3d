#include "views/program.h"

#include <algorithm>

#include "core/keys.h"
#include "views/desktop.h"
#include "views/menu_bar.h"
#include "views/message_box.h"
#include "views/standard_palettes.h"
#include "views/status_line.h"

TProgram* Application = nullptr;
TDesktop* Desktop = nullptr;
TMenuBar* MenuBar = nullptr;
TStatusLine* StatusLine = nullptr;
int AppPalette = apColor;

namespace {

int SelectorFor(TDisplayKind kind) {
    switch (kind) {
        case TDisplayKind::Monochrome: return apMonochrome;
        case TDisplayKind::BlackWhite: return apBlackWhite;
        case TDisplayKind::Color: break;
    }
    return apColor;
}

}  // namespace

TProgram::TProgram(TScreenDevice& device) : TGroup(TRect(0, 0, device.Size().X, device.Size().Y)), device_(device) {
    Application = this;
    TakeOver();
    TheTopView = nullptr;
    SetCommands(InitialCommands());
    CommandSetChanged = false;
    AppPalette = SelectorFor(device.DisplayKind());
    State = sfVisible | sfSelected | sfFocused | sfModal | sfExposed;
    Options = 0;
    screen_.Resize(Size.X, Size.Y);
}

TProgram::~TProgram() {
    Done();
    if (Application == this) Application = nullptr;
}

void TProgram::InitViews() {
    InitDesktop();
    if (Desktop) Insert(Desktop);
    InitStatusLine();
    if (StatusLine) Insert(StatusLine);
    InitMenuBar();
    if (MenuBar) Insert(MenuBar);
}

void TProgram::InitDesktop() {
    TRect r = GetExtent();
    r.A.Y++;
    r.B.Y--;
    Desktop = new TDesktop(r);
}

void TProgram::InitStatusLine() {
    TRect r = GetExtent();
    r.A.Y = r.B.Y - 1;
    StatusLine = new TStatusLine(
        r,
        NewStatusDef(0, 0xFFFF, NewStatusKey("~Alt-X~ Exit", kbAltX, cmQuit, NewStatusKey("", kbF10, cmMenu, nullptr)),
                     nullptr));
}

void TProgram::InitMenuBar() {
    TRect r = GetExtent();
    r.B.Y = r.A.Y + 1;
    MenuBar = new TMenuBar(r, new TMenu());
}

void TProgram::Done() {
    BuryTheDead();
    // The subviews go first, while the globals still name them.
    while (TView* p = First()) {
        Delete(p);
        delete p;
    }
    Desktop = nullptr;
    MenuBar = nullptr;
    StatusLine = nullptr;
}

std::string_view TProgram::GetPalette() const {
    const TAppPalette& p = StandardAppPalette(AppPalette);
    return {reinterpret_cast<const char*>(p.data()), p.size()};
}

void TProgram::PutEvent(TEvent& event) { pending_ = event; }

int TProgram::IdleTimeout() { return kNoTimeout; }

TProgram::TFetch TProgram::FetchInput(TEvent& event, int timeoutMs) {
    TRawInput raw;
    bool forever = timeoutMs < 0;
    int64_t deadline = forever ? INT64_MAX : device_.Clock().MonotonicMs() + timeoutMs;
    for (;;) {
        int64_t now = device_.Clock().MonotonicMs();
        if (mouse_.Repeat(now, event)) return TFetch::Event;
        // Sleeps until the next thing that is due, and no longer.
        int64_t until = deadline;
        if (auto next = mouse_.NextRepeat()) until = std::min(until, *next);
        int wait = until == INT64_MAX ? -1 : static_cast<int>(std::clamp<int64_t>(until - now, 0, INT32_MAX));
        if (!device_.WaitInput(raw, wait)) {
            if (mouse_.Repeat(device_.Clock().MonotonicMs(), event)) return TFetch::Event;
            // A device that gives up on an endless wait has nothing more.
            if (forever || device_.Clock().MonotonicMs() >= deadline) return TFetch::Nothing;
            continue;
        }
        switch (raw.Type) {
            case TRawInput::Kind::Key: event = raw.Key; return TFetch::Event;
            case TRawInput::Kind::Mouse:
                if (raw.Wheel != 0) {
                    event = mouse_.Wheel(raw.Wheel, raw.Where);
                    return TFetch::Event;
                }
                if (mouse_.Report(raw.Buttons, raw.Where, device_.Clock().MonotonicMs(), event)) return TFetch::Event;
                break;
            case TRawInput::Kind::Resize: ApplyScreenSize(); break;
            case TRawInput::Kind::Wake:
                // A change without an event (a shift key, say) is a quiet
                // moment that Idle must see at once.
                return TFetch::Woken;
        }
        deadline = std::min(deadline, device_.Clock().MonotonicMs());
    }
}

void TProgram::GetEvent(TEvent& event) {
    if (pending_.What != evNothing) {
        event = pending_;
        pending_.What = evNothing;
    } else {
        if (ExecutionDepth() <= 1) BuryTheDead();
        // The first quiet moment after input runs Idle at once; after that
        // the screen is painted and the program sleeps until input comes, a
        // wake-up arrives or Idle is due again. While keys keep coming the
        // screen is painted at most once a paint interval: input within the
        // interval after a paint is handled first, and when none comes the
        // screen is painted at the interval's end.
        TFetch found = TFetch::Nothing;
        if (!idledSinceInput_) {
            found = FetchInput(event, 0);
        } else {
            int64_t sincePaint = device_.Clock().MonotonicMs() - lastPaintMs_;
            if (needsPaint_ && sincePaint < kPaintIntervalMs)
                found = FetchInput(event, static_cast<int>(kPaintIntervalMs - sincePaint));
            if (found == TFetch::Nothing) {
                Paint();
                found = FetchInput(event, IdleTimeout());
            }
        }
        if (found == TFetch::Event) {
            idledSinceInput_ = false;
        } else {
            idledSinceInput_ = true;
            Idle();
            event.What = evNothing;
        }
    }
    if (StatusLine) {
        TView* status = StatusLine;
        // Pasted text is never a status line key.
        if (((event.What & evKeyDown) && !event.KeyDown.Pasted) ||
            ((event.What & evMouseDown) && FirstThat([&](TView* p) { return p->ContainsMouse(event); }) == status))
            status->HandleEvent(event);
    }
}

void TProgram::Idle() {
    if (StatusLine) StatusLine->Update();
    if (CommandSetChanged) {
        CommandSetChanged = false;
        Message(this, evBroadcast, cmCommandSetChanged, nullptr);
    }
}

void TProgram::HandleEvent(TEvent& event) {
    if (event.What == evKeyDown) {
        char c = GetAltChar(event.KeyDown.KeyCode);
        if (c >= '1' && c <= '9') {
            if (Message(Desktop, evBroadcast, cmSelectWindowNum,
                        reinterpret_cast<void*>(static_cast<intptr_t>(c - '0'))))
                ClearEvent(event);
        }
    }
    TGroup::HandleEvent(event);
    if (event.What == evCommand && event.Message.Command == cmQuit) {
        EndModal(cmQuit);
        ClearEvent(event);
    }
}

void TProgram::Run() {
    TModalScope modal;
    Execute();
}

void TProgram::OutOfMemory() { MessageBox("Not enough memory for this operation.", mfError | mfOKButton); }

TView* TProgram::ValidView(TView* p) {
    if (!p) return nullptr;
    if (!p->Valid(cmValid)) {
        delete p;
        return nullptr;
    }
    return p;
}

void TProgram::ApplyScreenSize() {
    TPoint size = device_.Size();
    screen_.Resize(size.X, size.Y);
    ChangeBounds(TRect(0, 0, size.X, size.Y));
    // On a screen of one or two rows the desktop has no height left, and
    // growing by deltas alone would not bring it back to its place: the
    // three main views are laid out afresh from the screen.
    if (MenuBar) MenuBar->Locate(TRect(0, 0, size.X, 1));
    if (StatusLine) StatusLine->Locate(TRect(0, size.Y - 1, size.X, size.Y));
    if (Desktop) Desktop->Locate(WindowArea());
    device_.Invalidate();
    needsPaint_ = true;
}

TRect TProgram::WindowArea() const {
    TRect r = GetExtent();
    if (MenuBar) r.A.Y = 1;
    if (StatusLine) r.B.Y = std::max(r.A.Y, r.B.Y - 1);
    return r;
}

void TProgram::Paint() {
    if (!needsPaint_) return;
    if (screen_.Size() != device_.Size()) ApplyScreenSize();
    screen_.Fill(TCell{' ', 0x07});
    TPaintContext root;
    root.Screen = &screen_;
    root.Clip = TRect(0, 0, screen_.Width(), screen_.Height());
    PaintWithin(root);
    // Requests made while drawing are served by this very frame.
    needsPaint_ = false;
    device_.Present(screen_, CursorState());
    lastPaintMs_ = device_.Clock().MonotonicMs();
}

void TProgram::RedrawScreen() {
    device_.Invalidate();
    needsPaint_ = true;
    Paint();
}

void TProgram::Suspend() { device_.Suspend(); }

void TProgram::Resume() {
    device_.Resume();
    ApplyScreenSize();
    RedrawScreen();
}

TCursorState TProgram::CursorState() const {
    TCursorState c;
    const TView* v = this;
    while (auto* g = dynamic_cast<const TGroup*>(v)) {
        if (!g->Current) break;
        v = g->Current;
    }
    if (!(v->State & sfCursorVis) || !(v->State & sfFocused)) return c;
    if (!v->GetExtent().Contains(v->Cursor)) return c;
    TPoint global = v->MakeGlobal(v->Cursor);
    for (const TView* p = v; p->Owner; p = p->Owner) {
        if (!(p->State & sfVisible)) return c;
        TPoint inOwner = p->Owner->MakeLocal(global);
        if (!p->Owner->GetExtent().Contains(inOwner)) return c;
        for (const TView* q = p->PrevView(); q; q = q->PrevView())
            if ((q->State & sfVisible) && q->GetBounds().Contains(inOwner)) return c;
    }
    c.Visible = true;
    c.Insert = (v->State & sfCursorIns) != 0;
    c.Where = global;
    return c;
}
