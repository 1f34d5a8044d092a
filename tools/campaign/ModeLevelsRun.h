#pragma once
// The levels outside the story, played headless from a store where every mode is open: the six
// challenges and the hidden one, the hidden and discovered levels, the special, premium and switch
// levels and the two mini-games. Each is entered with the preference-store flags its launcher in
// the home scene writes, and played by a plausible player: the story's player for the battles, a
// player who reads the signal for the switch level, one who turns the enemies back in the dodge
// game, and one who remembers cards (not perfectly) in the memory game.

#include <functional>
#include <string>
#include <vector>

#include "tools/campaign/CampaignRun.h"

namespace bowhold::campaign {

struct ModeLevelReport {
    std::string scene;
    LevelReport report;  // level 0 for the memory game
    std::string detail;  // what the special player did
};

// The scenes in the order they are played.
const std::vector<std::string>& ModeScenes();

class ModeLevelsRun {
public:
    ModeLevelsRun(Runtime& runtime, CampaignOptions options);

    // Every story level won with the shop visited after each, then the level reached raised so
    // that every mode's gate is open.
    void PrimeUnlockedStore();

    std::vector<ModeLevelReport> Play(const std::vector<std::string>& scenes,
                                      const std::function<void(const ModeLevelReport&)>& onLevel = {});

    PlausiblePlayer& player() { return story_.player(); }

private:
    ModeLevelReport PlayOne(const std::string& scene);

    Runtime& runtime_;
    CampaignOptions options_;
    CampaignRun story_;
};

}  // namespace bowhold::campaign
