/*
 * Builds a playable lesson around a TutorialSteps guide. The player's side, the flow panels and
 * the help canvas come from the builders a normal level uses, and are then trimmed and retitled
 * for the lesson. The guide is created first and filled bit by bit with its spawner, wave, texts,
 * pointers and victory screen. Its per-step arrays are indexed by Step, so texts, pointers and
 * reveals must keep to that enum's order. Several optional parts are tested before use, and a
 * missing one only drops its share of the lesson.
 */
#include "content/ui/TutorialScene.h"

#include <string>

#include "content/Content.h"
#include "content/defence/PlayerPrefabs.h"
#include "content/defence/PlayerSide.h"
#include "content/enemies/EnemyArt.h"
#include "content/enemies/EnemyPool.h"
#include "content/ui/HelpText.h"
#include "content/ui/HelpWidgets.h"
#include "content/ui/LevelFlowPanels.h"
#include "content/ui/LevelHelpPanels.h"
#include "engine/FindInTree.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LevelEnemyManager.h"
#include "game/core/SpawnSystemHelper.h"
#include "game/defence/ArcherManager.h"
#include "game/defence/Player_Archer.h"
#include "game/defence/Player_Cannon.h"
#include "engine/ui/Slider.h"
#include "game/level_ui/BoostItemUI.h"
#include "game/level_ui/DisableSomeButtonsVictory.h"
#include "game/level_ui/MenuManager.h"
#include "game/level_ui/TutorialSteps.h"
#include "game/level_ui/UI_UI.h"

