/*
 * Sets the size once at Start, in proportion to height over width: 9 on a 1080 by 1920 screen
 * becomes 16, half the visible height, which leaves the half-width at 9.
 */
#include "game/services/FixedWidthCamera.h"

#include "engine/Runtime.h"
#include "engine/render/Camera.h"

namespace bowhold {

void FixedWidthCamera::Start() {
    Camera* cam = myCamera.get();
    const ApplicationInfo& app = runtime().app();
    if (!cam || app.screenWidth <= 0) return;
    cam->orthographicSize = sizeSort / static_cast<float>(app.screenWidth) * static_cast<float>(app.screenHeight);
}

}  // namespace bowhold
