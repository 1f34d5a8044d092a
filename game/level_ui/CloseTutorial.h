#pragma once
// A part of a tutorial meant for the newest players only: gone once level 2 is passed.

#include "engine/Behaviour.h"

namespace bowhold {

class CloseTutorial : public Behaviour {
public:
    void Start() override;
};

}  // namespace bowhold
