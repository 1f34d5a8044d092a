#pragma once

#include "engine/Behaviour.h"

namespace bowhold {

// Clears the flags a previous session may have left behind, once, when the game starts.
class MyInit : public Behaviour {
public:
    void Awake() override;
    // The same writes, for a store that was just cleared while the game runs.
    static void WriteStartDefaults();
};

}  // namespace bowhold
