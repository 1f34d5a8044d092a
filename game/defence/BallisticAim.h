#pragma once
// The launch-angle search the archers and cannons run before every shot. From the straight line
// to the aim point it turns the angle one step at a time toward the target's side, predicting each
// path point by point, and stops at the first angle whose path does not pass closer to the aim
// point than the previous one: the angle it returns is one step past the best found.

#include "engine/Math.h"

namespace bowhold {

struct BallisticAim {
    // Inputs of one search. Times are seconds, angles degrees, gravity world units/s² (negative).
    struct Shot {
        Vector2 origin;
        Vector2 aim;
        float force = 16;          // launch speed
        float gravityY = -9.81f;
        float gravityScale = 3.5f;
        float stepCheck = 0.1f;    // share of a fixed step between predicted points
        float fixedDeltaTime = 0.02f;
        float stepAngle = 1;
        bool targetRight = true;   // the angle grows toward the target's side
    };
    struct Result {
        float angle = 0;    // the final angle, degrees
        float best = 0;     // closest approach of the best path
        Vector2 lastPoint;  // the last predicted point of the last path walked
        int angleSteps = 0; // paths walked
    };

    // Bounds that keep a degenerate shot (no gravity, a zero time step) from walking forever.
    static constexpr int kMaxPathPoints = 20000;
    static constexpr int kMaxAngleSteps = 720;

    static Result Search(const Shot& shot);
    // Closest approach to the aim point of the path launched at `angle`; `lastPoint` gets its end.
    static float ClosestApproach(const Shot& shot, float angle, Vector2& lastPoint);

    static float Vector2ToAngle(Vector2 v);
    static Vector2 AngleToVector2(float degrees);
};

}  // namespace bowhold
