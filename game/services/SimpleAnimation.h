#pragma once
// Frame-by-frame sprite swapping on a repeating timer.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"

namespace bowhold {

class SpriteRenderer;

class SimpleAnimation : public Behaviour {
public:
    std::vector<SpritePtr> spriters;
    Ref<SpriteRenderer> ownerSpriteRenderer;
    float ratePerSprite = 0.1f;  // seconds per frame
    int currentPos = 0;          // index of the next frame

    SimpleAnimation();
    void Start() override;
    void OnEnable() override;

private:
    void Play();
    void NextSprite();
};

}  // namespace bowhold
