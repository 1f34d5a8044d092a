/*
 * Asks for 60 frames per second on every platform, but changes the sleep setting only on Android.
 */
#include "game/services/Analytics.h"

#include "engine/Application.h"

namespace bowhold {

void Analytics::Awake() {
    Application::SetTargetFrameRate(60);
    if (Application::platform() == RuntimePlatform::Android) Application::SetScreenMaySleep(false);
}

}  // namespace bowhold
