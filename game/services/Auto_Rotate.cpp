/*
 * Multiplying by the frame's duration keeps the turning speed independent of the frame rate.
 */
#include "game/services/Auto_Rotate.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace bowhold {

void Auto_Rotate::Update() { transform()->Rotate({0, 0, speed * Time::deltaTime()}); }

}  // namespace bowhold
