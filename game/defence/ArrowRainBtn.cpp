/*
 * Passes the button's bound "Shoot" operation to the current rain controller, and does nothing
 * while none is registered.
 */
#include "game/defence/ArrowRainBtn.h"

#include "game/defence/ArrowRainController.h"

namespace bowhold {

ArrowRainBtn::ArrowRainBtn() {
    Bind("Shoot", [this] { Shoot(); });
}

void ArrowRainBtn::Shoot() {
    if (ArrowRainController* rain = ArrowRainController::Instance) rain->Shoot();
}

}  // namespace bowhold
