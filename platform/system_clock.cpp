/*
 * Reads the system's clocks afresh on each call and keeps no state between calls.
 */
#include "platform/system_clock.h"

#include <ctime>

int64_t TSystemClock::MonotonicMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1'000'000;
}

int32_t TSystemClock::MillisecondsOfDay() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    time_t seconds = ts.tv_sec;
    if (!localtime_r(&seconds, &local)) return 0;
    // Whole hundredths make the result move in steps of 10 ms: 987,654,321 ns gives 98, counted as
    // 980 ms.
    int32_t hundredths = static_cast<int32_t>(ts.tv_nsec / 10'000'000);
    // A leap second (tm_sec 60) must not reach the next day.
    int32_t second = local.tm_sec > 59 ? 59 : local.tm_sec;
    int32_t ms = ((local.tm_hour * 60 + local.tm_min) * 60 + second) * 1000 + hundredths * 10;
    return ms % kMillisecondsPerDay;
}
