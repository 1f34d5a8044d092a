#pragma once
// The world camera. It sits at its object's position looking along +z (its rotation is not used:
// the game is side-on) and fills the whole screen. Screen points are in pixels with the origin
// bottom-left; their z is the distance in front of the camera.

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace bowhold {

class Camera : public Behaviour {
public:
    bool orthographic = true;
    float orthographicSize = 5;  // half the visible height, world units
    float fieldOfView = 60;      // vertical, degrees, when not orthographic
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    int depth = 0;               // cameras draw in increasing depth

    // The first enabled camera on a shown object tagged "MainCamera", else the first enabled one.
    static Camera* main();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

private:
    // Half the visible extent at a distance in front of the camera.
    Vector2 HalfExtent(float distance) const;
};

}  // namespace bowhold
