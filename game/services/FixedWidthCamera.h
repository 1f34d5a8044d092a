#pragma once
// Keeps the visible width of the battlefield the same on every screen shape.

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace bowhold {

class Camera;

class FixedWidthCamera : public Behaviour {
public:
    Ref<Camera> myCamera;
    float sizeSort = 9;  // the orthographic size it would have on a square screen

    void Start() override;
};

}  // namespace bowhold
