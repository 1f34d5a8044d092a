#pragma once
// Starts the run the way the opening banner will: a banner's worth of time after the scene starts.
// The in-level flow replaces it once its opening sequence exists.

#include "engine/Behaviour.h"

namespace bowhold::content {

class LevelOpening : public Behaviour {
public:
    float bannerSeconds = 1;  // game time

    void Start() override;

private:
    Routine OpenCo();
};

}  // namespace bowhold::content
