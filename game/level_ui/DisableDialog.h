#pragma once
// A short hint dialog of an early level. A player who has already reached the level never sees it
// (when isDisabledDialog); otherwise it goes after timeToDestroy seconds, or as soon as the player
// does what it suggests: speeding the game up (the hint of level 7), the extra power (level 6), or
// powering the arrows up (when imageBarArrow, black until then, is set).

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace bowhold {

class Image;

class DisableDialog : public Behaviour {
public:
    static constexpr float kItemsDelay = 3.5f;  // game time

    float timeToDestroy = 7;  // seconds of game time
    int myCurrentLevel = 0;
    bool isDisabledDialog = false;
    bool isTutorialToSpeed = true;
    bool isTutorialToBoost = true;
    bool isSpecialEnable = false;
    Ref<GameObject> objItensDialog, objItensDialog2, objItensDialog3;
    Ref<Image> imageBarArrow;

    void Start() override;
    void Update() override;

private:
    Routine ShowItemsCo();
};

}  // namespace bowhold
