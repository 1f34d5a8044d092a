#pragma once
// A three-layer parallax background: each layer's texture scrolls at its own fraction of the
// scroll position, which runs by itself or follows the camera's x.

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace bowhold {

class Camera;
class Renderer;

class BackGroundControllerX : public Behaviour {
public:
    enum class Follow : int32_t { FixedUpdate = 0, Update = 1 };  // on physics steps or on frames

    bool autoScrolling = true;
    float autoScrollingSpeed = 1;  // scroll units per second
    Follow timeBase = Follow::FixedUpdate;
    Ref<Renderer> Background, Midground, Forceground;  // each optional
    float speedBG = 0.1f, speedMG = 0.2f, speedFG = 0.3f;
    Ref<Camera> target;
    float startPosX = 0;
    float x = 0;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void Scroll(float stepSeconds);
};

}  // namespace bowhold
