#pragma once
// The scene's sound and music. This class grows with the sound feature; for now it holds the
// operations the level core calls.

#include "engine/Behaviour.h"

namespace bowhold {

class SoundManager : public Behaviour {
public:
    static SoundManager* Instance;

    void Awake() override;
    void OnDestroy() override;

    void StopRain();
    void PauseMusic(bool isPause);
    void Victory();
    void Lose();
};

}  // namespace bowhold
