#pragma once
// The player's side of a level scene, set up once from the level number and the mode flags the
// home scene left: which archers, cannons, weapons and equipped specials take part, the coin cap
// of the run, and the run's flags other behaviours read. A later write to the same key wins.

#include <string_view>

namespace bowhold {

class ArcherManager;

class LevelSetup {
public:
    // A level scene is named by its number in decimal; false (and `level` untouched) otherwise.
    static bool ParseLevel(std::string_view sceneName, int& level);

    // The coin cap by level number alone, before the hidden, challenge and replay rules.
    static int CoinCap(int level);
    // n := defaultCount + upgrade, kept within [defaultCount, count] (an upgrade past the list
    // leaves every unit in).
    static int UnitsInPlay(int defaultCount, int upgrade, int count);

    static void Apply(ArcherManager& manager);

private:
    static void ResetRunKeys();
    static void ShowArchers(ArcherManager& m);
    static void ShowCannons(ArcherManager& m);
    static void Equip(ArcherManager& m);
    static void ShowWeapons(ArcherManager& m, int level, int levelPass);
    static void HiddenLevels(ArcherManager& m, int level);
    static void IdleSettings(ArcherManager& m);
    static void CoinTierAndAds(int level);
    static void Challenges(int level);
    static void StoryAndReturns(int level);
    static void EpicAndLegendary(ArcherManager& m, int level);
    static void ReplayAndFinal(int level, int levelPass);
    static void ArcherControls(int levelPass);
};

}  // namespace bowhold
