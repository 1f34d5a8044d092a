/*
 * Turns gestures into a queue of single pointer steps, which PlayNext feeds to the runtime's input
 * one per call. Tap, Swipe and Wait only append, so gestures queued together play in the order
 * they were asked for. LookAtField and ScoreLifeLeft stand apart from the queue: one gathers what
 * a player can see, the other fills in the life shares of a report.
 */
#include "tools/campaign/Gestures.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/ui/UISystem.h"
#include "game/core/GameManager.h"
#include "game/defence/ArcherManager.h"
#include "game/defence/TheFortrest.h"
#include "game/level_ui/MenuManager.h"
#include "tools/campaign/PlausiblePlayer.h"

namespace bowhold::campaign {

namespace {

// The first one with no widget on it is used.
constexpr Vector2 kFieldPoints[] = {{640, 300}, {560, 380}, {720, 220}, {480, 260}, {800, 420}};
constexpr int kSwipeMoves = 6;

}  // namespace

bool Shown(const GameObject* obj) { return obj && obj->activeInHierarchy(); }

// A whole of zero or less gives 0 instead of a division.
float Share(float left, float whole) { return whole > 0 ? std::clamp(left / whole, 0.0f, 1.0f) : 0.0f; }

FieldView LookAtField(const Runtime& runtime) {
    FieldView view;
    view.manager = runtime.FindObjectOfType<GameManager>();
    view.archers = runtime.FindObjectOfType<ArcherManager>();
    view.fortress = runtime.FindObjectOfType<TheFortrest>();
    view.menu = runtime.FindObjectOfType<MenuManager>();
    view.timeScale = runtime.time().timeScale;
    view.realLife = view.menu && view.menu->isRealLife();
    // Without a fortress, or with no grey maximum, grayShare keeps its default of 1.
    if (view.fortress && view.fortress->maxLifeGray > 0)
        view.grayShare = view.fortress->currentLifeGray / view.fortress->maxLifeGray;
    return view;
}

void Gestures::Tap(Vector2 at) {
    steps_.push_back({StepKind::Press, at});
    steps_.push_back({StepKind::Release, at});
}

// Takes gapFrames + 4 steps, as each tap is a press and a release.
void Gestures::DoubleTap(Vector2 at, int gapFrames) {
    Tap(at);
    Wait(gapFrames);
    Tap(at);
}

// Eight steps in all: the third move is halfway, and the sixth already reaches the end point, so
// the release adds no jump.
void Gestures::Swipe(Vector2 from, Vector2 to) {
    steps_.push_back({StepKind::Press, from});
    for (int i = 1; i <= kSwipeMoves; ++i)
        steps_.push_back({StepKind::Move, Vector2::Lerp(from, to, static_cast<float>(i) / kSwipeMoves)});
    steps_.push_back({StepKind::Release, to});
}

void Gestures::SwipeRight() {
    const Vector2 from = FieldPoint();
    // Starting at x = 640 the swipe ends at 960; the cap at 1270 matters only for starts beyond
    // 950.
    Swipe(from, {std::min(from.x + kSwipeLength, 1270.0f), from.y});
}

void Gestures::Wait(int frames) {
    for (int i = 0; i < frames; ++i) steps_.push_back({StepKind::Wait, {}});
}

Vector2 Gestures::FieldPoint() const {
    const UISystem* ui = runtime_.GetSystem<UISystem>();
    if (!ui) return kFieldPoints[0];
    for (Vector2 point : kFieldPoints)
        if (!ui->RaycastAt(runtime_, point)) return point;
    // With every point covered the first is used anyway, so callers always get a position.
    return kFieldPoints[0];
}

// Does nothing on an empty queue. A Wait step uses up its call without sending input.
void Gestures::PlayNext() {
    if (steps_.empty()) return;
    const PointerStep step = steps_.front();
    steps_.pop_front();
    InputState& input = runtime_.input();
    switch (step.kind) {
        case StepKind::Press: input.QueuePress(step.at); break;
        case StepKind::Move: input.QueueMove(step.at); break;
        case StepKind::Release: input.QueueRelease(step.at); break;
        case StepKind::Wait: break;
    }
}

// Life below zero counts as none. Without real life, realLeft is left as the caller had it.
void ScoreLifeLeft(LevelReport& report, const TheFortrest& fortress, bool realLife, float realIfStrengthened) {
    const float gray = std::max(fortress.currentLifeGray, 0.0f);
    report.grayLeft = Share(gray, fortress.maxLifeGray);
    float real = 0, realMax = 0;
    if (realLife) {
        real = std::max(fortress.currentHealth, 0.0f);
        realMax = fortress.maxHealth;
        report.realLeft = Share(real, realMax);
    } else {
        // Counted as full: 600 of 1000 grey with 500 here gives 1100 / 1500, about 0.73.
        realMax = real = realIfStrengthened;
    }
    report.healthLeft = Share(gray + real, fortress.maxLifeGray + realMax);
}

}  // namespace bowhold::campaign
