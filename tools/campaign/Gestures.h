#pragma once
// What the campaign's players share: their pointer gestures, queued and played out one input a
// frame as a finger would, what they see of a level, and how a won level's life left is scored.

#include <deque>

#include "engine/Math.h"

namespace bowhold {
class ArcherManager;
class GameManager;
class GameObject;
class MenuManager;
class Runtime;
class TheFortrest;
}

namespace bowhold::campaign {

struct LevelReport;

constexpr float kSwipeLength = 320;  // pixels; the game wants 100 at least
constexpr int kShotsPerArcherToTire = 10;  // the HUD turns the tired image red past this many shots
constexpr float kStrongerCastleBonus = 500;  // what the castle button adds to the real life
constexpr const char* kCardButton = "HideTutorial";  // the tutorial card's own button

bool Shown(const GameObject* obj);
float Share(float left, float whole);

// What the player can see this frame; looked up every frame, as a stale Instance from the last
// scene must not be followed.
struct FieldView {
    GameManager* manager = nullptr;
    ArcherManager* archers = nullptr;
    TheFortrest* fortress = nullptr;
    MenuManager* menu = nullptr;
    float timeScale = 1;
    bool realLife = false;
    float grayShare = 1;
};
FieldView LookAtField(const Runtime& runtime);

class Gestures {
public:
    explicit Gestures(Runtime& runtime) : runtime_(runtime) {}

    void Tap(Vector2 at);
    void DoubleTap(Vector2 at, int gapFrames);
    void Swipe(Vector2 from, Vector2 to);
    void SwipeRight();  // from the open battlefield
    void Wait(int frames);
    // Open battlefield, away from the HUD's corners and any widget.
    Vector2 FieldPoint() const;

    bool Idle() const { return steps_.empty(); }
    void Clear() { steps_.clear(); }
    void PlayNext();

private:
    enum class StepKind { Press, Move, Release, Wait };
    struct PointerStep {
        StepKind kind;
        Vector2 at;
    };

    Runtime& runtime_;
    std::deque<PointerStep> steps_;
};

// The grey, real and whole life shares of a won level. While the castle was never strengthened the
// whole counts `realIfStrengthened`, so the share does not jump with the moment the button is pressed.
void ScoreLifeLeft(LevelReport& report, const TheFortrest& fortress, bool realLife, float realIfStrengthened);

}  // namespace bowhold::campaign
