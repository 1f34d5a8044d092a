#pragma once
// The families of drawings RegisterArt brings together, one per source file.

#include "engine/gfx/ArtRegistry.h"

namespace bowhold::content::art {

void RegisterSoldierArt(gfx::ArtRegistry& registry);   // skeleton, barbarian, warrior, peasant
void RegisterRangerArt(gfx::ArtRegistry& registry);    // mage, bomber, marksman, archer
void RegisterBeastArt(gfx::ArtRegistry& registry);     // brute, golem, pig, hand, eye
void RegisterMachineArt(gfx::ArtRegistry& registry);   // robots, the walking cannon
void RegisterGiantArt(gfx::ArtRegistry& registry);     // ogre, demon, bat, titan
void RegisterLordArt(gfx::ArtRegistry& registry);      // rider, summoner, reaper, king, witch
void RegisterBulletArt(gfx::ArtRegistry& registry);
void RegisterEffectArt(gfx::ArtRegistry& registry);
void RegisterSceneryArt(gfx::ArtRegistry& registry);
void RegisterUiArt(gfx::ArtRegistry& registry);        // panels, buttons, bars, stars, coins
void RegisterIconArt(gfx::ArtRegistry& registry);      // the icons of boosters and buttons
void RegisterFortressArt(gfx::ArtRegistry& registry);   // wall, tower, gate, bowmen
void RegisterArmouryArt(gfx::ArtRegistry& registry);    // cannons, guns, arrows, balls
void RegisterFieldEffectArt(gfx::ArtRegistry& registry);  // the defence's zones, blasts and boosters
void RegisterHelpArt(gfx::ArtRegistry& registry);  // arrow items, potions, elixirs, specials, pointer

}  // namespace bowhold::content::art
