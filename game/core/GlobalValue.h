/*
 * Gathers the game's shared saved numbers and switches behind static functions, so callers need
 * neither the key text nor the default. A setter is its getter's name with Set in front, except
 * for LevelStar, which is overloaded. Values are stored as given, without clamping, so limits are
 * the caller's task. GameManager relies on these functions to save and restore the item counts
 * around a run and to move coins and progress.
 */
#pragma once
// Typed access to the saved values most Parts share. Nothing is cached: every read goes to the
// preference store with its default, every write goes to it at once.

namespace bowhold {

struct GlobalValue {
    // In memory only, for the life of the process.
    static int levelPlaying;
    static int finishGameAtLevel;
    static float timeSpeedScale;

    // Reads 600 until first written. Adding coins takes a read, a sum and a write by the caller;
    // GameManager saturates that sum.
    static int SavedCoins();
    static void SetSavedCoins(int v);
    // Reads 2 in a fresh store, so winning level 1 or 2 does not raise it; in level history mode,
    // winning level 3 does.
    static int LevelPass();
    static void SetLevelPass(int v);

    // The four item counts read 2 until written. GameManager restores them after a lost run, so a
    // change made during that run does not last.
    static int ItemDoubleArrow();
    static void SetItemDoubleArrow(int v);
    static int ItemTripleArrow();
    static void SetItemTripleArrow(int v);
    static int ItemPoison();
    static void SetItemPoison(int v);
    static int ItemFreeze();
    static void SetItemFreeze(int v);

    // Stored inverted: the key holds 0 while the setting is on.
    static bool isSound();
    // Takes the plain meaning and inverts it inside: SetisSound(false) stores 1.
    static void SetisSound(bool on);
    static bool isMusic();
    static void SetisMusic(bool on);

    static int UpgradeArcher();
    static void SetUpgradeArcher(int v);
    static int UpgradeCannon();
    static void SetUpgradeCannon(int v);
    static int UpgradeLongShoot();
    static void SetUpgradeLongShoot(int v);
    static int UpgradeStrongWall();
    static void SetUpgradeStrongWall(int v);
    // These two are the only saved floats; both read 0 until written.
    static float LongShootExtra();
    static void SetLongShootExtra(float v);
    static float StrongWallExtra();
    static void SetStrongWallExtra(float v);

    // Equipped and Use are separate keys, so setting one leaves the other as it was. Both read 0
    // until written.
    static int SpecialFireEquipped();
    static void SetSpecialFireEquipped(int v);
    static int SpecialFireUse();
    static void SetSpecialFireUse(int v);
    static int SpecialShieldEquipped();
    static void SetSpecialShieldEquipped(int v);
    static int SpecialShieldUse();
    static void SetSpecialShieldUse(int v);
    static int SpecialSlowEquipped();
    static void SetSpecialSlowEquipped(int v);
    static int SpecialSlowUse();
    static void SetSpecialSlowUse(int v);
    static int SpecialDamageEquipped();
    static void SetSpecialDamageEquipped(int v);
    static int SpecialDamageUse();
    static void SetSpecialDamageUse(int v);

    static int PoisonCloudEquipped();
    static void SetPoisonCloudEquipped(int v);
    static int PoisonCloudUse();
    static void SetPoisonCloudUse(int v);
    static int FireSuperWeaponEquipped();
    static void SetFireSuperWeaponEquipped(int v);
    static int FireSuperWeaponUse();
    static void SetFireSuperWeaponUse(int v);
    static int LightningSuperWeaponEquipped();
    static void SetLightningSuperWeaponEquipped(int v);
    static int LightningSuperWeaponUse();
    static void SetLightningSuperWeaponUse(int v);

    static int isIncreasesFirePriceEquipped();
    static void SetisIncreasesFirePriceEquipped(int v);
    // Multipliers: 1 means "not bought".
    static int isIncreasesFire();
    // Whole numbers only, so a factor such as 1.5 cannot be stored.
    static void SetisIncreasesFire(int v);
    static int isIncreasesWeapons();
    static void SetisIncreasesWeapons(int v);
    static int isIncreasesArchers();
    static void SetisIncreasesArchers(int v);
    static int isIncreasesBomb();
    static void SetisIncreasesBomb(int v);
    static int isIncreasesSpecial();
    static void SetisIncreasesSpecial(int v);
    static int isIncreasesBoostPoison();
    static void SetisIncreasesBoostPoison(int v);
    static int isIncreasesCannon();
    static void SetisIncreasesCannon(int v);
    static int isIncreasesLife();  // extra fortress health; 0 = not bought
    static void SetisIncreasesLife(int v);
    static int isIncreasesFireElixir();
    static void SetisIncreasesFireElixir(int v);
    static int isIncreasesPoisonElixir();
    static void SetisIncreasesPoisonElixir(int v);
    static int isIncreasesEletricElixir();
    static void SetisIncreasesEletricElixir(int v);

    // Stars of a story level under "LevelStars<level>"; 3 when never written.
    static void LevelStar(int level, int stars);
    // The number of arguments picks the direction: LevelStar(5) reads, LevelStar(5, 2) writes.
    static int LevelStar(int level);
};

}  // namespace bowhold
