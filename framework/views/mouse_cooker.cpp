/*
 * Turns raw button and position reports into mouse down, up, move, wheel and auto-repeat events.
 * Report keeps the last state and compares each new one with it; Repeat and NextRepeat use that
 * state and the deadline set by a press.
 */
#include "views/mouse_cooker.h"

namespace {

uint8_t Reversed(uint8_t buttons) {
    uint8_t lr = buttons & (mbLeftButton | mbRightButton);
    // With neither or both of the two buttons down, a swap changes nothing.
    if (!MouseReverse || lr == 0 || lr == (mbLeftButton | mbRightButton)) return buttons;
    return static_cast<uint8_t>((buttons & ~lr) | (lr == mbLeftButton ? mbRightButton : mbLeftButton));
}

int64_t Ticks(double ticks) { return static_cast<int64_t>(ticks * TMouseCooker::kTickMs); }

}  // namespace

bool TMouseCooker::Report(uint8_t buttons, TPoint where, int64_t nowMs, TEvent& out) {
    buttons = Reversed(buttons);
    out = TEvent{};
    out.Mouse.Where = where;
    out.Mouse.Buttons = buttons;
    // Any newly set button counts as a press, but a release is reported once the last one is up.
    bool pressed = (buttons & ~buttons_) != 0;
    bool released = buttons == 0 && buttons_ != 0;
    bool moved = where != where_;
    buttons_ = buttons;
    where_ = where;
    if (pressed) {
        // After a double click the next press counts as single, so three quick clicks give single,
        // double, single.
        bool isDouble = !lastDownDouble_ && buttons == lastDownButtons_ && where == lastDownWhere_ &&
                        nowMs - lastDownTime_ < Ticks(DoubleDelay);
        out.What = evMouseDown;
        out.Mouse.Double = isDouble;
        lastDownButtons_ = buttons;
        lastDownWhere_ = where;
        lastDownTime_ = nowMs;
        lastDownDouble_ = isDouble;
        nextRepeat_ = nowMs + Ticks(RepeatDelay);
        return true;
    }
    if (released) {
        out.What = evMouseUp;
        return true;
    }
    if (moved) {
        out.What = evMouseMove;
        return true;
    }
    return false;
}

TEvent TMouseCooker::Wheel(int8_t step, TPoint where) const {
    TEvent out;
    out.What = evMouseWheel;
    out.Mouse.Buttons = buttons_;
    out.Mouse.Where = where;
    out.Mouse.Wheel = step;
    return out;
}

bool TMouseCooker::Repeat(int64_t nowMs, TEvent& out) {
    if (buttons_ == 0 || nowMs < nextRepeat_) return false;
    out = TEvent{};
    out.What = evMouseAuto;
    out.Mouse.Buttons = buttons_;
    out.Mouse.Where = where_;
    // Counted from now, so late calls do not cause a burst of repeats.
    nextRepeat_ = nowMs + Ticks(1);
    return true;
}

std::optional<int64_t> TMouseCooker::NextRepeat() const {
    if (buttons_ == 0) return std::nullopt;
    return nextRepeat_;
}
