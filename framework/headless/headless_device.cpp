/*
 * Plays a screen, a keyboard, a mouse and a clock from memory. The Push methods append items to
 * one queue, and WaitInput takes them off in order, turning them into input, running them as
 * callbacks or moving the clock. In the other direction, Present stores a copy of the program's
 * screen and cursor for later inspection. Time moves only inside WaitInput or through the clock
 * itself, so a run does not depend on real time.
 */
#include "headless/headless_device.h"

#include <cstdio>
#include <cstdlib>

#include "core/codepage.h"
#include "core/keys.h"

THeadlessDevice::THeadlessDevice(int width, int height) : size_{width, height}, screen_(width, height) {}

void THeadlessDevice::Present(const TScreenBuffer& screen, const TCursorState& cursor) {
    screen_ = screen;
    cursor_ = cursor;
    invalidated_ = false;
    ++presents_;
}

bool THeadlessDevice::WaitInput(TRawInput& input, int timeoutMs) {
    while (!script_.empty()) {
        emptyWaits_ = 0;
        // The item leaves the queue before it is used, so a callback can push further items
        // without disturbing the one being run. Those items go behind everything already queued.
        TItem item = std::move(script_.front());
        script_.pop_front();
        if (auto* raw = std::get_if<TRawInput>(&item)) {
            input = *raw;
            return true;
        }
        if (auto* fn = std::get_if<std::function<void()>>(&item)) {
            (*fn)();
            // A callback is not input, so the same wait goes on with the next item.
            continue;
        }
        if (auto* adv = std::get_if<TAdvance>(&item)) {
            // The scripted time counts here, not timeoutMs: an advance of 500 under a timeout of
            // 50 moves the clock by 500.
            clock_.Advance(adv->Ms);
            waitedMs_ += adv->Ms;
            // Time passing without input ends the wait like a timeout would.
            return false;
        }
        if (auto* rs = std::get_if<TResize>(&item)) {
            // Size() changes now, but screen_ keeps its old dimensions until the next Present.
            size_ = rs->Size;
            input = TRawInput{};
            input.Type = TRawInput::Kind::Resize;
            return true;
        }
    }
    // The count restarts whenever an item is taken, so only an unbroken run of empty waits aborts.
    // With a limit of 3, the fourth one does.
    if (++emptyWaits_ > EmptyWaitLimit) {
        std::fprintf(stderr, "headless device: the script ran out while the program waits for input\n");
        std::abort();
    }
    // An endless wait on an empty script ends at once: time stands still.
    if (timeoutMs > 0) {
        clock_.Advance(timeoutMs);
        waitedMs_ += timeoutMs;
    }
    return false;
}

void THeadlessDevice::PushKey(uint16_t keyCode, uint8_t shiftState) {
    TRawInput in;
    in.Type = TRawInput::Kind::Key;
    in.Key = MakeKeyEvent(keyCode, shiftState);
    script_.emplace_back(in);
}

void THeadlessDevice::PushText(std::string_view cp850) {
    for (char c : cp850) PushKey(KeyCodeForChar(static_cast<uint8_t>(c)));
}

void THeadlessDevice::PushPaste(std::string_view cp850) {
    for (char c : cp850) {
        TRawInput in;
        in.Type = TRawInput::Kind::Key;
        in.Key = MakeKeyEvent(KeyCodeForChar(static_cast<uint8_t>(c)));
        in.Key.KeyDown.Pasted = true;
        script_.emplace_back(in);
    }
}

void THeadlessDevice::PushWheel(int8_t step, int x, int y) {
    TRawInput in;
    in.Type = TRawInput::Kind::Mouse;
    in.Where = {x, y};
    in.Wheel = step;
    script_.emplace_back(in);
}

void THeadlessDevice::PushMouse(uint8_t buttons, int x, int y) {
    TRawInput in;
    in.Type = TRawInput::Kind::Mouse;
    in.Buttons = buttons;
    in.Where = {x, y};
    script_.emplace_back(in);
}

void THeadlessDevice::PushClick(int x, int y, uint8_t button) {
    PushMouse(button, x, y);
    // Reports state the buttons held, so a release is a report with none.
    PushMouse(0, x, y);
}

void THeadlessDevice::PushAction(std::function<void()> fn) { script_.emplace_back(std::move(fn)); }

void THeadlessDevice::PushAdvance(int64_t ms) { script_.emplace_back(TAdvance{ms}); }

void THeadlessDevice::PushResize(int width, int height) { script_.emplace_back(TResize{{width, height}}); }

void THeadlessDevice::PushWake() {
    TRawInput in;
    in.Type = TRawInput::Kind::Wake;
    script_.emplace_back(in);
}

std::string THeadlessDevice::Row(int y) const { return Utf8FromCp850(screen_.RowText(y)); }
