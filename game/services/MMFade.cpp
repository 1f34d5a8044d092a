#include "game/services/MMFade.h"

#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"

namespace bowhold {

namespace {

float SmoothStep(float from, float to, float t) {
    const float ease = 3 * t * t - 2 * t * t * t;
    return from + (to - from) * ease;
}

// Drives one alpha from where it is to `targetAlpha`; `alpha` returns null once the target is gone.
template <class AlphaOf>
Routine FadeAlpha(AlphaOf alpha, float duration, float targetAlpha) {
    float* a = alpha();
    if (!a) co_return;
    const float start = *a;
    // A fade of no length (or a negative one, which would never end) lands at once.
    float t = duration > 0 ? 0.0f : 1.0f;
    while (t < 1) {
        if (!(a = alpha())) co_return;
        *a = SmoothStep(start, targetAlpha, t);
        t += Time::deltaTime() / duration;
        co_await NextFrame();
    }
    if ((a = alpha())) *a = targetAlpha;
}

}  // namespace

Routine MMFade::FadeCanvasGroup(Ref<CanvasGroup> target, float duration, float targetAlpha) {
    return FadeAlpha([target]() -> float* { return target ? &target->alpha : nullptr; }, duration, targetAlpha);
}

Routine MMFade::FadeSpriteRenderer(Ref<SpriteRenderer> target, float duration, Color color) {
    return FadeAlpha([target]() -> float* { return target ? &target->color.a : nullptr; }, duration, color.a);
}

}  // namespace bowhold
