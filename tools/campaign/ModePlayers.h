#pragma once
// The players of the levels that are games of their own. Each acts through the pointer, one input
// a frame, after a human's reaction time, and reads only what the screen shows.

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "tools/campaign/PlausiblePlayer.h"
#include "engine/Math.h"

namespace bowhold {
class Runtime;
}

namespace bowhold::campaign {

class ModePlayer {
public:
    ModePlayer(Runtime& runtime, PlayerHabits habits, uint32_t seed);
    virtual ~ModePlayer() = default;

    LevelReport Play(const std::string& scene);
    virtual std::string Summary() const = 0;

protected:
    // One look a frame; queue taps with Tap().
    virtual void Decide() = 0;
    // Success or GameOver once the game has ended; Timeout while it runs.
    virtual LevelOutcome Outcome() const;
    virtual void Finish(LevelReport& report) const;

    void Tap(Vector2 at, int waitFramesBefore = 0);
    bool Busy() const { return !steps_.empty(); }
    double Now() const;
    // Double-taps the field when the archers are tired; true when it did.
    bool WakeArchersIfTired();
    void TapForArrowPower();
    // A human's reaction, in seconds.
    double Reaction();

    Runtime& runtime_;
    PlayerHabits habits_;
    std::mt19937 random_;

private:
    struct Step {
        int waitFrames;
        bool press;
        Vector2 at;
    };
    void Act();

    std::deque<Step> steps_;
    double startTime_ = 0;
    double nextPowerTap_ = 0;
};

// Watches the switch's signal; when a new draw shows green, presses after its reaction time (which
// now and then lands on the next draw). Between presses it taps for arrow power, wakes tired
// archers and strengthens the castle when the gray life runs low.
class SwitchPlayer : public ModePlayer {
public:
    using ModePlayer::ModePlayer;
    std::string Summary() const override;

protected:
    void Decide() override;

private:
    int presses_ = 0, wrong_ = 0;
    int lastDraws_ = 0;
    double pressAt_ = -1;
};

// Closes the intro, then taps the field whenever an enemy walking at the wall gets close, which
// turns every enemy around; waits a little between taps as a thumb would.
class DodgePlayer : public ModePlayer {
public:
    using ModePlayer::ModePlayer;
    std::string Summary() const override;

protected:
    void Decide() override;

private:
    int taps_ = 0;
    bool introClosed_ = false;
    double nextTap_ = 0;
};

// Turns cards in order and remembers what it has seen, forgetting a card now and then.
class MemoryPlayer : public ModePlayer {
public:
    using ModePlayer::ModePlayer;
    std::string Summary() const override;

protected:
    void Decide() override;
    LevelOutcome Outcome() const override;
    void Finish(LevelReport& report) const override;

private:
    std::vector<int> seen_;  // face seen on each card, -1 when unknown
    int flips_ = 0;
    int coinsBefore_ = -1;
    bool peeked_ = false;
};

}  // namespace bowhold::campaign
