/*
 * Turns the object about its z axis on each Update unless isStop is set; the sign of speed is
 * dropped, so rotateType alone picks the direction.
 */
#include "game/services/RotateAround.h"

#include <cmath>

#include "engine/GameObject.h"

namespace bowhold {

RotateAround::RotateAround() {
    Bind("IOnStopMovingOn", [this] { IOnStopMovingOn(); });
    Bind("IOnStopMovingOff", [this] { IOnStopMovingOff(); });
}

void RotateAround::Update() {
    if (isStop) return;
    const float step = std::fabs(speed);
    transform()->Rotate({0, 0, rotateType == RotateType::CClk ? step : -step});
}

}  // namespace bowhold
