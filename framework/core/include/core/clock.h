#pragma once

#include <cstdint>

// The clocks the program reads: a monotonic one for timing input (double
// clicks, repeats, the Esc key) and the time of day as DOS reports it.
class TClock {
public:
    virtual ~TClock() = default;

    // Milliseconds since some fixed moment; never goes back.
    virtual int64_t MonotonicMs() = 0;

    // The time of day in milliseconds, in steps of 10 ms as the DOS clock
    // gives it: 0 at midnight up to 86,399,990.
    virtual int32_t MillisecondsOfDay() = 0;
};

// Milliseconds in a day, for arithmetic across midnight.
inline constexpr int32_t kMillisecondsPerDay = 86'400'000;

// A clock that only moves when told to; for tests and scripted runs.
class TManualClock : public TClock {
public:
    int64_t MonotonicMs() override { return monotonic_; }
    int32_t MillisecondsOfDay() override { return static_cast<int32_t>(dayMs_ / 10 * 10); }

    // Moves both clocks on; the time of day wraps at midnight.
    void Advance(int64_t ms) {
        monotonic_ += ms;
        dayMs_ = (dayMs_ + ms) % kMillisecondsPerDay;
    }
    void SetTimeOfDay(int32_t ms) { dayMs_ = ms % kMillisecondsPerDay; }

private:
    int64_t monotonic_ = 0;
    int64_t dayMs_ = int64_t{12} * 3600 * 1000;
};
