#include "game/core/SwipeGesture.h"

#include <cmath>

namespace bowhold {

namespace {
constexpr float kAcross = 0.5f;  // largest sideways share of a swipe's unit direction
}  // namespace

SwipeGesture::Kind SwipeGesture::Classify(Vector2 delta, float minLength) {
    const float length = delta.magnitude();
    // A broken position (not a number) never reads as a swipe.
    if (!std::isfinite(length) || length < minLength || length <= 0) return Kind::None;
    const Vector2 d = delta / length;
    if (d.x > 0 && d.y > -kAcross && d.y < kAcross) return Kind::Right;
    if (d.y < 0 && d.x > -kAcross && d.x < kAcross) return Kind::Down;
    return Kind::Other;
}

int SwipeGesture::Sideways(Vector2 delta, float minLength) {
    if (Classify(delta, minLength) == Kind::Right) return 1;
    return Classify({-delta.x, delta.y}, minLength) == Kind::Right ? -1 : 0;
}

}  // namespace bowhold
