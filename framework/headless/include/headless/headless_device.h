#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "core/screen_device.h"

// An in-memory screen for tests and scripted runs: it keeps what the program
// presents, delivers scripted input, and has a clock that moves only when
// the script says so or the program waits.
class THeadlessDevice : public TScreenDevice {
public:
    THeadlessDevice(int width, int height);

    TPoint Size() override { return size_; }
    void Present(const TScreenBuffer& screen, const TCursorState& cursor) override;
    void Invalidate() override { invalidated_ = true; }
    bool WaitInput(TRawInput& input, int timeoutMs) override;
    TClock& Clock() override { return clock_; }
    uint8_t ShiftState() override { return shiftState_; }
    TDisplayKind DisplayKind() override { return displayKind_; }
    void Suspend() override { ++suspends_; }
    void Resume() override { ++resumes_; }

    // Script ---------------------------------------------------------
    void PushKey(uint16_t keyCode, uint8_t shiftState = 0);
    // Types code page 850 text, one key per character.
    void PushText(std::string_view cp850);
    // Pastes code page 850 text: one key per character, marked as pasted.
    void PushPaste(std::string_view cp850);
    // A turn of the mouse wheel (-1 up, 1 down) at cell (x, y).
    void PushWheel(int8_t step, int x, int y);
    // A raw mouse report: the buttons now held at cell (x, y).
    void PushMouse(uint8_t buttons, int x, int y);
    // A press and release of a button at (x, y).
    void PushClick(int x, int y, uint8_t button = 1);
    // Runs fn when the program reaches this point of the script.
    void PushAction(std::function<void()> fn);
    // Lets time pass without input.
    void PushAdvance(int64_t ms);
    // Changes the screen size and reports it.
    void PushResize(int width, int height);
    // Wakes the program without an event (as a shift key change would).
    void PushWake();
    bool ScriptEmpty() const { return script_.empty(); }

    // How many waits on an empty script abort the run, so that a test whose
    // script ends inside a modal loop fails instead of hanging.
    int EmptyWaitLimit = 100000;

    // What was presented --------------------------------------------
    const TScreenBuffer& Screen() const { return screen_; }
    const TCursorState& Cursor() const { return cursor_; }
    // Row y as UTF-8 text with the PC glyphs.
    std::string Row(int y) const;
    // The attribute of cell (x, y).
    uint8_t Attr(int x, int y) const { return screen_.At(x, y).Attr; }
    int Presents() const { return presents_; }
    bool Invalidated() const { return invalidated_; }

    TManualClock& ManualClock() { return clock_; }
    void SetShiftState(uint8_t state) { shiftState_ = state; }
    void SetDisplayKind(TDisplayKind kind) { displayKind_ = kind; }
    int Suspends() const { return suspends_; }
    int Resumes() const { return resumes_; }
    // Total milliseconds the program spent waiting for input.
    int64_t WaitedMs() const { return waitedMs_; }

private:
    struct TAdvance {
        int64_t Ms;
    };
    struct TResize {
        TPoint Size;
    };
    using TItem = std::variant<TRawInput, std::function<void()>, TAdvance, TResize>;

    TPoint size_;
    TScreenBuffer screen_;
    TCursorState cursor_;
    std::deque<TItem> script_;
    TManualClock clock_;
    uint8_t shiftState_ = 0;
    TDisplayKind displayKind_ = TDisplayKind::Color;
    bool invalidated_ = false;
    int presents_ = 0;
    int emptyWaits_ = 0;
    int suspends_ = 0;
    int resumes_ = 0;
    int64_t waitedMs_ = 0;
};
