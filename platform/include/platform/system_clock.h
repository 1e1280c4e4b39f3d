#pragma once

#include "core/clock.h"

// The system's clocks: CLOCK_MONOTONIC for timing, the local time of day
// in hundredths of a second as DOS reports it.
class TSystemClock : public TClock {
public:
    // Milliseconds of the monotonic clock.
    int64_t MonotonicMs() override;
    // The local time of day, rounded down to 10 ms.
    int32_t MillisecondsOfDay() override;
};
