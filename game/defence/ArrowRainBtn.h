#pragma once
// The arrow rain button's handler: its "Shoot" operation asks the level's rain to start.

#include "engine/Behaviour.h"

namespace bowhold {

class ArrowRainBtn : public Behaviour {
public:
    ArrowRainBtn();
    void Shoot();
};

}  // namespace bowhold