namespace bowhold::content {
namespace {

// At 2.6 seconds apart, 400 skeletons last about 1040 seconds, more than 17 minutes.
constexpr int kTrickle = 400;         // more than any lesson needs; the finale ends the trickle
constexpr float kTrickleRate = 2.6f;  // seconds between two skeletons
// Used both for the archers left standing and for the manager's count, which have to agree.
constexpr int kArchers = 2;

using Step = TutorialSteps::Step;

// As a new player's first level: two archers, no cannons.
void TrimPlayerSide(const PlayerSide& side) {
    // The surplus archers are switched off, not destroyed: of five, numbers 0 and 1 stay on and 2
    // to 4 go off.
    for (size_t i = 0; i < side.archers.size(); ++i) side.archers[i]->gameObject()->SetActive(i < kArchers);
    if (ArcherManager* archers = side.archerManager) {
        archers->AvailableAchers = kArchers;
        for (const Ref<Player_Cannon>& cannon : archers->cannons)
            if (cannon) cannon->gameObject()->SetActive(false);
    }
}

// Makes the spawner and the pool it draws on. The object's position and spawnPosition both use
// kSpawnerX, so change them together.
LevelEnemyManager* BuildSpawner() {
    GameObject* obj = GameObject::Create("LevelEnemyManager");
    obj->transform().SetPosition({kSpawnerX, 0, 0});
    auto* spawner = obj->AddComponent<LevelEnemyManager>();
    spawner->spawnPosition = {kSpawnerX, 0};
    auto* pool = GameObject::Create("SpawnSystemHelper")->AddComponent<SpawnSystemHelper>();
    // Only this one enemy is pooled, and it is the same prefab the trickle and the finale use;
    // another enemy in the waves would have to be added here as well.
    AddEnemyPool(*pool, {kTutorialEnemy});
    AddPlayerSidePool(*pool);
    return spawner;
}

// Gives the guide its text strip, the wording of each step and the pictures that point at what to
// do. A step without a pointer assigned below keeps an empty slot.
void BuildSteps(GameObject* canvas, TutorialSteps& guide) {
    GameObject* strip = MakeRect("TutorialStep", canvas, HelpAt(kTop, {0, -300}, {880, 84}));
    auto* back = strip->AddComponent<Image>();
    back->color = kHelpStrip;
    back->raycastTarget = false;  // the taps and swipes it asks for land on the field below
    // Starts empty; the wording waits in stepTexts.
    guide.textStep = MakeLabel("Text", strip, HelpAt(kCentre, {0, 0}, {850, 80}), "", 27, kHelpGold);
    guide.objStep = strip;
    // The language is chosen here, once, when the scene is built. help::kSteps needs an entry for
    // each of the kSteps steps, in the enum's order.
    for (int i = 0; i < TutorialSteps::kSteps; ++i) guide.stepTexts[i] = Say(help::kSteps[i]);

    // A spot on the open field, measured from the bottom left corner; the single tap and the
    // double tap both point at it.
    const Vector2 field{820, 220};
    // Step is a scoped enum and does not turn into an index by itself.
    auto at = [](Step s) { return static_cast<size_t>(s); };
    guide.stepPointers[at(Step::ArrowPower)] =
        MakePointer("PointerTap", canvas, HelpAt(kBottomLeft, field, {72, 72}), "ui.pointer", "", {});
    guide.stepPointers[at(Step::WakeArchers)] =
        MakePointer("PointerDoubleTap", canvas, HelpAt(kBottomLeft, field, {72, 72}), "ui.pointer", "", {});
    guide.stepPointers[at(Step::ExtraPower)] =
        MakePointer("SwipeRight", canvas, HelpAt(kBottomLeft, {760, 240}, {220, 120}), "ui.swipe_right", "", {});
    guide.stepPointers[at(Step::SpeedUp)] =
        MakePointer("SwipeDown", canvas, HelpAt(kBottomLeft, {820, 230}, {120, 200}), "ui.swipe_down", "", {});
    // This pointer and the next hang from the top corners, so they keep their distance from the
    // upper edge if the canvas changes size.
    guide.stepPointers[at(Step::StrongerCastle)] =
        MakePointer("PointerCastle", canvas, HelpAt(kTopLeft, {436, -112}, {64, 64}), "ui.pointer", "", {});
    guide.stepPointers[at(Step::ArrowItem)] =
        MakePointer("PointerItems", canvas, HelpAt(kTopRight, {-120, -116}, {64, 64}), "ui.pointer_right", "", {});
}

// Finds the labels by name under the start banner and leaves the banner as it is where one is not
// found. The subtitle shows the first step's text, so the player reads it before the lesson
// begins.
void RetitleBanner(MenuManager& menu) {
    if (GameObject* title = FindInTree(menu.StartUI.get(), "Title"))
        if (Text* text = title->GetComponent<Text>()) text->text = Say(help::kTutorialTitle);
    if (GameObject* subtitle = FindInTree(menu.StartUI.get(), "Subtitle"))
        if (Text* text = subtitle->GetComponent<Text>()) text->text = Say(help::kSteps[0]);
}

// Home for everyone; a player who has won the tutorial before may also play it again. The next
// level and the shop belong to the campaign.
void BuildVictory(MenuManager& menu, TutorialSteps& guide) {
    GameObject* row = menu.objVictoryButtons.get();
    // Switched off, not removed, so the row keeps its other buttons untouched.
    for (const char* name : {"ButtonNext", kShopButtonObject})
        if (GameObject* button = FindInTree(row, name)) button->SetActive(false);
    GameObject* home = FindInTree(row, "ButtonHome");
    GameObject* retry = FindInTree(row, "ButtonRetry");
    // Home moves to the middle of the row, as it may stand there alone; retry waits hidden 170
    // units to its right.
    if (home) RectTransform::Of(*home)->anchoredPosition = {0, 0};
    if (retry) {
        RectTransform::Of(*retry)->anchoredPosition = {170, 0};
        retry->SetActive(false);
    }
    guide.objVictory = menu.VictotyUI;
    if (GameObject* screen = menu.VictotyUI.get()) {
        MakeLabel("TutorialDone", screen, HelpAt(kCentre, {0, -60}, {520, 60}), Say(help::kTutorialDone), 24,
                  kHelpCream);
        // Holds the retry button and the key that tells whether the tutorial was won before.
        auto* extras = screen->AddComponent<DisableSomeButtonsVictory>();
        extras->isDisabledButtons = true;
        // Taken from the guide instead of being written out again, so the win is stored and looked
        // up under one key.
        extras->tutorialGameMode = guide.doneKey;
        extras->button1 = retry;
        if (home) {
            extras->animButtonHome = AddToggleAnim(*home, "on", true);
            extras->animButtonHome->SetBool("on", true);
        }
    }
}

}  // namespace

void BuildTutorialScene() {
    // First: it clears what another run left before the others wake.
    auto* guide = GameObject::Create("TutorialSteps")->AddComponent<TutorialSteps>();
    GameObject::Create("GameManager")->AddComponent<GameManager>();
    // Enemies pass through one another, so a long trickle cannot jam or push itself about.
    Physics2D::IgnoreLayerCollision(kLayerEnemy, kLayerEnemy);
    const PlayerSide side = BuildPlayerSide();
    TrimPlayerSide(side);
    // Level 0 lies outside the story, whose levels start at 1.
    MenuManager* menu = BuildLevelFlowPanels(0);
    menu->objSwipeWarning = {};  // every swipe it asks for works here
    const LevelHelp help = BuildLevelHelp();
    guide->spawner = BuildSpawner();
    guide->finaleEnemy = FindPrefab(kTutorialEnemy);
    // The whole lesson runs on one wave with a single entry, so skeletons keep coming however long
    // the player takes over a step.
    EnemySpawn trickle;
    trickle.wait = 0;
    trickle.enemy = guide->finaleEnemy;
    trickle.numberEnemy = kTrickle;
    trickle.rate = kTrickleRate;
    guide->waves = {EnemyWave{2, {trickle}}};
    // Without a HUD the guide gets an empty reference instead of a label.
    guide->levelName = side.hud.hud ? side.hud.hud->levelName : Ref<Text>{};
    guide->title = Say(help::kTutorialTitle);
    if (help.canvas) BuildSteps(help.canvas, *guide);
    if (help.items)
        if (GameObject* hint = help.items->objTuorial.get()) hint->SetActive(false);  // the lesson points there itself
    // The tired bar and its picture belong to the step that teaches waking the archers, so they
    // are handed to it as things to reveal.
    if (ArcherManager* archers = side.archerManager) {
        auto& wake = guide->stepReveals[static_cast<size_t>(Step::WakeArchers)];
        if (archers->MyTiredSlider) wake.push_back(archers->MyTiredSlider->gameObject());
        if (archers->MyTiredImage) wake.push_back(archers->MyTiredImage->gameObject());
    }
    // The gray wall's picture goes with the swipe that raises the wall, in the same way.
    if (menu->imageIncreaseLifeGray)
        guide->stepReveals[static_cast<size_t>(Step::ExtraPower)].push_back(menu->imageIncreaseLifeGray->gameObject());
    RetitleBanner(*menu);
    // Runs after the flow panels exist, because it rearranges their victory buttons.
    BuildVictory(*menu, *guide);
}

}  // namespace bowhold::content
