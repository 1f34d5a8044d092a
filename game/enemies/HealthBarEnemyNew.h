#pragma once
// An enemy's floating health bar. Invisible until its first change; each change shows it fully
// for showTime seconds, then it fades out over hideSpeed seconds. At 0 it is hidden.

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"

namespace bowhold {

class SpriteRenderer;
class Transform;

class HealthBarEnemyNew : public Behaviour {
public:
    // The "HealthBar" template every enemy creates its bar from; set by content at start-up.
    static const Prefab* resource;

    HealthBarEnemyNew();

    Transform* healthBar = nullptr;  // the fill; its x scale shows the fraction
    float showTime = 1;   // seconds
    float hideSpeed = 0.5f;  // seconds of the fade-out
    Ref<SpriteRenderer> backgroundImage, barImage;
    Color oriBGImage, oriBarImage;
    Transform* target = nullptr;
    Vector3 offset;

    void Awake() override;
    void Update() override;

    void Init(Transform* followed, Vector3 offsetFromTarget);
    void UpdateValue(float value);
    void HideHealthBar();

private:
    void SetFill(float value);
    Ref<GameObject> targetObject_;  // follows the life of the followed transform
    RoutineHandle fadeBG_, fadeBar_;
};

}  // namespace bowhold
