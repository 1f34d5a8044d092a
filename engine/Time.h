#pragma once
// Frame time. Game time advances by the scaled frame time; real time by the unscaled one.
// The headless loop counts frames in integers, so every frame is exactly 1/60 s of real time.

#include <cstdint>

namespace bowhold {

struct TimeState {
    uint64_t frameCount = 0;
    double time = 0;               // game time since start, seconds
    double realtimeSinceStartup = 0;
    float deltaTime = 0;           // scaled; fixedDeltaTime inside FixedUpdate
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a stall never advances the game by more than this
    bool inFixedStep = false;
    double fixedTime = 0;
};

// Reads the time of the current runtime.
namespace Time {
float deltaTime();
float unscaledDeltaTime();
float fixedDeltaTime();
float timeScale();
void SetTimeScale(float scale);  // negative or non-finite scales are taken as 0
double time();
double realtimeSinceStartup();
uint64_t frameCount();
}  // namespace Time

}  // namespace bowhold
