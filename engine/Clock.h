#pragma once
// The wall clock as local time in 100 ns ticks since 1 January of year 1. Tests can set it.

#include <cstdint>
#include <optional>

namespace bowhold {

class Clock {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks

    int64_t NowTicks() const;
    void SetFixed(int64_t ticks) { fixed_ = ticks; }
    void Advance(int64_t ticks) { if (fixed_) *fixed_ += ticks; }
    void Release() { fixed_.reset(); }

private:
    std::optional<int64_t> fixed_;
};

}  // namespace bowhold
