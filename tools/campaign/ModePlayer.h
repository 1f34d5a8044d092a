#pragma once
// Plays the levels of the game modes headless as a plausible player would, from a store in which
// the modes are open: each level is started the way its launcher in the home scene starts it, the
// selection dialog is answered through the pointer, and the level is then played out. In an epic
// level the player commands the attackers: it picks the three strongest armies on offer (each
// card's count times the toughness and punch of that enemy, known from the story) and watches. In a
// legendary level it buys the castle's real life first and then the dearest items that still fit,
// and defends as in the story.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/campaign/PlausiblePlayer.h"

namespace bowhold {
class GameObject;
class Runtime;
}

namespace bowhold::campaign {

struct ModeLevel {
    int level;
    const char* launcher;  // the home scene's operation that starts it
};

// 501 ... 511, 513 ... 521, then the final level 202.
const std::vector<ModeLevel>& ModeOrder();

// What an epic card is worth to the player: count x sqrt(health x damage per second).
double ArmyStrength(const std::string& enemy, int count);

// The legendary items the player buys with `budget`, in the order bought (item indices).
std::vector<size_t> LegendaryPurchases(int budget);

class ModeRun {
public:
    // Registers the game's content, makes the boot objects and gives the store the progress of a
    // player who finished the story with the modes open.
    ModeRun(Runtime& runtime, PlayerHabits habits, uint32_t seed);

    std::vector<LevelReport> Play(const std::function<void(const LevelReport&)>& onLevel = {});
    LevelReport PlayMode(const ModeLevel& mode);

    PlausiblePlayer& player() { return player_; }

private:
    void PrimeStore();
    // Presses the widget's centre through the pointer and lets two frames pass.
    void Tap(GameObject* widget);
    bool ChooseEpicArmy(std::string& picked);
    bool BuyLegendaryItems(std::string& bought);
    LevelReport WatchEpic(int level);

    Runtime& runtime_;
    PlayerHabits habits_;
    PlausiblePlayer player_;
};

}  // namespace bowhold::campaign
