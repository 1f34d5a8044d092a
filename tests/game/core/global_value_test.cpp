/*
 * Checks the typed accessors against the raw preference keys they stand for, then the component
 * that prepares those preferences at start-up. Values are written through one side and read
 * through the other, so a wrong key shows up even when an accessor agrees with itself. The default
 * checks depend on the fixture's store starting without these keys. Saved games depend on the key
 * strings, so they are spelled here exactly as stored, including the odd ones.
 */
#include <gtest/gtest.h>

#include "engine/PlayerPrefs.h"
#include "game/core/GlobalValue.h"
#include "game/core/MyInit.h"
#include "tests/support/game/RuntimeFixture.h"

using namespace bowhold;

namespace {

using GlobalValueTest = test::RuntimeFixture;

// One row ties a stored key to its getter, its setter and the value read while the key is absent.
// Plain function pointers are enough because the accessors are static.
struct IntValue {
    const char* key;
    int (*get)();
    void (*set)(int);
    int def;
};

// A key need not match its accessor's name: LevelPass is stored as "LevelReached" and SavedCoins
// as "Coins". The defaults also differ within a family: the isIncreases values start at 1, except
// isIncreasesFirePriceEquipped and isIncreasesLife, which start at 0. A new integer value needs a
// row here to be covered.
const IntValue kIntValues[] = {
    {"Coins", GlobalValue::SavedCoins, GlobalValue::SetSavedCoins, 600},
    {"LevelReached", GlobalValue::LevelPass, GlobalValue::SetLevelPass, 2},
    {"ItemDoubleArrow", GlobalValue::ItemDoubleArrow, GlobalValue::SetItemDoubleArrow, 2},
    {"ItemTripleArrow", GlobalValue::ItemTripleArrow, GlobalValue::SetItemTripleArrow, 2},
    {"ItemPoison", GlobalValue::ItemPoison, GlobalValue::SetItemPoison, 2},
    {"ItemFreeze", GlobalValue::ItemFreeze, GlobalValue::SetItemFreeze, 2},
    {"UpgradeArcher", GlobalValue::UpgradeArcher, GlobalValue::SetUpgradeArcher, 0},
    {"UpgradeCannon", GlobalValue::UpgradeCannon, GlobalValue::SetUpgradeCannon, 0},
    {"UpgradeLongShoot", GlobalValue::UpgradeLongShoot, GlobalValue::SetUpgradeLongShoot, 0},
    {"UpgradeStrongWall", GlobalValue::UpgradeStrongWall, GlobalValue::SetUpgradeStrongWall, 0},
    {"SpecialFireEquipped", GlobalValue::SpecialFireEquipped, GlobalValue::SetSpecialFireEquipped, 0},
    {"SpecialFireUse", GlobalValue::SpecialFireUse, GlobalValue::SetSpecialFireUse, 0},
    {"SpecialShieldEquipped", GlobalValue::SpecialShieldEquipped, GlobalValue::SetSpecialShieldEquipped, 0},
    {"SpecialShieldUse", GlobalValue::SpecialShieldUse, GlobalValue::SetSpecialShieldUse, 0},
    {"SpecialSlowEquipped", GlobalValue::SpecialSlowEquipped, GlobalValue::SetSpecialSlowEquipped, 0},
    {"SpecialSlowUse", GlobalValue::SpecialSlowUse, GlobalValue::SetSpecialSlowUse, 0},
    {"SpecialDamageEquipped", GlobalValue::SpecialDamageEquipped, GlobalValue::SetSpecialDamageEquipped, 0},
    {"SpecialDamageUse", GlobalValue::SpecialDamageUse, GlobalValue::SetSpecialDamageUse, 0},
    {"PoisonCloudEquipped", GlobalValue::PoisonCloudEquipped, GlobalValue::SetPoisonCloudEquipped, 0},
    {"PoisonCloudUse", GlobalValue::PoisonCloudUse, GlobalValue::SetPoisonCloudUse, 0},
    {"FireSuperWeaponEquipped", GlobalValue::FireSuperWeaponEquipped, GlobalValue::SetFireSuperWeaponEquipped, 0},
    {"FireSuperWeaponUse", GlobalValue::FireSuperWeaponUse, GlobalValue::SetFireSuperWeaponUse, 0},
    {"LightningSuperWeaponEquipped", GlobalValue::LightningSuperWeaponEquipped, GlobalValue::SetLightningSuperWeaponEquipped, 0},
    {"LightningSuperWeaponUse", GlobalValue::LightningSuperWeaponUse, GlobalValue::SetLightningSuperWeaponUse, 0},
    {"isIncreasesFirePriceEquipped", GlobalValue::isIncreasesFirePriceEquipped, GlobalValue::SetisIncreasesFirePriceEquipped, 0},
    {"isIncreasesFire", GlobalValue::isIncreasesFire, GlobalValue::SetisIncreasesFire, 1},
    {"isIncreasesWeapons", GlobalValue::isIncreasesWeapons, GlobalValue::SetisIncreasesWeapons, 1},
    {"isIncreasesArchers", GlobalValue::isIncreasesArchers, GlobalValue::SetisIncreasesArchers, 1},
    {"isIncreasesBomb", GlobalValue::isIncreasesBomb, GlobalValue::SetisIncreasesBomb, 1},
    {"isIncreasesSpecial", GlobalValue::isIncreasesSpecial, GlobalValue::SetisIncreasesSpecial, 1},
    {"isIncreasesBoostPoison", GlobalValue::isIncreasesBoostPoison, GlobalValue::SetisIncreasesBoostPoison, 1},
    {"isIncreasesCannon", GlobalValue::isIncreasesCannon, GlobalValue::SetisIncreasesCannon, 1},
    {"isIncreasesLife", GlobalValue::isIncreasesLife, GlobalValue::SetisIncreasesLife, 0},
    {"isIncreasesFireElixir", GlobalValue::isIncreasesFireElixir, GlobalValue::SetisIncreasesFireElixir, 1},
    {"isIncreasesPoisonElixir", GlobalValue::isIncreasesPoisonElixir, GlobalValue::SetisIncreasesPoisonElixir, 1},
    {"isIncreasesEletricElixir", GlobalValue::isIncreasesEletricElixir, GlobalValue::SetisIncreasesEletricElixir, 1},
};

// The store is not emptied between rows. A getter that read an earlier row's key would therefore
// return 1234 instead of its own default in the first check.
TEST_F(GlobalValueTest, EachIntValueReadsItsDefaultAndWritesItsOwnKey) {
    for (const IntValue& v : kIntValues) {
        SCOPED_TRACE(v.key);
        EXPECT_EQ(v.get(), v.def);
        v.set(v.def);
        EXPECT_EQ(v.get(), v.def);  // writing the default back changes nothing a reader sees
        v.set(1234);
        // Read by the raw key, which catches a getter and setter that share the same wrong key.
        EXPECT_EQ(PlayerPrefs::GetInt(v.key), 1234);
        EXPECT_EQ(v.get(), 1234);
    }
}

// The two values differ, so swapped keys would be noticed. Both 0.5 and 0.25 are exact in binary,
// which makes the plain equality checks sound.
TEST_F(GlobalValueTest, FloatValuesDefaultToZeroAndWriteTheirKeys) {
    EXPECT_EQ(GlobalValue::LongShootExtra(), 0.0f);
    EXPECT_EQ(GlobalValue::StrongWallExtra(), 0.0f);
    GlobalValue::SetLongShootExtra(0.5f);
    GlobalValue::SetStrongWallExtra(0.25f);
    EXPECT_EQ(PlayerPrefs::GetFloat("LongShootExtra"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("StrongWallExtra"), 0.25f);
}

// The stored number means "off": 1 is silent and 0 is audible. A key that was never written reads
// as 0 and so leaves the sound on. Code that reads these keys directly has to apply the same
// inversion.
TEST_F(GlobalValueTest, SoundAndMusicAreOnByDefaultAndStoredInverted) {
    EXPECT_TRUE(GlobalValue::isSound());
    EXPECT_TRUE(GlobalValue::isMusic());
    GlobalValue::SetisSound(false);
    GlobalValue::SetisMusic(false);
    EXPECT_EQ(PlayerPrefs::GetInt("isSound"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("isMusic"), 1);
    EXPECT_FALSE(GlobalValue::isSound());
    GlobalValue::SetisSound(true);
    EXPECT_EQ(PlayerPrefs::GetInt("isSound"), 0);
    EXPECT_TRUE(GlobalValue::isSound());
}

// The overload with one argument reads and the one with two writes. The level number is appended
// to the key, so level 7 uses "LevelStars7", and writing it must leave level 12 at its default of
// 3.
TEST_F(GlobalValueTest, LevelStarDefaultsToThreeAndUsesTheNumberedKey) {
    EXPECT_EQ(GlobalValue::LevelStar(7), 3);
    GlobalValue::LevelStar(7, 1);
    EXPECT_EQ(GlobalValue::LevelStar(7), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelStars7", -1), 1);
    EXPECT_EQ(GlobalValue::LevelStar(12), 3);
}

// Two groups of keys are treated differently. The first four are created only when missing, so the
// values written here must survive; the nine in the list go back to 0 each time.
TEST_F(GlobalValueTest, MyInitResetsRunFlagsAndCreatesOnlyMissingOnes) {
    PlayerPrefs::SetInt("isFnishAndGoToNextGame", 1);
    // 4 differs from the first-run value of 1, so a needless rewrite of this key would be seen.
    PlayerPrefs::SetInt("currentWord", 4);
    PlayerPrefs::SetInt("isFirstGameOver", 1);
    PlayerPrefs::SetInt("removeInterstitialAds", 1);
    for (const char* key : {"isLoadAdVideo", "isRewardedVideo", "isRewardedCoinSmall", "isRewardedCoinMedium",
                            "isRewardedCoinBig", "isShieldBoosterEnabled", "isSlowBoosterEnabled",
                            "isDamageBoosterEnabled", "isUpdateLevelUnlock"})
        PlayerPrefs::SetInt(key, 1);

    // The component does its work while it is being added, as no frame is run before the checks.
    Add<MyInit>("init");

    EXPECT_EQ(PlayerPrefs::GetInt("isFnishAndGoToNextGame"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("currentWord"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("isFirstGameOver"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("removeInterstitialAds"), 1);
    for (const char* key : {"isLoadAdVideo", "isRewardedVideo", "isRewardedCoinSmall", "isRewardedCoinMedium",
                            "isRewardedCoinBig", "isShieldBoosterEnabled", "isSlowBoosterEnabled",
                            "isDamageBoosterEnabled", "isUpdateLevelUnlock"})
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0) << key;
}

// The other half of the rule for the four keys that are kept: when missing they are created,
// currentWord with 1 and the rest with 0.
TEST_F(GlobalValueTest, MyInitOnAnEmptyStoreCreatesTheFirstRunKeys) {
    Add<MyInit>("init");
    EXPECT_EQ(PlayerPrefs::GetInt("currentWord"), 1);
    for (const char* key : {"isFnishAndGoToNextGame", "isFirstGameOver", "removeInterstitialAds"}) {
        // A plain read of an absent key could also give 0, so the key's existence is checked on
        // its own.
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
        EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0) << key;
    }
}

}  // namespace
