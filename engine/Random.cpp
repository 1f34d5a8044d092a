/*
 * Draws numbers from a seeded 64-bit engine; the free functions use the current runtime's source
 * and advance its sequence.
 */
#include "engine/Random.h"

#include "engine/Runtime.h"

namespace bowhold {

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both its ends, hence the - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int64_t> d(min, static_cast<int64_t>(max) - 1);
    return static_cast<int>(d(engine_));
}

float RandomSource::Range(float min, float max) {
    // Negated so that a NaN limit also returns min.
    if (!(max > min)) return min;
    // 24 random bits spread over [0, 1] inclusive, so both ends can come out.
    uint64_t bits = engine_() >> 40;
    float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    return min + (max - min) * t;
}

namespace Random {
int Range(int min, int max) { return Runtime::Current().random().Range(min, max); }
float Range(float min, float max) { return Runtime::Current().random().Range(min, max); }
float value() { return Runtime::Current().random().value(); }
}  // namespace Random

}  // namespace bowhold
