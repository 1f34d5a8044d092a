#pragma once
// The player's archers and the level's set-up. This class grows with the defence feature; for now
// it holds what the level core reads and calls.

#include "engine/Behaviour.h"

namespace bowhold {

class ArcherManager : public Behaviour {
public:
    static ArcherManager* Instance;

    int currentLevel = 0;  // the level number read from the scene's name

    void Awake() override;
    void OnDestroy() override;

    void MyFailAnimArchers();
};

}  // namespace bowhold
