/*
 * Holds a label over a world point by recomputing its screen position from currentPos, age_ and
 * stagger after each frame's updates. SetText starts a new run, LateUpdate ages, fades and finally
 * deactivates the object, and OnEnable restarts the age when a pooled copy is shown again.
 */
#include "game/level_ui/FloatingText.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bowhold {

Text* FloatingText::Label() {
    if (!floatingText) floatingText = GetComponent<Text>();
    return floatingText.get();
}

void FloatingText::SetText(const std::string& text, Color color, Vector2 worldPos, int fontSize) {
    if (Text* label = Label()) {
        label->color = color;
        SetAlpha(*label, 1);  // its callers' colours carry an alpha byte of 1, which would hide the number
        label->text = text;
        label->fontSize = fontSize == -1 ? defaultFontSize : fontSize;
    }
    currentPos = worldPos;
    age_ = 0;
    // Drops the offset of the copy's previous use, so Stagger has to be called after SetText, not
    // before.
    stagger = 0;
    Place();
}

void FloatingText::OnEnable() {
    age_ = 0;
    Place();
}

// After the camera has moved for this frame, so the text never lags behind a shake.
void FloatingText::LateUpdate() {
    age_ += Time::deltaTime();
    if (age_ >= lifeTime) {
        gameObject()->SetActive(false);
        return;
    }
    if (Text* label = Label()) {
        const float fadeLeft = lifeTime - age_;
        // With the defaults, age 0.8 leaves 0.2 of the 0.4 second fade, so alpha is 0.5. A
        // fadeTime of 0 keeps the text opaque to the end and avoids the division.
        SetAlpha(*label, fadeTime > 0 && fadeLeft < fadeTime ? fadeLeft / fadeTime : 1.0f);
    }
    Place();
}

void FloatingText::SetAlpha(Text& label, float alpha) const {
    label.color.a = alpha;
    // Copied afresh on each call, since multiplying the label's own outline alpha again and again
    // would fade it too fast.
    label.outline = outlineColor;
    label.outline.a *= alpha;
}

Vector2 FloatingText::ScreenPoint() const {
    const Camera* cam = Camera::main();
    if (!cam) return {};
    const Vector3 screen = cam->WorldToScreenPoint({currentPos.x, currentPos.y, 0});
    return {screen.x, screen.y + riseSpeed * age_ + stagger};
}

void FloatingText::Place() {
    if (!Camera::main()) return;
    RectTransform::Of(*gameObject())->SetScreenPosition(ScreenPoint());
}

}  // namespace bowhold
