/*
 * Fits the reference resolution to the current screen and finds the canvas that governs an object.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/ui/UISystem.h"

namespace bowhold {

void Canvas::Awake() { UISystem::Ensure(runtime()); }

UIFrame Canvas::FrameFor(Vector2 reference, int screenWidth, int screenHeight) {
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    if (reference.x <= 0 || reference.y <= 0) return {{0, 0, w, h}, {1, 1}};
    // The smaller ratio fits both axes: 1280 x 720 on 1920 x 1200 gives min(1.5, 1.67) = 1.5, so
    // 1920 x 1080 with 60 pixels left above and below.
    const float s = std::min(w / reference.x, h / reference.y);
    const float cw = reference.x * s, ch = reference.y * s;
    return {{(w - cw) * 0.5f, (h - ch) * 0.5f, cw, ch}, {s, s}};
}

UIFrame Canvas::frame() const {
    const ApplicationInfo& app = runtime().app();
    return FrameFor(referenceResolution, app.screenWidth, app.screenHeight);
}

float Canvas::scaleFactor() const { return frame().scale.x; }

Canvas* Canvas::RootOf(const GameObject& obj) {
    Canvas* root = nullptr;
    // Walks to the top without stopping, so the last enabled canvas met is the outermost.
    for (const GameObject* g = &obj; g; g = g->parentObject())
        if (Canvas* c = g->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

}  // namespace bowhold
