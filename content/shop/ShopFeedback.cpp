/*
 * Builds the shop's two floating notices and its free-coins dialog, and leaves showing them to the
 * game's own components. Both notices are strips driven by one shared controller that scales them
 * up, holds them and shrinks them away. The dialog's NotEnoughCoins component gets references to
 * the button, sprites and texts it switches between. Clicks reach it by method name through the
 * holder object.
 */
#include "content/shop/ShopFeedback.h"

#include <memory>

#include "content/defence/HudWidgets.h"
#include "content/enemies/EnemyArt.h"
#include "content/shop/ShopCatalogue.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/GCTextRewarded.h"
#include "game/shop/NotEnoughCoins.h"

namespace bowhold::content {
namespace {

using namespace shop_phrase;

constexpr Color kGold{1, 0.86f, 0.42f, 1};
constexpr Color kCream{1, 0.96f, 0.86f, 1};
constexpr Color kWarning{1, 0.5f, 0.4f, 1};
constexpr Color kStrip{0.06f, 0.05f, 0.1f, 0.88f};
constexpr Color kDim{0, 0, 0, 0.65f};

// Centres an element on its own offset, measured from the middle of the parent.
Place At(Vector2 offset, Vector2 size) { return {kCentre, offset, size, {0.5f, 0.5f}}; }

// Pops up, holds, then shrinks to nothing: the notice stays shown but takes no room.
std::shared_ptr<const AnimatorController> FloatingController() {
    // Built once and shared by both notices; each has its own Animator, so one can play without
    // the other.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        constexpr float kLength = 1.6f;
        auto clip = AnimationClip::Make("FloatingText", kLength, false);
        // Pairs of seconds and scale: from 0.2 it overshoots to 1.2 at 0.12 s, settles at 1 by
        // 0.24 s, holds until 1.3 s and reaches 0 at 1.6 s. The last key has to stay at 0, or the
        // notice would remain visible after the clip ends.
        const AnimationCurve scale{{0, 0.2f}, {0.12f, 1.2f}, {0.24f, 1}, {1.3f, 1}, {kLength, 0}};
        clip->SetCurve("", AnimatedProperty::ScaleX, scale);
        clip->SetCurve("", AnimatedProperty::ScaleY, scale);
        auto c = AnimatorController::Make("FloatingText");
        c->AddState("FloatingText", clip);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

// A looping swell for the video button, peaking at 1.12 after 0.45 s. The first and last keys are
// both 1, so the loop restarts without a jump.
std::shared_ptr<const AnimatorController> ReadyPulse() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        constexpr float kLength = 0.9f;
        auto clip = AnimationClip::Make("Ready", kLength, true);
        const AnimationCurve swell{{0, 1}, {kLength * 0.5f, 1.12f}, {kLength, 1}};
        clip->SetCurve("", AnimatedProperty::ScaleX, swell);
        clip->SetCurve("", AnimatedProperty::ScaleY, swell);
        auto c = AnimatorController::Make("Ready");
        c->AddState("Ready", clip);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

Animator* Animate(GameObject& obj, std::shared_ptr<const AnimatorController> controller) {
    auto* anim = obj.AddComponent<Animator>();
    // Runs on real time, so the animation still plays while the game is held at time scale 0.
    anim->unscaledTime = true;
    anim->SetController(std::move(controller));
    return anim;
}

GameObject* MakeStrip(const char* name, GameObject& parent, Vector2 at, Vector2 size) {
    GameObject* strip = MakeRect(name, &parent, At(at, size));
    auto* back = strip->AddComponent<Image>();
    back->color = kStrip;
    // Lets the pointer through, so a notice floating over the cards does not block presses on
    // them.
    back->raycastTarget = false;
    return strip;
}

}  // namespace

// Returns the objects, animators and reward text so that the caller can hand them to the component
// that plays them.
ShopNotices BuildShopNotices(GameObject& board) {
    ShopNotices n;
    n.rewarded = MakeStrip("objRewarded", board, {-430, 240}, {230, 60});
    MakeImage("Coin", n.rewarded, At({-70, 0}, {44, 44}), "ui.coin", Color::white());
    n.rewardedText = MakeLabel("Text", n.rewarded, At({25, 0}, {140, 56}), GCTextRewarded::RewardText(), 38, kGold);
    // The Animator sits on the strip itself, so the coin and the text scale together with it.
    n.rewardedAnim = Animate(*n.rewarded, FloatingController());
    n.rewarded->SetActive(false);

    n.notEnough = MakeStrip("objNotEnoughCoin", board, {0, -10}, {560, 80});
    MakeImage("Coin", n.notEnough, At({-220, 0}, {50, 50}), "ui.coin", Color::white());
    MakeLabel("Text", n.notEnough, At({30, 0}, {440, 70}), Say(kNotEnough), 38, kWarning);
    n.notEnoughAnim = Animate(*n.notEnough, FloatingController());
    n.notEnough->SetActive(false);
    return n;
}

// The component goes on the holder and everything visible goes under the panel, so hiding the
// panel leaves the component active.
GameObject* BuildFreeCoinsDialog(GameObject& shopUI) {
    GameObject* holder = MakeFill("NotEnoughCoins", &shopUI);
    auto* dialog = holder->AddComponent<NotEnoughCoins>();
    GameObject* panel = MakeFill("Panel", holder);
    panel->AddComponent<Image>()->color = kDim;  // holds the pointer over the shop behind
    MakeImage("Board", panel, At({0, 0}, {620, 400}), "ui.panel", Color::white());
    MakeLabel("Title", panel, At({0, 150}, {560, 56}), Say(phrase::kFreeCoins), 40, kGold);

    // Starts with the "off" picture, in step with the texts below, where the "no video" line is
    // the one left active.
    Button* video = MakeButton("buttonAdRewarded", panel, At({0, 30}, {130, 130}), "shop.video_off", holder,
                               "MyShowAdRewarded");
    dialog->buttonAdRewarded = video;
    // The pulse is on the button's own object, apart from the rest of the dialog.
    dialog->animAdRewarded = Animate(*video->gameObject(), ReadyPulse());
    dialog->spriteOnAdRewarded = ArtSprite("shop.video_on", {1, 1});
    dialog->spriteOffAdRewarded = ArtSprite("shop.video_off", {1, 1});

    Text* watch = MakeLabel("objInfoToWatchButton", panel, At({0, -75}, {560, 50}), Say(kWatchVideo), 26, kCream);
    Text* none = MakeLabel("objInfoToNotWatchButton", panel, At({0, -75}, {560, 50}), Say(kNoVideo), 26, kWarning);
    // Both lines occupy the same place, so only one of them may be active at a time.
    watch->gameObject()->SetActive(false);
    dialog->objInfoToWatchButton = watch->gameObject();
    dialog->objInfoToNotWatchButton = none->gameObject();
    MakeButton("ButtonCloseFreeCoins", panel, At({0, -150}, {200, 56}), "ui.button", holder, "Close",
               Say(phrase::kClose));
    dialog->Panel = panel;
    return panel;
}

}  // namespace bowhold::content
