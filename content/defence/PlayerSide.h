#pragma once
// The player's side of a level scene, in one call: the stage (camera, backdrop, ground, fortress),
// the archer row, the armament, the shooting control (ArcherManager) and the boosters wired to
// them, the in-level menu with its HUD and result screens, the floating-text canvas and the
// scene's SoundManager. The level set-up (ArcherManager, at start) then shows what the level and
// the player's progress allow.

#include <vector>

#include "content/defence/Armament.h"
#include "content/defence/Battleground.h"
#include "content/defence/LevelHud.h"

namespace bowhold {
class ArcherManager;
class Player_Archer;
class SoundManager;
class SpawnSystemHelper;
class SpecialBoosters;
}  // namespace bowhold

namespace bowhold::content {

inline constexpr const char* kArcherManagerObject = "ArcherManager";
inline constexpr const char* kSoundManagerObject = "SoundManager";

struct PlayerSide {
    Stage stage;
    std::vector<Player_Archer*> archers;  // archer 0 first: its tracking is the level's "enemy in range"
    Armament armament;
    LevelHud hud;
    ArcherManager* archerManager = nullptr;
    SpecialBoosters* boosters = nullptr;
    SoundManager* sound = nullptr;
};

// In the scene being built. Throws DefenceDataError when data/defence.json is missing or invalid.
PlayerSide BuildPlayerSide();

// The effects and texts the player's side takes from the pool, appended to its preload list.
void AddPlayerSidePool(SpawnSystemHelper& pool);

}  // namespace bowhold::content
