#pragma once
// Spins its object about the view axis.

#include "engine/Behaviour.h"

namespace bowhold {

class Auto_Rotate : public Behaviour {
public:
    float speed = -400;  // degrees per second of game time

    void Update() override;
};

}  // namespace bowhold
