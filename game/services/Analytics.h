#pragma once
// Sets the frame rate at creation and, on a phone, keeps the screen awake. The one analytics event
// of the game is logged by the level flow through AnalyticsService().

#include "engine/Behaviour.h"

namespace bowhold {

class Analytics : public Behaviour {
public:
    void Awake() override;
};

}  // namespace bowhold
