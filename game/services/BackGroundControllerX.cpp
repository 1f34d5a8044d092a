/*
 * Both update hooks call Scroll, but timeBase lets only one through, so the position is not
 * advanced twice per frame. That position either accumulates or is the camera's distance from
 * where it stood at Start, and all three layers derive their offsets from it.
 */
#include "game/services/BackGroundControllerX.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace bowhold {

void BackGroundControllerX::Start() {
    target = Camera::main();
    if (target) startPosX = target->transform()->position().x;
}

void BackGroundControllerX::FixedUpdate() {
    if (timeBase == Follow::FixedUpdate) Scroll(Time::fixedDeltaTime());
}

void BackGroundControllerX::Update() {
    if (timeBase == Follow::Update) Scroll(Time::deltaTime());
}

void BackGroundControllerX::Scroll(float stepSeconds) {
    if (autoScrolling) x += stepSeconds * autoScrollingSpeed;
    else if (target) x = target->transform()->position().x - startPosX;
    const std::pair<Renderer*, float> layers[] = {
        {Background.get(), speedBG}, {Midground.get(), speedMG}, {Forceground.get(), speedFG}};
    for (auto [layer, speed] : layers) {
        if (!layer || !layer->material) continue;
        // Only the fraction is kept, with its sign: x = 25 at speed 0.1 gives 2.5, stored as 0.5.
        layer->material->textureOffset.x = std::fmod(x * speed, 1.0f);
    }
}

}  // namespace bowhold
