#pragma once
// A trigger zone below the field: an enemy that falls into it is put back 2 units above the
// spawn point, keeping its health and state.

#include "engine/Behaviour.h"

namespace bowhold {

class DetectEnemyFallOut : public Behaviour {
public:
    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace bowhold
