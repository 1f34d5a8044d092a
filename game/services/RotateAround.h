#pragma once
// A decoration that turns a fixed step every frame (so faster at a higher frame rate) and can
// be held still. It hears the run's state changes and ignores them.

#include <cstdint>

#include "engine/Behaviour.h"
#include "game/core/IListener.h"

namespace bowhold {

class RotateAround : public Behaviour, public IListener {
public:
    enum class RotateType : int32_t { Clk = 0, CClk = 1 };

    RotateType rotateType = RotateType::Clk;
    float speed = 0.5f;  // degrees per frame; only its magnitude counts
    bool isStop = false;

    RotateAround();
    void Update() override;

    void IOnStopMovingOn() { isStop = true; }
    void IOnStopMovingOff() { isStop = false; }
};

}  // namespace bowhold
