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
        label->text = text;
        label->fontSize = fontSize == -1 ? defaultFontSize : fontSize;
    }
    baseAlpha_ = color.a;
    currentPos = worldPos;
    age_ = 0;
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
        label->color.a = fadeTime > 0 && fadeLeft < fadeTime ? baseAlpha_ * fadeLeft / fadeTime : baseAlpha_;
    }
    Place();
}

void FloatingText::Place() {
    const Camera* cam = Camera::main();
    if (!cam) return;
    const Vector3 screen = cam->WorldToScreenPoint({currentPos.x, currentPos.y, 0});
    RectTransform::Of(*gameObject())->SetScreenPosition({screen.x, screen.y + riseSpeed * age_});
}

}  // namespace bowhold
