/*
 * Prepares a level before play: Apply reads saved progress and purchases, shows the matching
 * archers, cannons, weapons and equipment, and writes the preference keys that describe the run.
 * The steps have a fixed order because several of them write the same key and the last write
 * stands. The clearest case is maxCoin, which starts at the level's cap and may then be replaced
 * by the hidden-level, challenge, story and replay steps.
 */
#include "game/defence/LevelSetup.h"

#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "game/core/GlobalValue.h"
#include "game/defence/ArcherManager.h"
#include "game/defence/LevelCompletion.h"
#include "game/defence/Player_Archer.h"
#include "game/defence/Player_Cannon.h"
#include "game/services/SoundManager.h"

namespace bowhold {

namespace {

constexpr int kFireSpecialOn = 1;

int Pref(std::string_view key) { return PlayerPrefs::GetInt(key, 0); }
void Set(std::string_view key, int value) { PlayerPrefs::SetInt(key, value); }
void CreateIfAbsent(std::string_view key) {
    if (!PlayerPrefs::HasKey(key)) Set(key, 0);
}

bool IsOneOf(int level, std::initializer_list<int> levels) {
    for (int l : levels)
        if (l == level) return true;
    return false;
}
// Both ends are included and even levels are refused: 501 to 511 accepts 501, 503, 505, 507, 509
// and 511.
bool IsOddIn(int level, int first, int last) { return level >= first && level <= last && level % 2 != 0; }
bool IsEpic(int level) { return IsOddIn(level, 501, 511); }
bool IsLegendary(int level) { return IsOddIn(level, 513, 521); }
bool IsChallenge(int level) { return IsOddIn(level, 705, 715); }

template <class Unit>
void ShowUnit(const std::vector<Ref<Unit>>& units, size_t i, bool shown) {
    // Indexes past the end and empty references are skipped, so a scene may hold fewer units than
    // callers ask for.
    if (i < units.size())
        if (Unit* u = units[i].get()) u->gameObject()->SetActive(shown);
}

void HideWeapons(ArcherManager& m) {
    for (size_t i = 0; i < 4; ++i) ShowUnit(m.weapons, i, false);
}

void PlayFireSpecial() {
    if (SoundManager* sound = SoundManager::Instance) sound->PlayFire();
    Set("objSpecialFire", kFireSpecialOn);
}

// A hidden level pays its coins only until it has been won once.
int OnceCoins(const char* passedKey) { return Pref(passedKey) == 1 ? 0 : 1000; }

}  // namespace

// The whole name has to be a number that fits an int: "12" gives 12, while "12b" leaves a rest and
// "99999999999" is out of range. On failure `level` keeps its old value.
bool LevelSetup::ParseLevel(std::string_view sceneName, int& level) {
    int value = 0;
    const char* end = sceneName.data() + sceneName.size();
    const auto [ptr, ec] = std::from_chars(sceneName.data(), end, value);
    if (sceneName.empty() || ec != std::errc{} || ptr != end) return false;
    level = value;
    return true;
}

// Upper bounds are inclusive: level 10 gives 300, level 11 gives 400 and level 41 gives 500.
int LevelSetup::CoinCap(int level) {
    if (level <= 10) return 300;
    if (level <= 40) return 400;
    return 500;
}

// The upgrade adds to the default and the sum is held to the units present: default 1, upgrade 2
// and count 5 give 3, while upgrade 9 gives 5. A negative upgrade returns the default as it
// stands.
int LevelSetup::UnitsInPlay(int defaultCount, int upgrade, int count) {
    const int64_t n = int64_t{defaultCount} + upgrade;  // a broken upgrade value cannot wrap
    if (n < defaultCount) return defaultCount;
    if (n > count) return count;
    return static_cast<int>(n);
}

void LevelSetup::Apply(ArcherManager& m) {
    const int level = m.currentLevel;
    const int levelPass = GlobalValue::LevelPass();
    ResetRunKeys();
    ShowArchers(m);
    ShowCannons(m);
    // Cleared before Equip and the dodge branch, since either may set it to 1 again through
    // PlayFireSpecial.
    Set("objSpecialFire", 0);
    Set("isPlaySoundRain", 0);
    // On these four levels the equipment step is skipped, and isCanLoadBooster keeps whatever
    // value it had.
    if (!IsOneOf(level, {4, 701, 705, 707})) Equip(m);
    ShowWeapons(m, level, levelPass);
    Set("maxCoin", CoinCap(level));
    // Has to follow ShowWeapons, because on some levels it hides the weapons that step has just
    // shown, and CoinCap, whose maxCoin it replaces.
    HiddenLevels(m, level);
    IdleSettings(m);
    m.ResetBoosters();
    CoinTierAndAds(level);
    if (Pref("isMinigameDodge") == 1) PlayFireSpecial();
    Challenges(level);
    StoryAndReturns(level);
    EpicAndLegendary(m, level);
    ReplayAndFinal(level, levelPass);
    // This last write settles maxCoin at 0 for these levels, whatever the earlier steps and the
    // replay rule put there.
    if (IsOneOf(level, {701, 703, 905})) Set("maxCoin", 0);
    ArcherControls(levelPass);
}

void LevelSetup::ResetRunKeys() {
    for (const char* key : {"isMiniGameWin", "maxCoin", "useAutoShieldBoost", "BigBallCanExplode",
                            "GunAndSpecialExplode", "isLevel501", "isLevel505", "isLevel507", "isLevel511",
                            "isLevel521"})
        Set(key, 0);
    // Gift marks have to outlive a run, so they are created at 0 only when absent; clearing them
    // would let LevelCompletion pay the gift again.
    for (const char* key : {"IsGotGiftCoin1", "IsGotGiftCoin2", "IsGotGiftCoin3"}) CreateIfAbsent(key);
}

// The modes that field every archer still count only the bought ones as in play.
void LevelSetup::ShowArchers(ArcherManager& m) {
    const int n = UnitsInPlay(m.defaultArchers, GlobalValue::UpgradeArcher(), static_cast<int>(m.archers.size()));
    bool all = false;
    for (const char* mode : {"isMinigameDodge", "isDiscoveredLevel1", "isPremiumLevel", "isSwitchLevel"})
        all = all || Pref(mode) == 1;
    // Both outcomes are written, so the active state an archer had in the scene doesn't matter.
    for (size_t i = 0; i < m.archers.size(); ++i) ShowUnit(m.archers, i, all || static_cast<int64_t>(i) < n);
    m.AvailableAchers = n;
}

void LevelSetup::ShowCannons(ArcherManager& m) {
    const int n = UnitsInPlay(m.defaultCannon, GlobalValue::UpgradeCannon(), static_cast<int>(m.cannons.size()));
    for (size_t i = 0; i < m.cannons.size(); ++i) ShowUnit(m.cannons, i, static_cast<int64_t>(i) < n);
}

void LevelSetup::Equip(ArcherManager& m) {
    m.isCanLoadBooster = true;
    const std::pair<Ref<GameObject>*, int> equipment[] = {
        {&m.objSpecialShield, GlobalValue::SpecialShieldUse()},
        {&m.objSpecialSlow, GlobalValue::SpecialSlowUse()},
        {&m.objSpecialDamage, GlobalValue::SpecialDamageUse()},
        {&m.objPoisonCloud, GlobalValue::PoisonCloudUse()},
        {&m.objGunFire, GlobalValue::FireSuperWeaponUse()},
        {&m.objGunEletric, GlobalValue::LightningSuperWeaponUse()},
    };
    // This only switches objects on; equipment that isn't in use keeps the state it already had.
    for (const auto& [obj, use] : equipment)
        if (use == 1 && *obj) (*obj)->SetActive(true);
    // Kept out of the table because showing the fire special also starts its sound and records it
    // in objSpecialFire.
    if (GlobalValue::SpecialFireUse() == 1 && m.objSpecialFire) {
        m.objSpecialFire->SetActive(true);
        PlayFireSpecial();
    }
}

// Each weapon needs both a late enough level and enough story progress; the chain stops at the
// first level that is too early.
void LevelSetup::ShowWeapons(ArcherManager& m, int level, int levelPass) {
    if (!IsOneOf(level, {701, 705, 707}) && level < 9) return;
    // Level 20 with a levelPass of 22 shows weapons 0 and 1: the test for 23 returns before weapon
    // 2 is considered.
    if (levelPass >= 8) ShowUnit(m.weapons, 0, true);
    if (level < 16) return;
    if (levelPass >= 15) ShowUnit(m.weapons, 1, true);
    if (level < 23) return;
    if (levelPass >= 22) ShowUnit(m.weapons, 2, true);
    if (level < 33) return;
    if (levelPass >= 32) ShowUnit(m.weapons, 3, true);
    // Takes back weapons that may have been shown just above: 705, 707 and 709 lose weapon 3, 711
    // and 713 lose both 3 and 2, and 715 loses only 2.
    if (IsOneOf(level, {705, 707, 709, 711, 713})) ShowUnit(m.weapons, 3, false);
    if (IsOneOf(level, {711, 713, 715})) ShowUnit(m.weapons, 2, false);
    if (level < 171) return;
    if (levelPass >= 170) ShowUnit(m.super_weapons, 0, true);
    if (level < 189) return;
    if (levelPass >= 188) ShowUnit(m.super_weapons, 1, true);
}

void LevelSetup::HiddenLevels(ArcherManager& m, int level) {
    if (IsOneOf(level, {700, 701, 899})) {
        HideWeapons(m);
        Set("maxCoin", OnceCoins("PassedDiscoveredLevel1"));
    }
    if (level == 903) {
        Set("IsEnemyNoAttack", 1);
        Set("IsPlayNoAttack", 1);
        Set("maxCoin", 1000);
        HideWeapons(m);
    }
    if (level == 703) Set("maxCoin", OnceCoins("PassedDiscoveredLevel2"));
}

// The 25-idle setting leaves the boosters to the player's buttons.
void LevelSetup::IdleSettings(ArcherManager& m) {
    // The 100-idle setting is tested first and wins if both are on; with neither, the manager's
    // fields are left alone.
    if (Pref("GameMode100Idle") == 1) {
        m.isGameMode100Idle = true;
    } else if (Pref("GameMode25Idle") == 1) {
        m.is50Idle = true;
        m.UseBoostAutomatic = false;
    }
}

void LevelSetup::CoinTierAndAds(int level) {
    // Level 50 gives 0, levels 51 to 90 give 1, and 91 upward gives 2.
    Set("isGetCoin50", level >= 91 ? 2 : (level >= 51 ? 1 : 0));
    // The dodge mini-game keeps what its launcher wrote.
    if (Pref("isMinigameDodge") == 0) Set("isShowInterstitialAd", 0);
    // Outside the dodge mini-game, level 8 or 10 ends with 1 and level 9 with 0.
    if (level >= 8 && level % 2 == 0) Set("isShowInterstitialAd", 1);
}

void LevelSetup::Challenges(int level) {
    // Cleared first, so a challenge played earlier doesn't mark the next ordinary level as one.
    Set("isChallengeGame", 0);
    if (!IsChallenge(level)) return;
    // The key can't be null here, because each odd level from 705 to 715 has a row in the
    // completion table. Widening IsChallenge requires a matching row there, since a null key can't
    // become a string_view.
    Set("maxCoin", Pref(LevelCompletion::CompletionKey(level)) == 1 ? 0 : 1500);
    Set("isChallengeGame", 1);
}

void LevelSetup::StoryAndReturns(int level) {
    Set("isLevelHistoryMode", level >= 1 && level <= 200 ? 1 : 0);
    // Replaces the amount HiddenLevels chose for 899 from PassedDiscoveredLevel1.
    if (level == 899) Set("maxCoin", 1000);
    if (level == 905) Set("maxCoin", OnceCoins("ChallengeHiddenLevel"));
    for (const char* key : {"isFnishAndGoToNextGame", "isFnishAndGoToChallengeMap", "isFnishAndGoToEpicMap",
                            "isFnishAndGoToLegendaryMap"})
        Set(key, 0);
}

// The epic flag is only ever raised here: the home scene clears it.
void LevelSetup::EpicAndLegendary(ArcherManager& m, int level) {
    if (IsEpic(level)) Set("isPlayEpicGameMode", 1);
    if (level == 501) Set("isLevel501", 1);
    if (level == 505) Set("isLevel505", 1);
    if (level == 507) Set("isLevel507", 1);
    if (level == 511) {
        Set("lifeStealX", 3);
        Set("isLevel511", 1);
    }
    if (!IsLegendary(level)) return;
    // Like the epic flag, this one is raised here and not cleared for other levels.
    Set("isPlayLegendaryGameMode", 1);
    m.LegendaryReset();
    if (level == 521) {
        Set("isLevel521", 1);
        Set("lifeStealX", 3);
    }
}

// A level already won pays at most 50 coins.
void LevelSetup::ReplayAndFinal(int level, int levelPass) {
    Set("isAttackEnemyBossM17", 0);
    Set("LessCoin", 0);
    // The comparison is purely numeric: level 12 with a levelPass of 30 counts as already won, and
    // its cap of 400 becomes 50.
    if (levelPass >= level) {
        Set("LessCoin", 1);
        Set("maxCoin", 50);
    }
    if (level == 202) {
        Set("isPlaySoundRain", 1);
        Set("isTutorialFinal", 1);
    }
}

// Tiredness, arrow power and extra power start afresh every run.
void LevelSetup::ArcherControls(int levelPass) {
    Set("countShootToTired", 0);
    // These two keep a stored value from run to run, unlike the counters around them, which are
    // set to 0 each time.
    CreateIfAbsent("tutorialToTired");
    CreateIfAbsent("IsTutorialToBomb");
    Set("isExtraPower", 0);
    // Up to a levelPass of 5 every run writes 0; from 6 on the stored value is kept.
    if (levelPass <= 5) Set("IsTutorialExtraPower", 0);
    Set("IncreaseArrow", 0);
}

}  // namespace bowhold
