#include "content/levels/ModeLevelDress.h"

#include <algorithm>

#include "content/defence/HudWidgets.h"
#include "content/defence/LevelHud.h"
#include "content/enemies/EnemyArt.h"
#include "content/front_end/ModeMapText.h"
#include "content/levels/LevelLook.h"
#include "content/levels/ModeLevels.h"
#include "content/levels/SwitchStage.h"
#include "content/ui/LevelFlowPanels.h"
#include "engine/FindInTree.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/defence/ArcherManager.h"
#include "game/defence/Player_Cannon.h"
#include "game/level_ui/DodgeTapFeedback.h"
#include "game/level_ui/MenuManager.h"
#include "game/level_ui/UI_UI.h"

namespace bowhold::content {
namespace {

constexpr Phrase kDodgeRules{"Tap to turn every enemy around. Keep them off the wall until time runs out: 5000 coins!",
                             "Toque para virar todos os inimigos. Resista até o tempo acabar: 5000 moedas!"};
constexpr Color kGold{1, 0.9f, 0.5f, 1};

void Resize(GameObject* obj, Vector2 size) {
    if (auto* rect = obj ? obj->GetComponent<RectTransform>() : nullptr) rect->sizeDelta = size;
}

void SetLabel(GameObject* obj, const std::string& text, int fontSize, Vector2 size) {
    Text* label = obj ? obj->GetComponent<Text>() : nullptr;
    if (!label) return;
    label->text = text;
    label->fontSize = fontSize;
    Resize(obj, size);
}

void DressBanner(MenuManager& menu, const ModeLevel& m) {
    GameObject* banner = menu.StartUI.get();
    SetLabel(FindInTree(banner, "Title"), Say(m.title), 50, {1200, 70});
    SetLabel(FindInTree(banner, "Subtitle"), Say(m.description), 28, {1240, 44});
}

// The HUD keeps this title: the story's "LEVEL n" would show whatever story level was played last.
void DressHudTitle(MenuManager& menu, const ModeLevel& m) {
    UI_UI* hud = menu.uiControl.get();
    if (!hud) return;
    if (Text* title = hud->levelName.get()) {
        title->text = Say(m.title);
        title->fontSize = 24;
        Resize(title->gameObject(), {520, 36});
    }
    hud->levelName = nullptr;
}

void PlaceAt(GameObject* obj, float x) {
    if (auto* rect = obj ? obj->GetComponent<RectTransform>() : nullptr) rect->anchoredPosition.x = x;
}

// Home, retry and the way back, on both screens; the story's next level is not offered.
void DressResultRow(MenuManager& menu, GameObject* row, const ModeLevel& m) {
    if (!row) return;
    if (GameObject* next = FindInTree(row, "ButtonNext")) next->SetActive(false);
    const std::string operation = WayBackOperation(m.level);
    const Phrase& caption = m.back == WayBack::ChallengeMap ? modes::kChallengeMode : modes::kModes;
    Button* back = MakeButton(operation, row, {kCentre, {170, 0}, {170, 60}}, "ui.button", menu.gameObject(),
                              operation, Say(caption));
    if (Text* label = back->GetComponentInChildren<Text>(true)) label->fontSize = std::min(label->fontSize, 22);
    PlaceAt(FindInTree(row, "ButtonHome"), -170);
    PlaceAt(FindInTree(row, "ButtonRetry"), 0);
}

// The switch level's wall carries no cannons: they fire whatever the switch says, and would win the
// level without it.
void RemoveCannons(const Scene& scene) {
    for (GameObject* obj : scene.Objects()) {
        auto* archers = obj->GetComponent<ArcherManager>();
        if (!archers) continue;
        for (const Ref<Player_Cannon>& cannon : archers->cannons)
            if (Player_Cannon* c = cannon.get()) c->gameObject()->SetActive(false);
        archers->cannons.clear();
    }
}

// The intro dialog is the dodge game's opening: it says what to do, and no banner shows behind it.
// The game brings a pause button of its own beside its timer.
void DressDodge(MenuManager& menu) {
    if (GameObject* message = FindInTree(menu.objDialogInfo.get(), "Message"))
        if (Text* text = message->GetComponent<Text>()) {
            text->text = Say(kDodgeRules);
            text->fontSize = 24;
        }
    if (GameObject* banner = menu.StartUI.get()) banner->SetActive(false);
    menu.StartUI = nullptr;
    if (GameObject* pause = menu.objButtonPause.get()) pause->SetActive(false);
    // The wall fights on its real life from the start (the fortress gives the dodge game no gray
    // life), so there is nothing to strengthen.
    if (Image* bar = menu.myImageLifeBar.get()) bar->color = menu.myColorLifeBar;
    if (GameObject* stronger = menu.objButtonStrongerCastle.get()) stronger->SetActive(false);
    if (Image* swipe = menu.imageIncreaseLifeGray.get()) swipe->gameObject()->SetActive(false);
    menu.objButtonStrongerCastle = menu.objStrongerButton = nullptr;
    menu.imageIncreaseLifeGray = nullptr;
    for (const char* pool : {"OtherPool", "OtherPoolText"})  // there is no gray pool to show under it
        if (GameObject* obj = FindInTree(menu.UI.get(), pool)) obj->SetActive(false);
    GameObject* ring = GameObject::Create("DodgeRing");
    auto* sprite = ring->AddComponent<SpriteRenderer>();
    sprite->sprite = ArtSprite("levels.dodge_ring", {1.4f, 1.4f});
    sprite->sortingOrder = 30;  // over the walkers
    GameObject::Create("DodgeTapFeedback")->AddComponent<DodgeTapFeedback>()->ring = sprite;
}

}  // namespace

std::string WayBackOperation(int level) {
    const ModeLevel* m = FindModeLevel(level);
    return m && m->back == WayBack::ChallengeMap ? "LoadChallengeMap" : "LoadMainMenu2";
}

void DressModeLevel(const Scene& scene, int level) {
    const ModeLevel* m = FindModeLevel(level);
    if (!m) return;
    MenuManager* menu = nullptr;
    for (GameObject* obj : scene.Objects())
        if (!menu) menu = obj->GetComponent<MenuManager>();
    if (!menu) return;
    ApplyLevelLook(scene, m->look);
    DressBanner(*menu, *m);
    DressHudTitle(*menu, *m);
    DressResultRow(*menu, menu->objVictoryButtons.get(), *m);
    DressResultRow(*menu, menu->objFailButtons.get(), *m);
    if (level == 903) {
        BuildSwitchStage(*menu);
        RemoveCannons(scene);
    }
    if (level == 907) DressDodge(*menu);
}

}  // namespace bowhold::content
