#pragma once
// Alpha fades as routines that the caller starts on one of its behaviours. Each eases with a
// smooth step over `duration` seconds of game time and ends quietly if its target is destroyed.

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace bowhold {

class CanvasGroup;
class SpriteRenderer;

class MMFade {
public:
    static Routine FadeCanvasGroup(Ref<CanvasGroup> target, float duration, float targetAlpha);
    // Fades the renderer's colour alpha to the alpha of `color`; the rest of its colour is kept.
    static Routine FadeSpriteRenderer(Ref<SpriteRenderer> target, float duration, Color color);
};

}  // namespace bowhold
