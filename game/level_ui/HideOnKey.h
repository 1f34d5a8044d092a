#pragma once
// Hides its object the first frame a preference key holds a given value: a hint that is done once
// the player has done what it asks.

#include <string>

#include "engine/Behaviour.h"

namespace bowhold {

class HideOnKey : public Behaviour {
public:
    std::string key;
    int value = 1;

    void Update() override;
};

}  // namespace bowhold
