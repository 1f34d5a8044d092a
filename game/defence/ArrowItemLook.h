#pragma once
// How an archer's arrow shows the arrow item in force when it was shot: poison arrows are green,
// freeze arrows ice blue, and the arrows of a double or triple volley trail a gold streak. The
// sprites are set by the arrow's template; each is optional.

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"

namespace bowhold {

class SpriteRenderer;

class ArrowItemLook : public Behaviour {
public:
    Ref<SpriteRenderer> arrowImage;
    SpritePtr poisonSprite, freezeSprite;
    Ref<SpriteRenderer> trail;  // hidden unless an item is in force
    Color volleyTrail{1, 0.85f, 0.35f, 0.8f};
    Color poisonTrail{0.35f, 0.95f, 0.25f, 0.8f};
    Color freezeTrail{0.45f, 0.8f, 1, 0.85f};

    void Start() override;
};

}  // namespace bowhold
