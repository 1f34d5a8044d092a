#pragma once
// The rules of the game modes that the home scene applies: the flags each launcher writes before
// loading its level, the two idle presets, the progress gates of the mode buttons, the three-way
// rule of the mode hints, and the mini-games' cool-down display.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"

namespace bowhold {

class Animator;
class Button;
class Text;

namespace GameModeRules {

// Levels reached (`LevelPass`) that open each entry of the home scene.
inline constexpr int kChallengeGate = 91;
inline constexpr int kEpicGate = 95;
inline constexpr int kSecondMiniGameGate = 97;
inline constexpr int kMemoryGate = 114;
inline constexpr int kDodgeGate = 137;
inline constexpr int kLegendaryGate = 141;

using Writes = std::vector<std::pair<const char*, int>>;

// "GameMode100Idle", "GameMode25Idle", "isMinigameDodge", "isDiscoveredLevel1", "isDiscoveredLevel2".
const Writes& Idle50();
const Writes& Idle100();
void set50Idle();
void set100Idle();

// Every preference-store write of a launcher of the home scene, in order, the presets spelled
// out; null for a name that is not a launcher.
const Writes* LauncherWrites(std::string_view launcher);
// Applies them; false (and nothing written) for a name that is not a launcher.
bool WriteLauncherFlags(std::string_view launcher);

// A mode hint's key value: 0 hides the hints, 1 shows them, anything else leaves them be.
std::optional<bool> HintVisibility(int value);

// Whether every one of the keys is 1.
bool AllOne(const std::vector<std::string>& keys);
// "Epic1" ... "Epic5" and the like: the prefix followed by 1 to n.
std::vector<std::string> NumberedKeys(std::string_view prefix, int n);

// A remaining cool-down as "hh:mm:ss": the hours within the day, so whole days are dropped.
std::string CooldownText(int64_t remainingTicks);
// The end of a cool-down as stored: a signed decimal count of 100 ns ticks, nothing else.
std::optional<int64_t> ParseTicks(std::string_view stored);

// One frame of a mini-game's cool-down display. With the stored end passed, the cool-down is over:
// the date key goes, the done key is 0 and the button is playable again.
void UpdateCooldown(std::string_view dateKey, std::string_view doneKey, Button* button, Animator* anim, Text* text,
                    const SpritePtr& imageButtonOn, int64_t nowTicks);

}  // namespace GameModeRules
}  // namespace bowhold
