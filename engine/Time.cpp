/*
 * Forwards to whichever runtime is current at the moment of the call, so nothing is held here
 * between calls. SetTimeScale goes through the runtime instead of writing to its time state
 * directly.
 */
#include "engine/Time.h"

#include "engine/Runtime.h"

namespace bowhold::Time {

float deltaTime() { return Runtime::Current().time().deltaTime; }
float unscaledDeltaTime() { return Runtime::Current().time().unscaledDeltaTime; }
float fixedDeltaTime() { return Runtime::Current().time().fixedDeltaTime; }
float timeScale() { return Runtime::Current().time().timeScale; }
void SetTimeScale(float scale) { Runtime::Current().SetTimeScale(scale); }
double time() { return Runtime::Current().time().time; }
double realtimeSinceStartup() { return Runtime::Current().time().realtimeSinceStartup; }
uint64_t frameCount() { return Runtime::Current().time().frameCount; }

}  // namespace bowhold::Time
