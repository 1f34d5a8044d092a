#pragma once
// The splash scene's one job until the real splash arrives: go home at the first frame. It asks
// from Start, not from the scene builder, so a scene loaded over the splash before any frame ran
// is not replaced by a stale request.

#include <string>

#include "engine/Behaviour.h"

namespace bowhold {

class LogoSplash : public Behaviour {
public:
    std::string nextScene = "Menu";

    void Start() override;
};

}  // namespace bowhold
