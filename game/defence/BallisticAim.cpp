/*
 * Finds a launch angle by walking predicted paths and comparing how near each one passes to the
 * aim point. Search starts on the straight line to the aim and calls ClosestApproach once per
 * angle, which samples the parabola until it has clearly dropped past the aim. Nothing is stored
 * between calls.
 */
#include "game/defence/BallisticAim.h"

#include <cmath>

namespace bowhold {

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kNoBest = 2147483648.0f;
}  // namespace

float BallisticAim::Vector2ToAngle(Vector2 v) { return std::atan2(v.y, v.x) * kRadToDeg; }

Vector2 BallisticAim::AngleToVector2(float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r)};
}

// The walk ends after the first point that is both below the aim and lower than the one before.
float BallisticAim::ClosestApproach(const Shot& shot, float angle, Vector2& lastPoint) {
    const float r = angle * Mathf::Deg2Rad;
    const float vx = shot.force * std::cos(r);
    const float vy = shot.force * std::sin(r);
    const float halfG = 0.5f * shot.gravityY * shot.gravityScale;
    // With the defaults this is 0.02 * 0.1 = 0.002 s, so the point limit covers about 40 s of
    // flight.
    const float dt = shot.fixedDeltaTime * shot.stepCheck;
    float closest = kNoBest;
    Vector2 previous = shot.origin;
    for (int n = 0; n < kMaxPathPoints; ++n) {
        const float t = dt * static_cast<float>(n);
        const Vector2 p{shot.origin.x + vx * t, shot.origin.y + vy * t + halfG * t * t};
        closest = std::fmin(closest, Vector2::Distance(p, shot.aim));
        lastPoint = p;
        // Being below the aim is not enough, as a shot at a higher aim starts there while still
        // climbing.
        if (n > 0 && p.y < shot.aim.y && p.y < previous.y) break;
        previous = p;
    }
    return closest;
}

BallisticAim::Result BallisticAim::Search(const Shot& shot) {
    Result r;
    r.angle = Vector2ToAngle(shot.aim - shot.origin);
    // Adding degrees lifts a shot aimed right and subtracting lifts one aimed left, for example
    // from 170 to 169.
    const float step = shot.targetRight ? shot.stepAngle : -shot.stepAngle;
    float best = kNoBest;
    while (r.angleSteps < kMaxAngleSteps) {
        const float h = ClosestApproach(shot, r.angle, r.lastPoint);
        ++r.angleSteps;
        // Approaches of 3, 2 and 2.5 at 40, 41 and 42 degrees return angle 42 with best 2;
        // lastPoint then belongs to the 42 degree path.
        if (!(h < best)) break;
        best = h;
        r.angle += step;
    }
    r.best = best;
    return r;
}

}  // namespace bowhold
