/*
 * Implements the saved values as thin calls to PlayerPrefs, most of them generated by two macros
 * that tie a getter and a setter to one key. A default lives only in the getter and is not written
 * here, so changing it changes what a player without that key sees. The sound and music switches
 * and the level stars are written by hand because they convert the value or build the key. Only
 * the three statics at the top stay in memory.
 */
#include "game/core/GlobalValue.h"

#include <string>

#include "engine/PlayerPrefs.h"

namespace bowhold {

// Back to 1 at each process start. GameManager compares it with LevelPass after a win, so it has
// to be set before a run that should count as progress.
int GlobalValue::levelPlaying = 1;
int GlobalValue::finishGameAtLevel = 70;
float GlobalValue::timeSpeedScale = 1.25f;

// One getter and one setter per key; float values are stored under their own name.
#define BOWHOLD_INT_VALUE(Name, Key, Default)                              \
    int GlobalValue::Name() { return PlayerPrefs::GetInt(Key, Default); } \
    void GlobalValue::Set##Name(int v) { PlayerPrefs::SetInt(Key, v); }
// The accessor's name is also the key, so renaming a float accessor would leave its saved value
// behind. The int macro takes the key separately and has no such tie.
#define BOWHOLD_FLOAT_VALUE(Name, Default)                                       \
    float GlobalValue::Name() { return PlayerPrefs::GetFloat(#Name, Default); } \
    void GlobalValue::Set##Name(float v) { PlayerPrefs::SetFloat(#Name, v); }

// Here the key differs from the accessor's name; existing saves are found only while the key text
// stays the same.
BOWHOLD_INT_VALUE(SavedCoins, "Coins", 600)
BOWHOLD_INT_VALUE(LevelPass, "LevelReached", 2)

BOWHOLD_INT_VALUE(ItemDoubleArrow, "ItemDoubleArrow", 2)
BOWHOLD_INT_VALUE(ItemTripleArrow, "ItemTripleArrow", 2)
BOWHOLD_INT_VALUE(ItemPoison, "ItemPoison", 2)
BOWHOLD_INT_VALUE(ItemFreeze, "ItemFreeze", 2)

BOWHOLD_INT_VALUE(UpgradeArcher, "UpgradeArcher", 0)
BOWHOLD_INT_VALUE(UpgradeCannon, "UpgradeCannon", 0)
BOWHOLD_INT_VALUE(UpgradeLongShoot, "UpgradeLongShoot", 0)
BOWHOLD_INT_VALUE(UpgradeStrongWall, "UpgradeStrongWall", 0)
BOWHOLD_FLOAT_VALUE(LongShootExtra, 0.0f)
BOWHOLD_FLOAT_VALUE(StrongWallExtra, 0.0f)

BOWHOLD_INT_VALUE(SpecialFireEquipped, "SpecialFireEquipped", 0)
BOWHOLD_INT_VALUE(SpecialFireUse, "SpecialFireUse", 0)
BOWHOLD_INT_VALUE(SpecialShieldEquipped, "SpecialShieldEquipped", 0)
BOWHOLD_INT_VALUE(SpecialShieldUse, "SpecialShieldUse", 0)
BOWHOLD_INT_VALUE(SpecialSlowEquipped, "SpecialSlowEquipped", 0)
BOWHOLD_INT_VALUE(SpecialSlowUse, "SpecialSlowUse", 0)
BOWHOLD_INT_VALUE(SpecialDamageEquipped, "SpecialDamageEquipped", 0)
BOWHOLD_INT_VALUE(SpecialDamageUse, "SpecialDamageUse", 0)

BOWHOLD_INT_VALUE(PoisonCloudEquipped, "PoisonCloudEquipped", 0)
BOWHOLD_INT_VALUE(PoisonCloudUse, "PoisonCloudUse", 0)
BOWHOLD_INT_VALUE(FireSuperWeaponEquipped, "FireSuperWeaponEquipped", 0)
BOWHOLD_INT_VALUE(FireSuperWeaponUse, "FireSuperWeaponUse", 0)
BOWHOLD_INT_VALUE(LightningSuperWeaponEquipped, "LightningSuperWeaponEquipped", 0)
BOWHOLD_INT_VALUE(LightningSuperWeaponUse, "LightningSuperWeaponUse", 0)

BOWHOLD_INT_VALUE(isIncreasesFirePriceEquipped, "isIncreasesFirePriceEquipped", 0)
BOWHOLD_INT_VALUE(isIncreasesFire, "isIncreasesFire", 1)
BOWHOLD_INT_VALUE(isIncreasesWeapons, "isIncreasesWeapons", 1)
BOWHOLD_INT_VALUE(isIncreasesArchers, "isIncreasesArchers", 1)
BOWHOLD_INT_VALUE(isIncreasesBomb, "isIncreasesBomb", 1)
BOWHOLD_INT_VALUE(isIncreasesSpecial, "isIncreasesSpecial", 1)
BOWHOLD_INT_VALUE(isIncreasesBoostPoison, "isIncreasesBoostPoison", 1)
BOWHOLD_INT_VALUE(isIncreasesCannon, "isIncreasesCannon", 1)
BOWHOLD_INT_VALUE(isIncreasesLife, "isIncreasesLife", 0)
BOWHOLD_INT_VALUE(isIncreasesFireElixir, "isIncreasesFireElixir", 1)
BOWHOLD_INT_VALUE(isIncreasesPoisonElixir, "isIncreasesPoisonElixir", 1)
BOWHOLD_INT_VALUE(isIncreasesEletricElixir, "isIncreasesEletricElixir", 1)

#undef BOWHOLD_INT_VALUE
#undef BOWHOLD_FLOAT_VALUE

bool GlobalValue::isSound() { return PlayerPrefs::GetInt("isSound", 0) == 0; }
// On is stored as 0, which is also what a missing key reads as, so both switches start on.
void GlobalValue::SetisSound(bool on) { PlayerPrefs::SetInt("isSound", on ? 0 : 1); }
bool GlobalValue::isMusic() { return PlayerPrefs::GetInt("isMusic", 0) == 0; }
void GlobalValue::SetisMusic(bool on) { PlayerPrefs::SetInt("isMusic", on ? 0 : 1); }

// Each level has its own key: level 12 is saved under "LevelStars12". Neither number is
// range-checked.
void GlobalValue::LevelStar(int level, int stars) { PlayerPrefs::SetInt("LevelStars" + std::to_string(level), stars); }
int GlobalValue::LevelStar(int level) { return PlayerPrefs::GetInt("LevelStars" + std::to_string(level), 3); }

}  // namespace bowhold
