/*
 * Plays the levels that are games of their own by queuing pointer input. ModePlayer::Play loads
 * the scene and then repeats one cycle a frame: look and decide if no input is pending, send at
 * most one queued input, run the frame. The derived players supply the decision, and the memory
 * player also its own test for the end and its own closing report. Taps wait in a shared queue, so
 * a decision made now reaches the game some frames later and no new one is made until the queue is
 * empty.
 */
#include "tools/campaign/ModePlayers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/levels/MemoryScene.h"
#include "content/levels/ModeLevels.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/defence/ArcherManager.h"
#include "game/defence/TheFortrest.h"
#include "game/enemies/SmartEnemyGrounded.h"
#include "game/level_ui/GCSwitch.h"
#include "game/level_ui/MenuManager.h"
#include "game/level_ui/MiniGameMemory.h"

namespace bowhold::campaign {

namespace {

constexpr Vector2 kFieldPoints[] = {{640, 300}, {560, 380}, {720, 220}, {480, 260}, {800, 420}};
constexpr float kWallX = -6.6f;          // the fortress's face, where walkers stop
constexpr float kDodgeDanger = 4.5f;     // world units from the wall that call for a turn
constexpr double kDodgeTapGap = 0.45;    // seconds between two turns
// A share of the full gray life, not an amount.
constexpr float kStrengthenBelow = 0.3f;

// A missing widget gives a fixed point, so the caller's tap is still sent.
Vector2 CentreOf(const GameObject* obj) {
    const auto* rect = obj ? obj->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->GetScreenRect().center() : Vector2{640, 360};
}

// Tries the candidates in order and takes the first that no interface element covers, so that a
// tap meant for the field doesn't press a button. When all are covered, or there is no interface
// system, the first is used anyway.
Vector2 FreeFieldPoint(Runtime& runtime) {
    const UISystem* ui = runtime.GetSystem<UISystem>();
    if (!ui) return kFieldPoints[0];
    for (Vector2 point : kFieldPoints)
        if (!ui->RaycastAt(runtime, point)) return point;
    return kFieldPoints[0];
}

}  // namespace

ModePlayer::ModePlayer(Runtime& runtime, PlayerHabits habits, uint32_t seed)
    : runtime_(runtime), habits_(habits), random_(seed) {}

LevelReport ModePlayer::Play(const std::string& scene) {
    // A scene the mode table doesn't know is reported as level 0 and leaves levelPlaying
    // untouched.
    const int level = content::FindModeLevel(scene) ? content::FindModeLevel(scene)->level : 0;
    if (level) GlobalValue::levelPlaying = level;
    runtime_.LoadSceneNow(scene);
    startTime_ = runtime_.time().time;
    LevelReport report;
    report.level = level;
    int pausedFrames = 0;
    // Timeout doubles as "still running" here. A pause that doesn't lift is ended by counting
    // frames in a row with a time scale of 0; a single running frame starts that count again.
    while (Outcome() == LevelOutcome::Timeout && Now() < habits_.timeout && pausedFrames < habits_.stuckFrames) {
        if (!Busy()) Decide();
        Act();
        runtime_.RunFrames(1);
        pausedFrames = runtime_.time().timeScale == 0 ? pausedFrames + 1 : 0;
    }
    report.outcome = Outcome();
    report.gameTime = Now();
    if (report.outcome == LevelOutcome::Timeout)
        report.note = pausedFrames >= habits_.stuckFrames ? "the game stayed paused" : "still playing after the time limit";
    // Has to follow the outcome, which decides what Finish fills in.
    Finish(report);
    return report;
}

LevelOutcome ModePlayer::Outcome() const {
    const auto* manager = runtime_.FindObjectOfType<GameManager>();
    if (manager && manager->State == GameState::Success) return LevelOutcome::Success;
    if (manager && manager->State == GameState::GameOver) return LevelOutcome::GameOver;
    return LevelOutcome::Timeout;
}

void ModePlayer::Finish(LevelReport& report) const {
    const auto* manager = runtime_.FindObjectOfType<GameManager>();
    const auto* fortress = runtime_.FindObjectOfType<TheFortrest>();
    const auto* menu = runtime_.FindObjectOfType<MenuManager>();
    if (manager && report.outcome == LevelOutcome::Success) report.coinsWon = manager->CoinBattle;
    // Life shares are written for a win only; after a loss or a timeout they keep their defaults.
    if (!fortress || report.outcome != LevelOutcome::Success) return;
    const auto share = [](float left, float whole) { return whole > 0 ? std::clamp(left / whole, 0.0f, 1.0f) : 0.0f; };
    report.grayLeft = share(fortress->currentLifeGray, fortress->maxLifeGray);
    const bool real = menu && menu->isRealLife();
    if (real) report.realLeft = share(fortress->currentHealth, fortress->maxHealth);
    // Both lives are added before dividing, and the real life counts whether or not the castle was
    // strengthened. Gray 30 of 100 with real 50 of 100 gives 80 / 200 = 0.4. A negative life is
    // raised to 0 first, so it can't eat into the other.
    report.healthLeft = share(std::max(fortress->currentLifeGray, 0.0f) + std::max(fortress->currentHealth, 0.0f),
                              fortress->maxLifeGray + fortress->maxHealth);
}

void ModePlayer::Tap(Vector2 at, int waitFramesBefore) {
    // The wait stands before the press only; the release goes out on the following frame. With a
    // wait of 2, two frames pass, the third presses and the fourth releases.
    steps_.push_back({waitFramesBefore, true, at});
    steps_.push_back({0, false, at});
}

double ModePlayer::Now() const { return runtime_.time().time - startTime_; }

// The story player's double tap, when the tiredness bar says so.
bool ModePlayer::WakeArchersIfTired() {
    const auto* archers = runtime_.FindObjectOfType<ArcherManager>();
    // The limit grows with the number of archers and must be exceeded, not just met: at 10 shots
    // an archer, three archers would be tired from shot 31.
    if (!archers || PlayerPrefs::GetInt("countShootToTired", 0) <= kShotsPerArcherToTire * archers->AvailableAchers)
        return false;
    const Vector2 at = FreeFieldPoint(runtime_);
    // The reaction of 0.18 to 0.34 s becomes 11 to 20 frames at 60 a second. The second tap waits
    // only 4 frames after the first is released, to make a double tap of the two.
    Tap(at, static_cast<int>(std::lround(Reaction() * 60)));
    Tap(at, 4);
    return true;
}

// Between presses, taps the field for arrow power while the taps still count, as the story's player.
void ModePlayer::TapForArrowPower() {
    auto* archers = runtime_.FindObjectOfType<ArcherManager>();
    if (!archers || !archers->isCanIncreaseArrow || !archers->ThereIsEnemy() || runtime_.time().timeScale < 1) return;
    if (PlayerPrefs::GetInt("IncreaseArrow", 0) >= ArcherManager::kArrowPowerFull || Now() < nextPowerTap_) return;
    // The next tap is set 0.14 to 0.26 s ahead, drawn anew each time so the rhythm is uneven.
    nextPowerTap_ = Now() + std::uniform_real_distribution<double>(0.14, 0.26)(random_);
    Tap(FreeFieldPoint(runtime_));
}

double ModePlayer::Reaction() { return std::uniform_real_distribution<double>(0.18, 0.34)(random_); }

void ModePlayer::Act() {
    if (steps_.empty()) return;
    Step& step = steps_.front();
    // A waiting frame sends nothing, and the input goes out on the call after the count reaches 0.
    if (step.waitFrames > 0) {
        --step.waitFrames;
        return;
    }
    if (step.press) runtime_.input().QueuePress(step.at);
    else runtime_.input().QueueRelease(step.at);
    steps_.pop_front();
}

// --- the switch

void SwitchPlayer::Decide() {
    const auto* sw = runtime_.FindObjectOfType<GCSwitch>();
    const auto* menu = runtime_.FindObjectOfType<MenuManager>();
    const auto* fortress = runtime_.FindObjectOfType<TheFortrest>();
    if (!sw) return;
    // Strengthening comes before everything else, and only while the castle is still on gray life
    // and its button is on screen.
    if (menu && fortress && !menu->isRealLife() && fortress->maxLifeGray > 0 &&
        fortress->currentLifeGray / fortress->maxLifeGray < kStrengthenBelow && Shown(menu->objButtonStrongerCastle.get())) {
        Tap(CentreOf(menu->objButtonStrongerCastle.get()));
        return;
    }
    if (WakeArchersIfTired()) return;
    const Button* button = sw->buttonSwitchPlayer.get();
    const bool ready = sw->isStart && button && button->interactable;
    // The sum of both counters changes with a draw of either colour, so two draws of the same
    // colour in a row are still told apart.
    const int drawn = sw->draws()[0] + sw->draws()[1];
    // A new draw that shows green starts the thumb moving; it lands a reaction time later.
    if (ready && drawn != lastDraws_ && sw->IsPlayerState() && pressAt_ < 0)
        pressAt_ = Now() + std::uniform_real_distribution<double>(0.25, 0.6)(random_);  // see, decide, press
    // Looks that returned earlier, and frames with input pending, leave the old sum in place, so a
    // draw made meanwhile still counts as new at the next full look.
    lastDraws_ = drawn;
    // Losing the button drops the planned press. It also guarantees that a press made below has a
    // button to aim at.
    if (!ready) pressAt_ = -1;
    if (pressAt_ >= 0 && Now() >= pressAt_) {
        pressAt_ = -1;
        ++presses_;
        // The signal is read again at the moment of pressing but doesn't stop the press. Green
        // seen at 10.0 s with a delay of 0.4 s is pressed at 10.4 s, and counts as wrong if red
        // shows by then.
        if (!sw->IsPlayerState()) ++wrong_;
        Tap(CentreOf(button->gameObject()));
        return;
    }
    // No power taps while a press is pending: their queue would keep Decide from running when the
    // press falls due.
    if (pressAt_ < 0) TapForArrowPower();
}

std::string SwitchPlayer::Summary() const {
    return "presses " + std::to_string(presses_) + " (" + std::to_string(wrong_) + " on red)";
}

// --- the dodge game

void DodgePlayer::Decide() {
    const auto* menu = runtime_.FindObjectOfType<MenuManager>();
    // The intro is answered once. The flag is set as soon as the dialog has been handled, and the
    // OK is pressed 40 frames later.
    if (!introClosed_ && menu && Shown(menu->objDialogInfo.get())) {
        for (Transform* child : menu->objDialogInfo->transform().children())
            if (child->gameObject()->name == "ButtonOk") Tap(CentreOf(child->gameObject()), 40);
        introClosed_ = true;
        return;
    }
    if (runtime_.time().timeScale < 1 || Now() < nextTap_) return;
    float nearest = 1e9f;
    for (const SmartEnemyGrounded* enemy : runtime_.FindObjectsOfType<SmartEnemyGrounded>()) {
        // Only living, active enemies heading towards negative x count; those already turned away
        // are no danger.
        if (!enemy->gameObject()->activeInHierarchy() || enemy->_direction.x >= 0 || enemy->currentHealth <= 0) continue;
        // An enemy at x = -3 is 3.6 from the wall and calls for a turn, one at x = 0 is 6.6 away
        // and doesn't. With no enemy coming, the huge starting value ends the look below.
        nearest = std::min(nearest, enemy->transform()->position().x - kWallX);
    }
    if (nearest > kDodgeDanger) return;
    const int wait = static_cast<int>(std::lround(Reaction() * 60));
    Tap(FreeFieldPoint(runtime_), wait);
    ++taps_;
    // The gap is counted from the delayed tap, not from the decision: a wait of 15 frames puts the
    // next look 0.25 + 0.45 = 0.70 s from now.
    nextTap_ = Now() + kDodgeTapGap + wait / 60.0;
}

std::string DodgePlayer::Summary() const { return "turns " + std::to_string(taps_); }

// --- the memory game

LevelOutcome MemoryPlayer::Outcome() const {
    // The end is read from the game's own victory and fail panels, not from a GameManager.
    const MiniGameMemory* game = MiniGameMemory::Instance;
    if (!game) return LevelOutcome::Timeout;
    if (Shown(game->objVictory.get())) return LevelOutcome::Success;
    if (Shown(game->objFail.get())) return LevelOutcome::GameOver;
    return LevelOutcome::Timeout;
}

void MemoryPlayer::Finish(LevelReport& report) const {
    report.healthLeft = -1;  // no wall in this game
    // The winnings are the growth of the saved coins since the first look.
    if (report.outcome == LevelOutcome::Success) report.coinsWon = GlobalValue::SavedCoins() - coinsBefore_;
}

void MemoryPlayer::Decide() {
    const MiniGameMemory* game = MiniGameMemory::Instance;
    if (!game) return;
    if (coinsBefore_ < 0) coinsBefore_ = GlobalValue::SavedCoins();
    const int n = static_cast<int>(game->deal().size());
    // A deal of another size wipes the memory, which also sets it up on the first look.
    if (static_cast<int>(seen_.size()) != n) seen_.assign(n, -1);
    // What is face up now is seen; the peek shows every card, but only a few stick.
    std::vector<int> upUnmatched;
    // During the peek each card sticks with a chance of one in three, rolled once for the whole
    // peek.
    if (!game->isPlaying()) {
        if (peeked_) return;
        peeked_ = true;
        for (int i = 0; i < n; ++i)
            if (std::uniform_int_distribution<int>(0, 2)(random_) == 0) seen_[i] = game->deal()[i];
        return;
    }
    // A face-up card not yet known is noticed five times in six at each look. The roll repeats
    // while it stays up, so two looks miss it once in 36.
    for (int i = 0; i < n; ++i)
        if (game->IsFaceUp(i) && seen_[i] == -1 && std::uniform_int_distribution<int>(0, 5)(random_) > 0)
            seen_[i] = game->deal()[i];
    // Cards up in a pair stay up; a lone one is the card just turned.
    for (int i = 0; i < n; ++i)
        if (game->IsFaceUp(i)) upUnmatched.push_back(i);
    std::vector<int> alone;
    for (int i : upUnmatched) {
        int mates = 0;
        // Counts the other face-up cards with the same face. With 3, 3 and 7 showing, the 3s are
        // mates and only the 7 is alone.
        for (int j : upUnmatched) mates += j != i && game->deal()[j] == game->deal()[i];
        if (!mates) alone.push_back(i);
    }
    if (alone.size() >= 2) return;  // two different cards on show: wait for them to turn back
    const auto tap = [&](int card) {
        const content::MemoryCardAt at = content::MemoryCardCentre(card);
        Tap({at.x, at.y}, static_cast<int>(std::lround(Reaction() * 60)));
        ++flips_;
    };
    // One card is waiting for its mate: take the remembered mate, else a card never seen, else the
    // first one face down.
    if (alone.size() == 1) {
        const int face = game->deal()[alone[0]];
        for (int i = 0; i < n; ++i)
            if (i != alone[0] && !game->IsFaceUp(i) && seen_[i] == face) return tap(i);
        for (int i = 0; i < n; ++i)
            if (!game->IsFaceUp(i) && seen_[i] == -1) return tap(i);
        for (int i = 0; i < n; ++i)
            if (!game->IsFaceUp(i)) return tap(i);
        return;
    }
    // With nothing waiting, a remembered pair is opened by its first card; the next decision finds
    // that card alone and turns the second.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (!game->IsFaceUp(i) && !game->IsFaceUp(j) && seen_[i] >= 0 && seen_[i] == seen_[j]) return tap(i);
    // No known pair, so the first unknown card is turned to learn its face.
    for (int i = 0; i < n; ++i)
        if (!game->IsFaceUp(i) && seen_[i] == -1) return tap(i);
}

std::string MemoryPlayer::Summary() const { return "cards turned " + std::to_string(flips_); }

}  // namespace bowhold::campaign
