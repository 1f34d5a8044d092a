/*
 * Play arms one repeating timer, and each tick shows the sprite at currentPos and moves the index
 * on, wrapping at the end.
 */
#include "game/services/SimpleAnimation.h"

#include "engine/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace bowhold {

SimpleAnimation::SimpleAnimation() { Bind("NextSprite", [this] { NextSprite(); }); }

void SimpleAnimation::Start() { Play(); }

// Hiding the object cancels the timer; a pooled copy shown again carries on animating.
void SimpleAnimation::OnEnable() {
    // The first enable comes before Start, which calls Play itself.
    if (startCalled()) Play();
}

void SimpleAnimation::Play() {
    CancelInvoke("NextSprite");
    // The random first delay keeps copies shown together from changing frames in step.
    InvokeRepeating("NextSprite", Random::Range(0.0f, 0.1f), ratePerSprite);
}

void SimpleAnimation::NextSprite() {
    if (spriters.empty()) return;
    // currentPos is public and the list can shrink, so an index outside it restarts at 0.
    if (currentPos < 0 || currentPos >= static_cast<int>(spriters.size())) currentPos = 0;
    if (SpriteRenderer* r = ownerSpriteRenderer.get()) r->sprite = spriters[static_cast<size_t>(currentPos)];
    currentPos = (currentPos + 1) % static_cast<int>(spriters.size());
}

}  // namespace bowhold
