#include "content/defence/LevelHud.h"

#include <string>

#include "content/Content.h"
#include "content/defence/HudWidgets.h"
#include "content/defence/PlayerPrefabs.h"
#include "content/enemies/EnemyArt.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/level_ui/FloatingTextManager.h"
#include "game/level_ui/MenuManager.h"
#include "game/level_ui/Menu_Victory.h"
#include "game/level_ui/UI_UI.h"

namespace bowhold::content {
namespace {

constexpr int kHudOrder = 10;
constexpr int kTextOrder = 5;  // damage numbers under the HUD
constexpr Color kGrayLife{0.66f, 0.66f, 0.7f, 1};
constexpr Color kRealLife{0.86f, 0.16f, 0.16f, 1};
constexpr Color kArrowPower{0.98f, 0.78f, 0.25f, 1};
constexpr Color kRested{0.3f, 0.85f, 0.3f, 1};
constexpr Color kWave{0.95f, 0.5f, 0.2f, 1};
constexpr Color kGauge{1, 1, 1, 0.55f};
constexpr Color kDim{0, 0, 0, 0.6f};

struct BoosterLook {
    const char* name;
    const char* icon;
};

constexpr BoosterLook kBoosters[] = {
    {"BoosterBomb", "ui.icon_bomb"},   {"BoosterShield", "ui.icon_shield"}, {"BoosterSlow", "ui.icon_slow"},
    {"BoosterDamage", "ui.icon_damage"}, {"BoosterArcher", "ui.icon_archer"},
};

Place At(Vector2 anchor, Vector2 offset, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    return {anchor, offset, size, pivot};
}

void BuildHealth(GameObject* ui, MenuManager& menu, UI_UI& hud) {
    constexpr Vector2 left{0, 1};
    const Bar bar = MakeBar("HealthBar", ui, At(kTopLeft, {30, -24}, {340, 26}, left), kGrayLife);
    hud.healthSlider = bar.slider;
    hud.imageFillLife = bar.fill;
    hud.spriteFillLife = ArtSprite("ui.bar_fill", {1, 1});
    menu.myImageLifeBar = bar.fill;
    menu.myColorLifeBar = kRealLife;
    hud.health = MakeLabel("HealthText", ui, At(kTopLeft, {30, -54}, {340, 24}, left), "", 18);
    menu.imageIncreaseLifeGray = MakeImage("ImageIncreaseLifeGray", ui, At(kTopLeft, {378, -20}, {34, 34}, left),
                                           "ui.icon_swipe_right", Color::white());
    Button* stronger = MakeButton("ButtonStrongerCastle", ui, At(kTopLeft, {420, -16}, {56, 56}, left),
                                  "ui.icon_castle", menu.gameObject(), "MyStrongerCastle");
    menu.objButtonStrongerCastle = menu.objStrongerButton = stronger->gameObject();
}

void BuildArcherBars(GameObject* ui, LevelHud& out) {
    constexpr Vector2 left{0, 1};
    const Bar power = MakeBar("IncreaseArrowBar", ui, At(kTopLeft, {30, -90}, {220, 16}, left), kArrowPower);
    AddPulse(*power.slider->gameObject(), "Open", false);
    out.arrowPowerBar = power.slider;
    out.arrowPowerImage = MakeImage("IncreaseArrowImage", ui, At(kTopLeft, {258, -82}, {30, 30}, left),
                                    "ui.icon_arrow_power", Color::white());
    out.arrowPowerImage->SetEnabled(false);  // until an enemy is first in range
    const Bar tired = MakeBar("TiredBar", ui, At(kTopLeft, {30, -120}, {220, 16}, left), kRested);
    tired.slider->SetValue(1);
    AddPulse(*tired.slider->gameObject(), "Open", false);
    out.tiredBar = tired.slider;
    out.tiredImage = MakeImage("TiredImage", ui, At(kTopLeft, {258, -112}, {30, 30}, left), "ui.icon_tired", kRested);
}

void BuildWaveAndCoins(GameObject* ui, MenuManager& menu, UI_UI& hud) {
    hud.levelName = MakeLabel("LevelName", ui, At(kTop, {0, -24}, {400, 36}), "", 28);
    hud.enemyWavePercentSlider = MakeBar("WaveBar", ui, At(kTop, {0, -62}, {300, 18}), kWave).slider;
    GameObject* coins = MakeRect("CoinGetInGame", ui, At(kTopRight, {-90, -26}, {200, 40}, {1, 0.5f}));
    MakeImage("CoinIcon", coins, At({0, 0.5f}, {20, 0}, {36, 36}), "ui.coin", Color::white());
    hud.pointTxt = MakeLabel("PointText", coins, At({0, 0.5f}, {110, 0}, {130, 36}), "0", 26);
    menu.objCoinGetInGame = coins;
    Button* pause = MakeButton("ButtonPause", ui, At(kTopRight, {-44, -44}, {56, 56}), "ui.icon_pause",
                               menu.gameObject(), "Pause");
    menu.objButtonPause = menu.objPauseButton = pause->gameObject();
    menu.buttonPause = pause;
}

void BuildBoosters(GameObject* ui, LevelHud& out) {
    GameObject* row = MakeRect("Boosters", ui, At(kBottomRight, {-30, 30}, {420, 80}, {1, 0}));
    for (size_t i = 0; i < out.boosters.size(); ++i) {
        const float x = -40 - 82.0f * static_cast<float>(i);
        BoosterWidget& w = out.boosters[i];
        w.button = MakeButton(kBoosters[i].name, row, At({1, 0.5f}, {x, 0}, {72, 72}), "ui.booster_back", nullptr, "");
        w.group = w.button->gameObject();
        MakeImage("Icon", w.group, At(kCentre, {0, 0}, {48, 48}), kBoosters[i].icon, Color::white());
        w.gauge = MakeImage("Gauge", w.group, At(kCentre, {0, 0}, {72, 72}), "ui.gauge", kGauge);
        w.gauge->type = Image::Type::Filled;
        w.gauge->fillMethod = Image::FillMethod::Radial360;
        w.gauge->SetFillAmount(0);
        AddPulse(*w.group, "Ready", true);
        w.ready = w.group->GetComponent<Animator>();
        w.ready->SetEnabled(false);
    }
    // Shield, slow and damage appear only when equipped.
    for (size_t i = 1; i <= 3; ++i) out.boosters[i].group->SetActive(false);
}

GameObject* BuildScreen(GameObject* canvas, const char* name, const char* title) {
    GameObject* screen = MakeFill(name, canvas);
    auto* dim = MakeFill("Dim", screen)->AddComponent<Image>();
    dim->color = kDim;  // catches the clicks meant for the battlefield below
    MakeImage("Panel", screen, At(kCentre, {0, 0}, {560, 420}), "ui.panel", Color::white());
    MakeLabel("Title", screen, At(kCentre, {0, 150}, {500, 60}), title, 44, {1, 0.9f, 0.5f, 1});
    return screen;
}

void AddResultButton(GameObject* row, float x, const char* name, const char* caption, MenuManager& menu,
                     const char* operation) {
    MakeButton(name, row, At(kCentre, {x, 0}, {150, 60}), "ui.button", menu.gameObject(), operation, caption);
}

void BuildVictory(GameObject* canvas, MenuManager& menu) {
    GameObject* screen = BuildScreen(canvas, kVictoryObject, "VICTORY");
    auto* stars = screen->AddComponent<Menu_Victory>();
    const float xs[] = {-130, 0, 130}, ys[] = {40, 60, 40};
    Ref<GameObject>* fields[] = {&stars->Star1, &stars->Star2, &stars->Star3};
    for (int i = 0; i < 3; ++i)
        *fields[i] = MakeImage("Star" + std::to_string(i + 1), screen, At(kCentre, {xs[i], ys[i]}, {100, 100}),
                               "ui.star", Color::white())->gameObject();
    GameObject* row = MakeRect(kVictoryButtonsObject, screen, At(kCentre, {0, -130}, {520, 70}));
    AddResultButton(row, -170, "ButtonHome", "HOME", menu, "LoadHomeMenuScene");
    AddResultButton(row, 0, "ButtonRetry", "RETRY", menu, "RestarLevel");
    AddResultButton(row, 170, "ButtonNext", "NEXT", menu, "LoadNextLevel");
    stars->ObjButtons = menu.objVictoryButtons = row;
    menu.VictotyUI = screen;
}

void BuildFail(GameObject* canvas, MenuManager& menu) {
    GameObject* screen = BuildScreen(canvas, kFailObject, "DEFEAT");
    MakeLabel("Message", screen, At(kCentre, {0, 40}, {500, 40}), "The castle has fallen", 26);
    GameObject* row = MakeRect(kFailButtonsObject, screen, At(kCentre, {0, -130}, {520, 70}));
    AddResultButton(row, -90, "ButtonHome", "HOME", menu, "LoadHomeMenuScene");
    AddResultButton(row, 90, "ButtonRetry", "RETRY", menu, "RestarLevel");
    menu.objFailButtons = row;
    menu.FailUI = screen;
}

FloatingTextManager* BuildFloatingTexts() {
    GameObject* canvasObject = GameObject::Create("FloatingTextCanvas");
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->sortingOrder = kTextOrder;
    auto* texts = canvasObject->AddComponent<FloatingTextManager>();
    texts->FloatingText = FindPrefab(kFloatingTextName);
    texts->myCanvas = canvas;
    texts->FloatTextParent = MakeFill("Texts", canvasObject);
    return texts;
}

}  // namespace

LevelHud BuildLevelHud() {
    LevelHud out;
    out.floatingTexts = BuildFloatingTexts();
    GameObject* canvasObject = GameObject::Create(kMenuObject);
    canvasObject->AddComponent<Canvas>()->sortingOrder = kHudOrder;
    MenuManager* menu = canvasObject->AddComponent<MenuManager>();
    GameObject* ui = MakeFill(kHudObject, canvasObject);
    UI_UI* hud = ui->AddComponent<UI_UI>();
    menu->UI = ui;
    BuildHealth(ui, *menu, *hud);
    BuildArcherBars(ui, out);
    menu->MyIncreaseArrowSlider = out.arrowPowerBar;
    menu->MyTiredSlider = out.tiredBar;
    BuildWaveAndCoins(ui, *menu, *hud);
    BuildBoosters(ui, out);
    out.arrowRainButton = MakeButton("ButtonArrowRain", ui, At(kBottomLeft, {70, 70}, {80, 80}), "ui.icon_rain",
                                     nullptr, "");
    out.arrowRainButton->gameObject()->SetActive(false);
    BuildVictory(canvasObject, *menu);
    BuildFail(canvasObject, *menu);
    menu->uiControl = hud;
    out.menu = menu;
    out.hud = hud;
    return out;
}

}  // namespace bowhold::content
