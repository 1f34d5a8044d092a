#pragma once
// An effect that hides itself when its clip has played, shown each time at a random scale and,
// optionally, with a random sprite. Its animator must be initialised when the object is shown
// (on the same object, add the Animator before this), or the effect hides at once.

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"

namespace bowhold {

class Animator;
class SpriteRenderer;

class AnimDisableAuto : public Behaviour {
public:
    Ref<Animator> anim;  // the object's own animator when unset
    std::string clipName = "clipTrigger";
    Vector2 minScale{0.5f, 0.5f};
    Vector2 maxScale{1, 1};
    std::vector<SpritePtr> RandomSprite;
    Ref<SpriteRenderer> SpriteRandom;
    Vector3 oriSize;  // local scale at creation; its z is kept

    AnimDisableAuto();
    void Awake() override;
    void OnEnable() override;
};

}  // namespace bowhold
