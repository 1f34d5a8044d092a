#pragma once
// The splash: waits a moment, then loads the next scene in the background.

#include <string>

#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace bowhold {

class FlashScene : public Behaviour {
public:
    std::string sceneLoad = "scene name";
    float delay = 2;  // seconds of game time

    void Awake() override;

private:
    Routine SplashCo();
};

}  // namespace bowhold
