/*
 * Loads nextScene as soon as Start runs, with no delay.
 */
#include "content/LogoSplash.h"

#include "engine/Runtime.h"

namespace bowhold::content {

void LogoSplash::Start() { runtime().LoadScene(nextScene); }

}  // namespace bowhold::content
