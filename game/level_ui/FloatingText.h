#pragma once
// One damage number or short text over the battlefield, a pooled copy of the floating-text
// template placed under a screen canvas. It sticks to a world point while the camera moves or
// shakes, rises from it, fades out over its last fadeTime seconds and hides itself after
// lifeTime seconds of game time, going back to the pool.

#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace bowhold {

class Text;

class FloatingText : public Behaviour {
public:
    Ref<Text> floatingText;  // this object's Text when unset
    int defaultFontSize = 18;
    Vector2 currentPos;      // world point the text sticks to

    float riseSpeed = 60;    // screen pixels per second
    float lifeTime = 1;      // seconds shown
    float fadeTime = 0.4f;   // the last seconds of lifeTime, fading out
    Color outlineColor{0.05f, 0.03f, 0.02f, 0.85f};  // keeps the number readable over sky and grass
    float stagger = 0;       // screen pixels above its rise, so texts of one spot do not overprint

    // fontSize -1 keeps defaultFontSize. The colour's hue is kept and the text starts opaque: its own
    // fade is the only transparency. Restarts the rise, so a copy reused while shown starts over.
    void SetText(const std::string& text, Color color, Vector2 worldPos, int fontSize);

    void OnEnable() override;
    void LateUpdate() override;

    float age() const { return age_; }
    void Stagger(float pixels) {
        stagger = pixels;
        Place();
    }
    // Where the text is drawn now: over currentPos, risen and staggered (screen pixels).
    Vector2 ScreenPoint() const;

private:
    Text* Label();
    void SetAlpha(Text& label, float alpha) const;
    void Place();
    float age_ = 0;
};

}  // namespace bowhold
