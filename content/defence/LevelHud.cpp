/*
 * Assembles the level's screen objects and hands their pointers to the components that run them.
 * BuildLevelHud creates two canvases, one for floating texts and one for the menu, then lets a
 * builder per area fill in the fields of MenuManager, UI_UI and LevelHud. Several widgets are
 * shared, such as the health fill, which both the menu and the HUD hold. The order of the calls
 * matters in places: the celebration adds its coins line to the victory panel, so that panel must
 * exist first. Buttons reach the menu by operation name, except the boosters and the arrow rain,
 * which are left unwired.
 */
#include "content/defence/LevelHud.h"

#include <string>

#include "content/Content.h"
#include "content/defence/HudWidgets.h"
#include "content/defence/PlayerPrefabs.h"
#include "content/enemies/AttackerNames.h"
#include "content/enemies/EnemyArt.h"
#include "content/ui/UiText.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "game/level_ui/BossHealthBar.h"
#include "game/level_ui/FloatingTextManager.h"
#include "game/level_ui/FortressPoolsView.h"
#include "game/level_ui/MenuManager.h"
#include "game/level_ui/Menu_Victory.h"
#include "game/level_ui/UI_UI.h"
#include "game/level_ui/VictoryCelebration.h"

namespace bowhold::content {
namespace {

constexpr int kHudOrder = 10;
constexpr int kTextOrder = 5;  // damage numbers under the HUD
constexpr Color kGrayLife{0.8f, 0.84f, 0.92f, 1};  // silver on the dark bar: the wall's own stone
constexpr Color kRealLife{0.86f, 0.16f, 0.16f, 1};
constexpr Color kArrowPower{0.98f, 0.78f, 0.25f, 1};
constexpr Color kRested{0.3f, 0.85f, 0.3f, 1};
constexpr Color kWave{0.95f, 0.5f, 0.2f, 1};
constexpr Color kGauge{0.45f, 0.95f, 0.55f, 1};  // green round the gold rim
constexpr Color kDim{0, 0, 0, 0.6f};
constexpr Color kSlimBack{0.1f, 0.1f, 0.14f, 0.9f};
constexpr Color kGold{1, 0.9f, 0.5f, 1};
constexpr Color kCream{1, 0.96f, 0.86f, 1};
constexpr Color kPlate{0.06f, 0.06f, 0.1f, 0.55f};

struct BoosterLook {
    const char* name;
    const char* icon;
};

// Indexed together with LevelHud::boosters, so the order and the number of entries must match that
// array.
constexpr BoosterLook kBoosters[] = {
    {"BoosterBomb", "ui.icon_bomb"},   {"BoosterShield", "ui.icon_shield"}, {"BoosterSlow", "ui.icon_slow"},
    {"BoosterDamage", "ui.icon_damage"}, {"BoosterArcher", "ui.icon_archer"},
};

// The pivot defaults to the widget's centre; passing {0, 1} makes the offset place its top left
// corner instead.
Place At(Vector2 anchor, Vector2 offset, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    return {anchor, offset, size, pivot};
}

// The pool not in use, slim under the health bar, with its numbers.
void BuildOtherPool(GameObject* ui, Text* caption) {
    // Pivot at the top left corner, so offsets read as distances from the screen's edges: this bar
    // spans y -64 to -76, just below the health bar that ends at -58.
    constexpr Vector2 left{0, 1};
    auto* pools = ui->AddComponent<FortressPoolsView>();
    pools->caption = caption;
    pools->grayColor = kGrayLife;
    pools->realColor = kRealLife;
    pools->grayCaption = phrase::kGrayWall;
    pools->realCaption = phrase::kCastle;
    GameObject* slim = MakeRect("OtherPool", ui, At(kTopLeft, {30, -64}, {200, 12}, left));
    MakeImage("Background", slim, At(kCentre, {0, 0}, {200, 12}), "ui.bar_back", kSlimBack);
    Image* other = MakeImage("Fill", slim, At(kCentre, {0, 0}, {200, 12}), "ui.bar_fill", kRealLife);
    // There is no slider behind this bar: the pools view receives the image itself and its fill
    // amount is the level.
    other->type = Image::Type::Filled;
    other->fillMethod = Image::FillMethod::Horizontal;
    pools->otherFill = other;
    // The bar ends at x = 230, so the numbers start 6 units to its right.
    pools->otherNumbers = MakeLabel("OtherPoolText", ui, At(kTopLeft, {236, -58}, {128, 22}, left), "", 16);
    pools->otherNumbers->alignment = TextAnchor::MiddleLeft;
}

// The pool in use as a wide bar with its numbers inside; the other pool slim under it.
void BuildHealth(GameObject* ui, MenuManager& menu, UI_UI& hud) {
    constexpr Vector2 left{0, 1};
    Text* caption = MakeLabel("HealthCaption", ui, At(kTopLeft, {34, -6}, {200, 22}, left), "", 17, kGrayLife);
    caption->alignment = TextAnchor::MiddleLeft;
    const Bar bar = MakeBar("HealthBar", ui, At(kTopLeft, {30, -28}, {330, 30}, left), kGrayLife);
    // The HUD and the menu hold the same fill image, so a change of colour or sprite through one
    // shows for both. It starts silver, while the menu is given the red of the castle's own life.
    hud.healthSlider = bar.slider;
    hud.imageFillLife = bar.fill;
    hud.spriteFillLife = ArtSprite("ui.bar_fill", {1, 1});
    menu.myImageLifeBar = bar.fill;
    menu.myColorLifeBar = kRealLife;
    // A dark plate under the numbers keeps them readable over the silver fill and the empty track alike.
    hud.healthPlate =
        MakeImage("HealthPlate", bar.slider->gameObject(), At(kCentre, {0, 0}, {200, 24}), "ui.bar_back", kPlate)
            ->gameObject();
    hud.health = MakeLabel("HealthText", bar.slider->gameObject(), At(kCentre, {0, 0}, {196, 26}), "", 19);
    // The pivot is the top right corner here, so x = 360 lines the text's right edge up with the
    // end of the health bar, 30 + 330.
    hud.lifeStealText = MakeLabel("LifeStealText", ui, At(kTopLeft, {360, -6}, {170, 22}, {1, 1}), "", 14, kCream);
    hud.lifeStealText->alignment = TextAnchor::MiddleRight;
    hud.lifeStealCaption = Say(phrase::kLifeStealCaption);
    BuildOtherPool(ui, caption);
    menu.imageIncreaseLifeGray = MakeImage("ImageIncreaseLifeGray", ui, At(kTopLeft, {366, -26}, {34, 34}, left),
                                           "ui.icon_swipe_right", Color::white());
    Button* stronger = MakeButton("ButtonStrongerCastle", ui, At(kTopLeft, {406, -14}, {60, 60}, left),
                                  "ui.icon_castle", menu.gameObject(), "MyStrongerCastle");
    // The menu has two fields for this button's object, and both must point to it.
    menu.objButtonStrongerCastle = menu.objStrongerButton = stronger->gameObject();
}

// Two bars stacked below the pools, at y -86 and -114. The menu gets the same sliders later, from
// BuildLevelHud.
void BuildArcherBars(GameObject* ui, LevelHud& out) {
    constexpr Vector2 left{0, 1};
    const Bar power = MakeBar("IncreaseArrowBar", ui, At(kTopLeft, {30, -86}, {220, 16}, left), kArrowPower);
    AddPulse(*power.slider->gameObject(), "Open", false);
    out.arrowPowerBar = power.slider;
    out.arrowPowerImage = MakeImage("IncreaseArrowImage", ui, At(kTopLeft, {258, -79}, {30, 30}, left),
                                    "ui.icon_arrow_power", Color::white());
    out.arrowPowerImage->SetEnabled(false);  // until an enemy is first in range
    const Bar tired = MakeBar("TiredBar", ui, At(kTopLeft, {30, -114}, {220, 16}, left), kRested);
    // MakeBar starts empty, but the archers begin rested, so this bar starts full.
    tired.slider->SetValue(1);
    AddPulse(*tired.slider->gameObject(), "Open", false);
    out.tiredBar = tired.slider;
    // On the bar, so that the levels that keep the bar hidden show no icon of it either.
    out.tiredImage = MakeImage("TiredImage", tired.slider->gameObject(), At({1, 0.5f}, {23, 0}, {30, 30}),
                               "ui.icon_tired", kRested);
}

// The wave bar's slider also serves as the parent of its text, so hiding the bar hides the numbers
// with it.
void BuildWaveAndCoins(GameObject* ui, MenuManager& menu, UI_UI& hud) {
    hud.levelName = MakeLabel("LevelName", ui, At(kTop, {0, -24}, {400, 36}), "", 28, kGold);
    // Captions such as this one are resolved through Say while building and stored for the HUD to
    // use with its own values.
    hud.levelTitle = Say(phrase::kLevelTitle);
    hud.enemyWavePercentSlider = MakeBar("WaveBar", ui, At(kTop, {0, -62}, {300, 20}), kWave).slider;
    hud.enemyWaveText = MakeLabel("WaveText", hud.enemyWavePercentSlider->gameObject(), At(kCentre, {0, 0}, {290, 20}),
                                  "", 14);
    hud.enemyWaveCaption = Say(phrase::kEnemiesCaption);
    // The pivot is on the right edge, which stands 90 units from the screen's side and clears the
    // pause button, whose left edge is at 72.
    GameObject* coins = MakeRect("CoinGetInGame", ui, At(kTopRight, {-90, -26}, {200, 40}, {1, 0.5f}));
    MakeImage("CoinIcon", coins, At({0, 0.5f}, {20, 0}, {36, 36}), "ui.coin", Color::white());
    hud.pointTxt = MakeLabel("PointText", coins, At({0, 0.5f}, {110, 0}, {130, 36}), "0", 26);
    // The whole group is handed over, so the coin icon and the number show and hide together.
    menu.objCoinGetInGame = coins;
    Button* pause = MakeButton("ButtonPause", ui, At(kTopRight, {-44, -44}, {56, 56}), "ui.icon_pause",
                               menu.gameObject(), "Pause");
    menu.objButtonPause = menu.objPauseButton = pause->gameObject();
    menu.buttonPause = pause;
}

// Fills the booster widgets from right to left. The buttons get no operation here, and their
// gauges start empty.
void BuildBoosters(GameObject* ui, LevelHud& out) {
    GameObject* row = MakeRect("Boosters", ui, At(kBottomRight, {-30, 30}, {420, 80}, {1, 0}));
    for (size_t i = 0; i < out.boosters.size(); ++i) {
        // Steps of 82 leave 10 units between the 72-wide faces and 2 between the 80-wide gauge
        // rings. The centres run from -40 to -368, so the last face ends at -404, within the row's
        // 420.
        const float x = -40 - 82.0f * static_cast<float>(i);
        BoosterWidget& w = out.boosters[i];
        w.button = MakeButton(kBoosters[i].name, row, At({1, 0.5f}, {x, 0}, {72, 72}), "ui.booster_back", nullptr, "");
        w.group = w.button->gameObject();
        MakeImage("Icon", w.group, At(kCentre, {0, 0}, {48, 48}), kBoosters[i].icon, Color::white());
        w.gauge = MakeImage("Gauge", w.group, At(kCentre, {0, 0}, {80, 80}), "ui.gauge_ring", kGauge);
        w.gauge->type = Image::Type::Filled;
        w.gauge->fillMethod = Image::FillMethod::Radial360;
        w.gauge->SetFillAmount(0);
        AddPulse(*w.group, "Ready", true);
        // AddPulse returns nothing, so the animator is fetched back from the object. It is
        // switched off at once, since its looping pulse would otherwise be available before the
        // gauge is full.
        w.ready = w.group->GetComponent<Animator>();
        w.ready->SetEnabled(false);
    }
    // Shield, slow and damage appear only when equipped.
    for (size_t i = 1; i <= 3; ++i) out.boosters[i].group->SetActive(false);
}

constexpr Color kBossRed{0.85f, 0.12f, 0.18f, 1};

// On the HUD, so the pause panel and the result screens cover it: under the wave bar.
void BuildBossBar(GameObject* ui) {
    // The component sits on a parent of both the bar and the banner, so either can be switched off
    // without switching off the component that controls them.
    auto* boss = MakeRect("BossHealthBar", ui, At(kCentre, {0, 0}, {1280, 720}))->AddComponent<BossHealthBar>();
    // Titles are paired with the attacker's key and upper-cased once here, not each time a boss
    // appears.
    for (const AttackerName& t : BossNames()) boss->titles.emplace_back(t.key, Utf8::Upper(Say(t.name)));
    // Centred at -112 and 44 high, the group spans y -90 to -134, while the wave bar above ends at
    // -72.
    GameObject* bar = MakeRect("BossBar", boss->gameObject(), At(kTop, {0, -112}, {620, 44}));
    MakeImage("Background", bar, At(kBottom, {0, 0}, {620, 22}), "ui.bar_back", kSlimBack);
    Image* fill = MakeImage("Fill", bar, At(kBottom, {0, 3}, {608, 16}), "ui.bar_fill", kBossRed);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    boss->imageFill = fill;
    MakeImage("HealthPlate", bar, At(kBottom, {0, 3}, {150, 16}), "ui.bar_back", kPlate);
    boss->textHealth = MakeLabel("Health", bar, At(kBottom, {0, 3}, {146, 20}), "", 15, kCream);  // on the fill
    boss->textName = MakeLabel("Name", bar, At(kTop, {0, 2}, {600, 26}), "", 22, kGold);
    boss->objBar = bar;
    // A sibling of the bar, not a child, so the announcement and the health bar can be shown
    // independently.
    GameObject* banner = MakeRect("BossBanner", boss->gameObject(), At(kCentre, {0, 140}, {900, 110}));
    auto* back = banner->AddComponent<Image>();
    back->color = {0.16f, 0.02f, 0.04f, 0.75f};
    back->raycastTarget = false;
    boss->textBanner = MakeLabel("Text", banner, At(kCentre, {0, 0}, {880, 100}), "", 64, Color{1, 0.45f, 0.35f, 1});
    boss->objBanner = banner;
}

// The frame shared by the victory and defeat screens: dimming, panel and title, in that order from
// back to front. Callers add their own contents to the returned screen, which then lie over the
// panel.
GameObject* BuildScreen(GameObject* canvas, const char* name, const Phrase& title) {
    GameObject* screen = MakeFill(name, canvas);
    auto* dim = MakeFill("Dim", screen)->AddComponent<Image>();
    dim->color = kDim;  // catches the clicks meant for the battlefield below
    MakeImage("Panel", screen, At(kCentre, {0, 0}, {560, 420}), "ui.panel", Color::white());
    MakeLabel("Title", screen, At(kCentre, {0, 150}, {500, 60}), Say(title), 48, kGold);
    return screen;
}

// The operation is matched by its text, so the spelling must be exactly the menu's, as with
// "RestarLevel"; the compiler does not check it.
void AddResultButton(GameObject* row, float x, const char* name, const Phrase& caption, MenuManager& menu,
                     const char* operation) {
    MakeButton(name, row, At(kCentre, {x, 0}, {160, 60}), "ui.button", menu.gameObject(), operation, Say(caption));
}

void BuildVictory(GameObject* canvas, MenuManager& menu) {
    GameObject* screen = BuildScreen(canvas, kVictoryObject, phrase::kVictory);
    auto* stars = screen->AddComponent<Menu_Victory>();
    const float xs[] = {-130, 0, 130}, ys[] = {40, 60, 40};
    // Pointers to the three star fields let one loop fill them in order, left to right.
    Ref<GameObject>* fields[] = {&stars->Star1, &stars->Star2, &stars->Star3};
    for (int i = 0; i < 3; ++i) {
        const Place place = At(kCentre, {xs[i], ys[i]}, {100, 100});
        // Slot and star share one place, and the slot is made first: hiding a star's object
        // uncovers the empty slot beneath it.
        MakeImage("StarSlot" + std::to_string(i + 1), screen, place, "ui.star_empty", Color::white());  // stars not won
        *fields[i] = MakeImage("Star" + std::to_string(i + 1), screen, place, "ui.star", Color::white())->gameObject();
    }
    // Three buttons of 160 at steps of 170 leave gaps of 10 and span -250 to 250 within the row's
    // 520.
    GameObject* row = MakeRect(kVictoryButtonsObject, screen, At(kCentre, {0, -130}, {520, 70}));
    AddResultButton(row, -170, "ButtonHome", phrase::kHome, menu, "LoadHomeMenuScene");
    AddResultButton(row, 0, "ButtonRetry", phrase::kRetry, menu, "RestarLevel");
    AddResultButton(row, 170, "ButtonNext", phrase::kNext, menu, "LoadNextLevel");
    // Both the star display and the menu hold this row, so either can show or hide the buttons as
    // a group.
    stars->ObjButtons = menu.objVictoryButtons = row;
    menu.VictotyUI = screen;
}

constexpr Color kConfetti[] = {{1, 0.84f, 0.3f, 1}, {0.95f, 0.35f, 0.35f, 1}, {0.4f, 0.75f, 1, 1},
                               {0.5f, 0.9f, 0.45f, 1}, {1, 1, 1, 1}, {0.85f, 0.5f, 0.95f, 1}};

// Shown by the menu from the win until the panel; the coins line it writes sits on the panel.
void BuildCelebration(GameObject* canvas, MenuManager& menu) {
    // This layer is separate from the victory screen because it is shown before it; only the coins
    // line is placed on the panel.
    GameObject* root = MakeFill("VictoryCelebration", canvas);
    auto* party = root->AddComponent<VictoryCelebration>();
    for (int i = 0; i < 48; ++i) {
        // Every third piece is a 10 x 10 square and the others are 14 x 8 strips. With six
        // colours, the squares land on indices 0 and 3 only, so they are gold or green.
        const Vector2 size = i % 3 ? Vector2{14, 8} : Vector2{10, 10};
        party->confetti.emplace_back(
            MakeImage("Confetti", root, At(kCentre, {0, 400}, size), nullptr, kConfetti[i % 6])->gameObject());
    }
    GameObject* banner = MakeRect("VictoryBanner", root, At(kCentre, {0, 120}, {760, 150}));
    auto* back = banner->AddComponent<Image>();
    back->color = {0.1f, 0.08f, 0.16f, 0.72f};
    back->raycastTarget = false;
    MakeLabel("Text", banner, At(kCentre, {0, 0}, {740, 130}), Say(phrase::kVictoryBanner), 96, kGold);
    party->banner = banner;
    // Set by BuildVictory. Without a panel the coins line is left out and its icon and text fields
    // stay unset.
    GameObject* panel = menu.VictotyUI.get();
    if (panel) {
        GameObject* line = MakeRect("CoinsWon", panel, At(kCentre, {0, -20}, {480, 34}));
        Image* icon = MakeImage("Icon", line, At(kCentre, {0, 0}, {30, 30}), "ui.coin", Color::white());
        // The icon's RectTransform is kept rather than its image, so the icon can be moved to suit
        // the width of the text.
        party->iconCoinsWon = icon->gameObject()->GetComponent<RectTransform>();
        party->textCoinsWon = MakeLabel("Text", line, At(kCentre, {0, 0}, {440, 34}), "", 24, kCream);
    }
    party->coinsFormat = Say(phrase::kCoinsWon);
    party->coinCapNote = Say(phrase::kCoinCapReached);
    // Switched off only after it is complete; the menu holds the root and activates it for the
    // win.
    root->SetActive(false);
    menu.objVictoryCelebration = root;
}

// The same frame as the victory screen but without stars or a next-level button, so two buttons
// stand at -90 and 90 with a gap of 20.
void BuildFail(GameObject* canvas, MenuManager& menu) {
    GameObject* screen = BuildScreen(canvas, kFailObject, phrase::kDefeat);
    MakeLabel("Message", screen, At(kCentre, {0, 40}, {500, 40}), Say(phrase::kCastleFallen), 30, kCream);
    GameObject* row = MakeRect(kFailButtonsObject, screen, At(kCentre, {0, -130}, {520, 70}));
    AddResultButton(row, -90, "ButtonHome", phrase::kHome, menu, "LoadHomeMenuScene");
    AddResultButton(row, 90, "ButtonRetry", phrase::kRetry, menu, "RestarLevel");
    menu.objFailButtons = row;
    menu.FailUI = screen;
}

// A canvas of its own lets the damage numbers sort below the HUD: order 5 against 10. New texts
// are given a full-size parent, which keeps them together under one object.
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

// Creates new objects on each call, so it is meant to run once per level scene. The menu component
// is added before the areas are built because their buttons take its object as the click target.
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
    // The sliders exist only once BuildArcherBars has filled them in; copied earlier, they would
    // be null.
    menu->MyIncreaseArrowSlider = out.arrowPowerBar;
    menu->MyTiredSlider = out.tiredBar;
    BuildWaveAndCoins(ui, *menu, *hud);
    BuildBoosters(ui, out);
    BuildBossBar(ui);
    out.arrowRainButton = MakeButton("ButtonArrowRain", ui, At(kBottomLeft, {70, 70}, {80, 80}), "ui.icon_rain",
                                     nullptr, "");
    // The button is hidden and has no call yet; whatever offers the rain must attach one as well
    // as show it.
    out.arrowRainButton->gameObject()->SetActive(false);
    // The result screens are siblings of the HUD made after it, so they cover it, and the victory
    // screen precedes the celebration that writes on its panel.
    BuildVictory(canvasObject, *menu);
    BuildCelebration(canvasObject, *menu);
    BuildFail(canvasObject, *menu);
    menu->uiControl = hud;
    out.menu = menu;
    out.hud = hud;
    return out;
}

}  // namespace bowhold::content
