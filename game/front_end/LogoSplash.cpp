/*
 * Requests the scene named by nextScene as soon as Start runs.
 */
#include "game/front_end/LogoSplash.h"

#include "engine/Runtime.h"

namespace bowhold {

void LogoSplash::Start() { runtime().LoadScene(nextScene); }

}  // namespace bowhold
