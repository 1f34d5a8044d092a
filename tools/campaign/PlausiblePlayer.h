#pragma once
// Plays one level of a headless runtime the way a player who knows the controls would: taps the
// battlefield for arrow power while the taps still pay, double-taps the archers awake when they
// tire, swipes right once for the extra power, presses the castle-strengthening button when the
// gray life runs low, and otherwise watches. It acts through the pointer, one input a frame, and
// reads only what the screen shows (enemies in range, the bars and the buttons).

#include <cstdint>
#include <iosfwd>
#include <random>
#include <string>

#include "engine/Math.h"
#include "tools/campaign/Gestures.h"

namespace bowhold {
class ArcherManager;
class GameManager;
class MenuManager;
class Runtime;
class TheFortrest;
}  // namespace bowhold

namespace bowhold::campaign {

enum class LevelOutcome { Success, GameOver, Timeout };
const char* OutcomeName(LevelOutcome outcome);

struct PlayerHabits {
    double tapInterval = 0.2;       // game seconds between arrow-power taps, on average
    int reactionFrames = 24;        // frames before the player reacts to tired archers or a pause
    int doubleTapGapFrames = 6;     // frames between the two presses of a double tap (under 0.25 s)
    float extraPowerBelow = 0.5f;   // gray-life share that calls for the extra-power swipe
    float strengthenBelow = 0.3f;   // gray-life share that calls for the stronger castle
    double timeout = 900;           // game seconds before a level counts as not finished
    int stuckFrames = 60 * 60;      // frames of a paused game before the player gives up
};

struct LevelReport {
    int level = 0;
    LevelOutcome outcome = LevelOutcome::Timeout;
    double gameTime = 0;     // game seconds from the level's load to its end
    float healthLeft = 0;    // share of the fortress's whole life (gray and real) left, 0..1
    float grayLeft = 0;      // share of the gray life left
    float realLeft = -1;     // share of the real life left; -1 while the castle was not strengthened
    int coinsWon = 0;
    int arrowPowerTaps = 0;
    int doubleTaps = 0;
    bool usedExtraPower = false;
    bool strengthenedBySend = false;  // the button was not on screen; the operation was sent
    std::string note;                 // why a level timed out
};

class PlausiblePlayer {
public:
    PlausiblePlayer(Runtime& runtime, PlayerHabits habits, uint32_t seed);

    // Loads the level as the map's button does and plays it until it ends or times out.
    LevelReport PlayLevel(int level);
    // Plays the level scene already loaded (by a mode launcher, say) until it ends or times out.
    LevelReport PlayLoadedLevel(int level);

    // Every `seconds` of game time, one line on `out` with the fortress and the enemies; null stops.
    void TraceTo(std::ostream* out, double seconds = 5) {
        trace_ = out;
        traceSeconds_ = seconds;
    }

private:
    using View = FieldView;

    void StartLevel(int level);
    View Look() const;
    bool Ended(const View& view);
    void Observe(const View& view);
    void Decide(const View& view);

    bool DismissCard(const View& view);
    bool StrengthenCastle(const View& view);
    bool WakeArchers(const View& view);
    bool UseExtraPower(const View& view);
    bool TapForArrowPower(const View& view);
    bool Tired(const View& view) const;
    void PressStrongerButton(const View& view);

    double LevelTime() const;

    void Finish(const View& view);
    void Trace(const View& view);

    Runtime& runtime_;
    PlayerHabits habits_;
    std::mt19937 random_;
    Gestures hands_;

    LevelReport report_;
    double startTime_ = 0;
    double nextTapTime_ = 0;
    int pausedFrames_ = 0;
    int slowedFrames_ = 0;
    int tiredFrames_ = 0;
    int strongerTries_ = 0;
    std::ostream* trace_ = nullptr;
    double traceSeconds_ = 5;
    double nextTrace_ = 0;
};

}  // namespace bowhold::campaign
