#pragma once
// The levels outside the story: the six challenges and the hidden challenge, the hidden and
// discovered levels, the special level, the premium level, the switch level and the two
// mini-games. Each has a scene name (the one its launcher in the home scene passes), a title and a
// line telling the player what it asks, the look of its battlefield and the way back its result
// screens offer.

#include <string_view>
#include <vector>

#include "content/ui/UiText.h"

namespace bowhold::content {

// Scene names the home scene's launchers load.
inline constexpr const char* kSceneChallenge[] = {"705", "707", "709", "711", "713", "715"};
inline constexpr const char* kSceneChallengeHidden = "905";
inline constexpr const char* kSceneHiddenLevel = "700";
inline constexpr const char* kSceneDiscoveredLevel1 = "701";
inline constexpr const char* kSceneDiscoveredLevel2 = "703";
inline constexpr const char* kSceneSpecialLevel = "899";
inline constexpr const char* kScenePremiumLevel = "901";
inline constexpr const char* kSceneSwitchLevel = "903";
inline constexpr const char* kSceneMiniGameDodge = "907";
inline constexpr const char* kSceneMiniGameMemory = "Memory";

// Where a result screen sends the player: the challenge map, or the home scene's mode choice.
enum class WayBack { ChallengeMap, ModeChoice };

// The battlefield's time of day.
enum class LevelLook { Day, Dusk, Night, Eclipse, Dawn, Storm };

struct ModeLevel {
    int level = 0;
    WayBack back = WayBack::ModeChoice;
    LevelLook look = LevelLook::Day;
    Phrase title;
    Phrase description;  // one line, for the opening banner and the challenge map's dialog
};

const std::vector<ModeLevel>& ModeLevels();
// The level of that number, or null for a story, epic or legendary level.
const ModeLevel* FindModeLevel(int level);
const ModeLevel* FindModeLevel(std::string_view sceneName);

}  // namespace bowhold::content
