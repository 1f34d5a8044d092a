/*
 * Builds the story panel and hands its parts to a TextHistory component, which runs the telling.
 * The paragraphs start empty, and the texts of both languages go in as plain strings, so the
 * component can choose between them when it runs. The button starts as SKIP, with its caption, a
 * green sprite and a stopped pulse passed along for the change once the story is told.
 */
#include "content/front_end/HistoryPanel.h"

#include <memory>

#include "content/enemies/EnemyArt.h"
#include "content/front_end/FrontEndText.h"
#include "content/front_end/FrontEndWidgets.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/front_end/TextHistory.h"

namespace bowhold::content {
namespace {

// The play button's swell once the story is told: its only state, so switching it on starts it.
std::shared_ptr<const AnimatorController> BeckoningPulse() {
    // Made once and shared by later panels; it is const, so no panel can alter it for another.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        constexpr float kLength = 0.9f;
        auto clip = AnimationClip::Make("Pulse", kLength, true);
        // Scale goes from 1 to 1.1 at 0.45 s and back to 1 at 0.9 s. Equal ends let the beat
        // repeat without a jump.
        const AnimationCurve swell{{0, 1}, {kLength * 0.5f, 1.1f}, {kLength, 1}};
        clip->SetCurve("", AnimatedProperty::ScaleX, swell);
        clip->SetCurve("", AnimatedProperty::ScaleY, swell);
        auto c = AnimatorController::Make("Pulse");
        c->AddState("Pulse", clip);
        return std::shared_ptr<const AnimatorController>(c);
    }();
    return controller;
}

}  // namespace

GameObject* BuildHistoryPanel(GameObject* parent, GameObject* menu) {
    GameObject* panel = MakePanel("objHistoryPanel", parent, {0.05f, 0.05f, 0.09f, 1});
    auto* history = panel->AddComponent<TextHistory>();
    MakeImage("Emblem", panel, {kTop, {0, -80}, {110, 110}}, "front.emblem", Color::white());
    MakeLabel("Title", panel, {kTop, {0, -165}, {900, 60}}, Say(front::kStoryTitle), 44, kGold);
    GameObject* page = MakeImage("Page", panel, {kCentre, {0, -45}, {1080, 420}}, "ui.panel_light", Color::white())->gameObject();
    history->textHistory1 = MakeParagraph("textHistory1", page, {kTop, {0, -34}, {880, 170}, {0.5f, 1}}, "", 24, kInkText);
    // The pivot is on the top edge, so y places the paragraph's top: this one runs from 200 to 400
    // units below the top of a page 420 high.
    history->textHistory2 = MakeParagraph("textHistory2", page, {kTop, {0, -200}, {880, 200}, {0.5f, 1}}, "", 24, kInkText);
    // The press is sent to the panel, as that is the object holding the TextHistory.
    Button* play = MakeButton("StartGame", panel, {kBottomRight, {-170, 62}, {260, 78}}, "ui.button_blue", panel,
                              "StartGame", Say(front::kSkip));
    history->buttonPlay = play;
    history->textButton = play->GetComponentInChildren<Text>();
    history->spriteButtonGreen = ArtSprite("ui.button_green", {1, 1});
    auto* pulse = play->gameObject()->AddComponent<Animator>();
    pulse->SetController(BeckoningPulse());
    // Switched off until the story is told; enabled from the start, the button would beat while it
    // still says SKIP.
    pulse->SetEnabled(false);
    history->animButton = pulse;
    const Story en = ShortStory(false), pt = ShortStory(true);
    history->storyEnglish1 = en.first;
    history->storyEnglish2 = en.second;
    history->storyPortuguese1 = pt.first;
    history->storyPortuguese2 = pt.second;
    history->objMenu = menu;
    return panel;
}

}  // namespace bowhold::content
