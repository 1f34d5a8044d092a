/*
 * Chooses the camera to view through and converts points between world units and screen pixels.
 * Both conversions pass through a -1 to 1 range across the view, scaled by HalfExtent, so each
 * undoes the other while the extents and screen size are nonzero. The screen size is read from the
 * runtime on every call.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/Runtime.h"

namespace bowhold {

Camera* Camera::main() {
    if (!Runtime::HasCurrent()) return nullptr;
    Camera *first = nullptr, *tagged = nullptr;
    Runtime::Current().ForEachShown<Camera>([&](Camera* c) {
        // Once a tagged camera is found the rest are ignored, so it wins even over untagged ones
        // met earlier.
        if (tagged || !c->enabled()) return;
        if (c->CompareTag("MainCamera")) tagged = c;
        else if (!first) first = c;
    });
    return tagged ? tagged : first;
}

int Camera::pixelWidth() const { return runtime().app().screenWidth; }
int Camera::pixelHeight() const { return runtime().app().screenHeight; }

float Camera::aspect() const {
    const int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Vector2 Camera::HalfExtent(float distance) const {
    // Distance matters only in perspective: at 60 degrees and distance 10, half the height is 10 x
    // tan(30°), about 5.77 units.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = transform()->position();
    const float distance = world.z - eye.z;
    const Vector2 half = HalfExtent(distance);
    const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    // In perspective the extent is 0 at the eye's own depth; the point then maps to the screen
    // centre instead of dividing by zero.
    const float nx = half.x != 0 ? (world.x - eye.x) / half.x : 0;
    const float ny = half.y != 0 ? (world.y - eye.y) / half.y : 0;
    return {(nx + 1) * 0.5f * w, (ny + 1) * 0.5f * h, distance};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 eye = transform()->position();
    const Vector2 half = HalfExtent(screen.z);
    const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    const float nx = w > 0 ? screen.x / w * 2 - 1 : 0;
    const float ny = h > 0 ? screen.y / h * 2 - 1 : 0;
    return {eye.x + nx * half.x, eye.y + ny * half.y, eye.z + screen.z};
}

}  // namespace bowhold
