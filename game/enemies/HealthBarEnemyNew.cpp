/*
 * Keeps a two-sprite bar at a fixed offset from a followed transform and fades it out after each
 * change. Awake saves the sprites' colours and makes them transparent; UpdateValue restores those
 * colours, so Awake must have run first, and then schedules HideHealthBar by its bound name.
 */
#include "game/enemies/HealthBarEnemyNew.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/services/MMFade.h"

namespace bowhold {

const Prefab* HealthBarEnemyNew::resource = nullptr;

namespace {
Color Transparent(Color c) { return {c.r, c.g, c.b, 0}; }
}  // namespace

HealthBarEnemyNew::HealthBarEnemyNew() {
    Bind("HideHealthBar", [this] { HideHealthBar(); });
}

void HealthBarEnemyNew::Awake() {
    SetFill(1);
    if (backgroundImage) {
        oriBGImage = backgroundImage->color;
        backgroundImage->color = Transparent(oriBGImage);
    }
    if (barImage) {
        oriBarImage = barImage->color;
        barImage->color = Transparent(oriBarImage);
    }
}

void HealthBarEnemyNew::Update() {
    // target is a raw pointer, so the Ref to its object is tested before it is used.
    if (target && targetObject_) transform()->SetPosition(target->position() + offset);
}

void HealthBarEnemyNew::Init(Transform* followed, Vector3 offsetFromTarget) {
    target = followed;
    targetObject_ = followed ? followed->gameObject() : nullptr;
    offset = offsetFromTarget;
}

void HealthBarEnemyNew::UpdateValue(float value) {
    // A fade or a hide left over from the last change would dim the bar again while it should be
    // fully shown.
    StopRoutine(fadeBG_);
    StopRoutine(fadeBar_);
    CancelInvoke("HideHealthBar");
    if (backgroundImage) backgroundImage->color = oriBGImage;
    if (barImage) barImage->color = oriBarImage;
    value = std::max(0.0f, value);
    SetFill(value);
    // Nothing in this class activates the object again after 0.
    if (value > 0) Invoke("HideHealthBar", showTime);
    else gameObject()->SetActive(false);
}

void HealthBarEnemyNew::HideHealthBar() {
    if (backgroundImage) fadeBG_ = StartRoutine(MMFade::FadeSpriteRenderer(backgroundImage, hideSpeed, Transparent(oriBGImage)));
    if (barImage) fadeBar_ = StartRoutine(MMFade::FadeSpriteRenderer(barImage, hideSpeed, Transparent(oriBarImage)));
}

void HealthBarEnemyNew::SetFill(float value) {
    if (!healthBar) return;
    healthBar->localScale = Vector3(value, healthBar->localScale.y, 0);
}

}  // namespace bowhold
