#pragma once
// Keeps the bomb hint out of sight while the pause menu is open and once the level has ended.
// objTutorialBomb holds the hint the boosters show and hide, so the two never fight.

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace bowhold {

class DisableTutorialBomb : public Behaviour {
public:
    Ref<GameObject> objTutorialBomb;
    Ref<GameObject> objMenuPase;

    void Update() override;
};

}  // namespace bowhold
