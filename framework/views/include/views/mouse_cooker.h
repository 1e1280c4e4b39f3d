#pragma once

#include <cstdint>
#include <optional>

#include "core/events.h"

// Turns raw mouse reports (the buttons held and the position) into mouse
// events: presses with the double-click flag, releases, moves and the
// auto-repeat events sent while a button is held.
class TMouseCooker {
public:
    // Handles one report; false when it changes nothing worth an event.
    bool Report(uint8_t buttons, TPoint where, int64_t nowMs, TEvent& out);
    // The event of a turn of the wheel (-1 up, 1 down) at where.
    TEvent Wheel(int8_t step, TPoint where) const;
    // Produces an auto-repeat event when one is due.
    bool Repeat(int64_t nowMs, TEvent& out);
    // When the next auto-repeat event is due, while a button is held.
    std::optional<int64_t> NextRepeat() const;

    uint8_t Buttons() const { return buttons_; }

    // One timer tick of the PC clock, 1/18.2 s.
    static constexpr double kTickMs = 1000.0 / 18.2;

private:
    uint8_t buttons_ = 0;
    TPoint where_;
    uint8_t lastDownButtons_ = 0;
    TPoint lastDownWhere_;
    int64_t lastDownTime_ = -1'000'000;
    bool lastDownDouble_ = false;
    int64_t nextRepeat_ = 0;
};
