/*
 * Plays one level to its end a frame at a time. Each pass takes a fresh view of the field, tests
 * for an end, updates the frame counters, and lets the player choose an action only when no
 * gesture is still being played. It then plays the next input and runs a single frame. The
 * counters for paused, slowed and tired frames carry the player's reaction time from one pass to
 * the next, so they must be updated before the choice is made. Starting a level clears that state
 * and the report, and finishing turns the last view into the result.
 */
#include "tools/campaign/PlausiblePlayer.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/core/LevelEnemyManager.h"
#include "game/defence/ArcherManager.h"
#include "game/defence/Player_Archer.h"
#include "game/defence/Player_Cannon.h"
#include "game/defence/TheFortrest.h"
#include "game/enemies/SmartEnemyGrounded.h"
#include "game/level_ui/MenuManager.h"

namespace bowhold::campaign {

namespace {

constexpr int kArrowPowerFull = ArcherManager::kArrowPowerFull;
constexpr int kSlowedFramesBeforeSwipe = 60;
constexpr int kStrongerTapTries = 3;

// Depth-first search that counts the root itself and also looks into inactive children. A match
// without a RectTransform yields null, and the search then goes on with its siblings.
const RectTransform* FindButton(GameObject* root, const char* name) {
    if (root->name == name) return root->GetComponent<RectTransform>();
    for (Transform* child : root->transform().children())
        if (const RectTransform* found = FindButton(child->gameObject(), name)) return found;
    return nullptr;
}

// "40 of 40 spawned, 2 left: [Enemy] Robot 8(Clone) at (-3.1, 0.0), ...": a stuck level from a slow one.
std::string EnemiesLeft(const Runtime& runtime) {
    const auto* spawner = runtime.FindObjectOfType<LevelEnemyManager>();
    if (!spawner) return "no spawner";
    std::string list;
    int alive = 0;
    for (const Ref<GameObject>& enemy : spawner->listEnemySpawned) {
        if (!enemy || !enemy->activeInHierarchy()) continue;
        // Enemies past the third are counted but not listed: with five alive, three are named and
        // the text still says "5 left".
        if (++alive > 3) continue;
        const Vector3 p = enemy->transform().position();
        const auto* e = enemy->GetComponent<SmartEnemyGrounded>();
        char at[64];
        std::snprintf(at, sizeof at, " at (%.1f, %.1f) hp %d state %d", p.x, p.y, e ? e->currentHealth : 0,
                      e ? static_cast<int>(e->enemyState) : -1);
        list += (list.empty() ? "" : ", ") + enemy->name + at;
    }
    return std::to_string(spawner->currentSpawn) + " of " + std::to_string(spawner->totalEnemy) + " spawned, " +
           std::to_string(alive) + " left" + (list.empty() ? "" : ": " + list);
}

}  // namespace

const char* OutcomeName(LevelOutcome outcome) {
    switch (outcome) {
        case LevelOutcome::Success: return "Success";
        case LevelOutcome::GameOver: return "GameOver";
        case LevelOutcome::Timeout: return "timeout";
    }
    // Reached only by a value outside the enumerators.
    return "timeout";
}

PlausiblePlayer::PlausiblePlayer(Runtime& runtime, PlayerHabits habits, uint32_t seed)
    : runtime_(runtime), habits_(habits), random_(seed), hands_(runtime) {}

LevelReport PlausiblePlayer::PlayLevel(int level) {
    // Set before the load, so that whatever the scene runs while loading already sees the new
    // level.
    GlobalValue::levelPlaying = level;
    runtime_.LoadSceneNow(std::to_string(level));
    return PlayLoadedLevel(level);
}

LevelReport PlausiblePlayer::PlayLoadedLevel(int level) {
    StartLevel(level);
    View view = Look();
    while (!Ended(view)) {
        Observe(view);
        Trace(view);
        // A new decision waits until the queued gesture is through, so two gestures never mix.
        if (hands_.Idle()) Decide(view);
        hands_.PlayNext();
        runtime_.RunFrames(1);
        view = Look();
    }
    Finish(view);
    return report_;
}

// The fresh report starts as Timeout, which is why the give-up branches of Ended set only a note.
// The random generator is not reseeded, so a second level played by the same player continues the
// sequence.
void PlausiblePlayer::StartLevel(int level) {
    report_ = LevelReport{};
    report_.level = level;
    // Drops inputs left queued from the previous level.
    hands_.Clear();
    pausedFrames_ = slowedFrames_ = tiredFrames_ = strongerTries_ = 0;
    startTime_ = runtime_.time().time;
    nextTapTime_ = 0;
    nextTrace_ = 0;
}

PlausiblePlayer::View PlausiblePlayer::Look() const { return LookAtField(runtime_); }

// A win or loss is tested before the limits, so a level won on the frame the time runs out still
// counts as won. The pause limit counts frames, so it works even if game seconds stand still.
bool PlausiblePlayer::Ended(const View& view) {
    if (view.manager && view.manager->State == GameState::Success) report_.outcome = LevelOutcome::Success;
    else if (view.manager && view.manager->State == GameState::GameOver) report_.outcome = LevelOutcome::GameOver;
    else if (LevelTime() > habits_.timeout) report_.note = "still playing after the time limit";
    else if (pausedFrames_ > habits_.stuckFrames) report_.note = "the game stayed paused";
    else return false;
    return true;
}

double PlausiblePlayer::LevelTime() const { return runtime_.time().time - startTime_; }

// How long the game has been paused, slowed or showing tired archers, in frames.
void PlausiblePlayer::Observe(const View& view) {
    // One frame in another state sets a counter back to zero. Paused and slowed exclude each
    // other.
    pausedFrames_ = view.timeScale == 0 ? pausedFrames_ + 1 : 0;
    slowedFrames_ = view.timeScale > 0 && view.timeScale < 1 ? slowedFrames_ + 1 : 0;
    tiredFrames_ = Tired(view) ? tiredFrames_ + 1 : 0;
}

// One thing at a time, the most urgent first; the gesture then plays out over the next frames.
void PlausiblePlayer::Decide(const View& view) {
    // Each call returns true once it has acted, which ends this frame's decision.
    if (DismissCard(view)) return;
    if (StrengthenCastle(view)) return;
    if (WakeArchers(view)) return;
    if (UseExtraPower(view)) return;
    TapForArrowPower(view);
}

// --- what the player does

// When the gray life runs low, or when a tutorial holds the game with the button on show.
bool PlausiblePlayer::StrengthenCastle(const View& view) {
    if (!view.menu || !view.fortress || view.realLife) return false;
    // The two cases cannot overlap: low life needs running time, the tutorial a pause. With
    // reactionFrames at 24, the tutorial is answered on the 25th paused frame.
    const bool low = view.grayShare < habits_.strengthenBelow && view.timeScale > 0;
    const bool tutorial = pausedFrames_ > habits_.reactionFrames && Shown(view.menu->objButtonStrongerCastle.get());
    if (!low && !tutorial) return false;
    PressStrongerButton(view);
    return true;
}

// The early levels' tutorial card holds the game until its button is pressed.
bool PlausiblePlayer::DismissCard(const View& view) {
    GameObject* card = view.menu ? view.menu->objTutorial.get() : nullptr;
    if (!Shown(card) || pausedFrames_ <= habits_.reactionFrames) return false;
    const RectTransform* rect = FindButton(card, kCardButton);
    if (!rect) return false;
    hands_.Tap(rect->GetScreenRect().center());
    hands_.Wait(habits_.reactionFrames);
    return true;
}

// Through the button while it is on screen; a scene that does not show it gets the operation the
// button would call, as the console's `send` does.
void PlausiblePlayer::PressStrongerButton(const View& view) {
    GameObject* button = view.menu->objButtonStrongerCastle.get();
    const RectTransform* rect = button ? button->GetComponent<RectTransform>() : nullptr;
    // A button that stays on show after three taps is given up on and the operation is sent
    // instead, so strengthenedBySend can also be true for a visible button. The tries are counted
    // per level.
    if (Shown(button) && rect && strongerTries_ < kStrongerTapTries) {
        ++strongerTries_;
        hands_.Tap(rect->GetScreenRect().center());
        hands_.Wait(2);
        return;
    }
    view.menu->gameObject()->SendMessage("MyStrongerCastle");
    report_.strengthenedBySend = true;
}

bool PlausiblePlayer::Tired(const View& view) const {
    if (!view.archers || GlobalValue::LevelPass() < 4) return false;
    // The limit grows with the number of available archers, and the stored shot count must exceed
    // it, not just reach it.
    return PlayerPrefs::GetInt("countShootToTired", 0) > kShotsPerArcherToTire * view.archers->AvailableAchers;
}

bool PlausiblePlayer::WakeArchers(const View&) {
    if (tiredFrames_ <= habits_.reactionFrames) return false;
    hands_.DoubleTap(hands_.FieldPoint(), std::max(habits_.doubleTapGapFrames - 2, 0));
    hands_.Wait(habits_.reactionFrames / 2);  // looks whether it worked before trying again
    ++report_.doubleTaps;
    // Starts the count again, so if the archers stay tired the next double tap needs another full
    // reaction time. Frames spent in the wait above count towards it.
    tiredFrames_ = 0;
    return true;
}

// Once, when the gray life is half gone, or to get out of the gray-life tutorial's slow motion.
bool PlausiblePlayer::UseExtraPower(const View& view) {
    // Despite its name, isUseExtraPower is true while the power is still unspent; Finish reads it
    // the same way.
    if (!view.archers || !view.archers->isUseExtraPower || view.realLife || GlobalValue::LevelPass() < 5) return false;
    const bool low = view.grayShare < habits_.extraPowerBelow && view.timeScale > 0;
    if (!low && slowedFrames_ < kSlowedFramesBeforeSwipe) return false;
    hands_.SwipeRight();
    hands_.Wait(2);
    return true;
}

// While enemies are in range and the arrow-power bar is not yet full.
bool PlausiblePlayer::TapForArrowPower(const View& view) {
    ArcherManager* archers = view.archers;
    // No taps while the game is paused or in slow motion.
    if (!archers || !archers->isCanIncreaseArrow || !archers->ThereIsEnemy() || view.timeScale < 1) return false;
    if (PlayerPrefs::GetInt("IncreaseArrow", 0) >= kArrowPowerFull) return false;
    const double now = LevelTime();
    if (now < nextTapTime_) return false;
    std::uniform_real_distribution<double> pace(0.7, 1.3);
    // With tapInterval at 0.2 the next tap falls due 0.14 to 0.26 seconds from now. Counting from
    // now, not from the missed due time, avoids a burst of taps after a long gesture.
    nextTapTime_ = now + habits_.tapInterval * pace(random_);
    hands_.Tap(hands_.FieldPoint());
    ++report_.arrowPowerTaps;
    return true;
}

// --- gestures, one input a frame

void PlausiblePlayer::Trace(const View& view) {
    if (!trace_ || LevelTime() < nextTrace_) return;
    // Steps along a fixed grid, so a late line does not shift later ones: at 5 seconds, lines fall
    // due at 0, 5, 10 and so on.
    nextTrace_ += traceSeconds_;
    char line[96];
    const TheFortrest* f = view.fortress;
    std::snprintf(line, sizeof line, "  t %6.1f  gray %6.0f/%-5.0f real %6.0f/%-5.0f %s  ", LevelTime(),
                  f ? f->currentLifeGray : 0.0f, f ? f->maxLifeGray : 0.0f, f ? f->currentHealth : 0.0f,
                  f ? f->maxHealth : 0.0f, view.realLife ? "R" : "G");
    *trace_ << line << EnemiesLeft(runtime_) << '\n';
}

// --- the result

void PlausiblePlayer::Finish(const View& view) {
    report_.gameTime = LevelTime();
    // Appends to the reason Ended has already written, so it must run after it.
    if (report_.outcome == LevelOutcome::Timeout) report_.note += "; " + EnemiesLeft(runtime_);
    if (view.archers) report_.usedExtraPower = !view.archers->isUseExtraPower;
    if (view.manager && report_.outcome == LevelOutcome::Success) report_.coinsWon = view.manager->CoinBattle;
    // On a loss or timeout the life shares keep their defaults: 0, 0 and -1 for the real life.
    if (!view.fortress || report_.outcome != LevelOutcome::Success) return;
    const TheFortrest& fortress = *view.fortress;
    // The last argument is the full real life after strengthening. For example, a maxHealth of
    // 1000, a bonus of 200, a wall extra of 0.1 and an increase of 50 would give 1200 * 1.1 + 50 =
    // 1370.
    ScoreLifeLeft(report_, fortress, view.realLife,
                  (fortress.maxHealth + kStrongerCastleBonus) * (1 + GlobalValue::StrongWallExtra()) +
                      static_cast<float>(GlobalValue::isIncreasesLife()));
}

}  // namespace bowhold::campaign
