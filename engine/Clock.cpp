/*
 * Gives the current local time in ticks; a fixed time, once set, is returned instead of the system
 * clock.
 */
#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace bowhold {

int64_t Clock::NowTicks() const {
    if (fixed_) return *fixed_;
    auto now = std::chrono::system_clock::now();
    auto us = std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    std::time_t secs = static_cast<std::time_t>(us / 1'000'000);
    std::tm local{};
    localtime_r(&secs, &local);
    // The zone offset, in seconds, becomes microseconds before the shared factor of 10 makes
    // ticks.
    return kUnixEpochTicks + (static_cast<int64_t>(us) + static_cast<int64_t>(local.tm_gmtoff) * 1'000'000) * 10;
}

}  // namespace bowhold
