#pragma once
// The last step of a level scene's build for the levels outside the story: their time of day,
// their own title and line in the opening banner and the HUD, result screens that lead back to
// where the player came from instead of to the next story level, and the switch level's signal
// and button. A story, epic or legendary level is left as it is.

#include <string>

namespace bowhold {
class Scene;
}

namespace bowhold::content {

void DressModeLevel(const Scene& scene, int level);

// What the result screens' way-back button calls: "LoadChallengeMap" or "LoadMainMenu2".
std::string WayBackOperation(int level);

}  // namespace bowhold::content
