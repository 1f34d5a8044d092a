#pragma once
// The story campaign in one headless runtime: the levels in story order, each played by a
// PlausiblePlayer, with a visit to the shop after each. A run that starts past the first level
// first gives the store the progress of a player who won every earlier level.

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/campaign/PlausiblePlayer.h"

namespace bowhold {
class Runtime;
}

namespace bowhold::campaign {

struct CampaignOptions {
    int firstLevel = 1;   // story levels from firstLevel to lastLevel, in story order
    int lastLevel = 202;
    uint32_t seed = 0;    // the player's own habits; the runtime has its own seed
    PlayerHabits habits;
};

// 1 to 70, then 201 and 202.
const std::vector<int>& StoryOrder();

// The coins a won level pays a player who kills every enemy of its waves, with the level reached
// so far deciding whether it is a replay.
int ExpectedCoins(int level, int levelPass);

class CampaignRun {
public:
    // Registers the game's content in `runtime` (which must be current and hold the store to use)
    // and makes its boot objects.
    CampaignRun(Runtime& runtime, CampaignOptions options);

    // Levels reached and coins as if every story level before options.firstLevel had been won,
    // with the shop visited after each.
    void PrimeEarlierLevels();

    // Plays the chosen levels; `onLevel` sees each report as soon as the level ends.
    std::vector<LevelReport> Play(const std::function<void(const LevelReport&)>& onLevel = {});

    PlausiblePlayer& player() { return player_; }

private:
    bool Chosen(int level) const { return level >= options_.firstLevel && level <= options_.lastLevel; }

    Runtime& runtime_;
    CampaignOptions options_;
    PlausiblePlayer player_;
};

}  // namespace bowhold::campaign
