#pragma once
// The one seedable random source of a runtime.

#include <cstdint>
#include <random>

namespace bowhold {

class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : engine_(seed), seed_(seed) {}
    void Seed(uint64_t seed) { engine_.seed(seed); seed_ = seed; }
    uint64_t seed() const { return seed_; }
    // Integer in [min, max); min when the range is empty.
    int Range(int min, int max);
    // Float in [min, max].
    float Range(float min, float max);
    float value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937_64 engine_;
    uint64_t seed_;
};

namespace Random {
int Range(int min, int max);
float Range(float min, float max);
float value();
}  // namespace Random

}  // namespace bowhold
