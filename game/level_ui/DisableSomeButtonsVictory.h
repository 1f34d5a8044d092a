#pragma once
// A victory screen that offers more than its home button once the player is past a tutorial: with
// enough progress and the tutorial named by tutorialGameMode closed (its key at -1), the extra
// buttons show and the home button stops calling attention to itself.

#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace bowhold {

class Animator;

class DisableSomeButtonsVictory : public Behaviour {
public:
    int myCurrentLevel = 0;
    bool isDisabledButtons = false;
    Ref<Animator> animButtonHome;
    Ref<GameObject> button1, button2, button3;
    std::string tutorialGameMode;  // a preference key

    void Start() override;
};

}  // namespace bowhold
