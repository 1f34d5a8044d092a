/*
 * Builds a level's panels over the HUD and stores them in fields of MenuManager, which shows and
 * hides them. BuildLevelFlowPanels finds the menu or makes one, takes over what the HUD already
 * has, then runs the builders in turn on a single canvas. Button presses go to the menu's object
 * by operation name. The tired and bomb hints belong to ArcherManager and SpecialBoosters instead.
 * Order counts: the HUD's button rows must be wired before the shop buttons join them, and a later
 * panel covers an earlier one.
 */
#include "content/ui/LevelFlowPanels.h"

#include <cstdio>
#include <string>

#include "content/defence/HudWidgets.h"
#include "content/defence/LevelHud.h"
#include "content/enemies/EnemyArt.h"
#include "content/shop/ShopPanel.h"
#include "content/ui/UiText.h"
#include "engine/FindInTree.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalValue.h"
#include "game/defence/ArcherManager.h"
#include "game/defence/SpecialBoosters.h"
#include "game/level_ui/HideOnKey.h"
#include "game/level_ui/MenuManager.h"
#include "game/level_ui/SwipeWarningText.h"
#include "game/services/BlackScreenUI.h"

namespace bowhold::content {
namespace {

constexpr int kFlowOrder = 20;   // over the HUD and the result screens
constexpr int kBlackOrder = 40;  // over everything
constexpr Color kDim{0, 0, 0, 0.6f};
constexpr Color kGold{1, 0.9f, 0.5f, 1};
constexpr Color kBanner{0.08f, 0.08f, 0.12f, 0.8f};
constexpr Color kWarning{1, 0.55f, 0.35f, 1};
constexpr Color kCream{1, 0.96f, 0.86f, 1};  // text on a panel's night blue
constexpr Color kTitle = kGold;
constexpr Color kHint{0, 0, 0, 0.3f};  // the field under a tutorial that holds the game
constexpr float kTiredDimClearTop = 150;  // canvas units: the HUD's bars and the boss's bar

Place At(Vector2 anchor, Vector2 offset, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    return {anchor, offset, size, pivot};
}

// Returns the first match in the order of the scene's object list, or null when no object there
// carries a T. With two of a kind the later one is ignored.
template <class T>
T* FindInScene(const Scene& scene) {
    for (GameObject* obj : scene.Objects())
        if (T* t = obj->GetComponent<T>()) return t;
    return nullptr;
}

// Uses the HUD's menu if there is one. Otherwise it makes a bare menu on its own canvas, so the
// result is never null and the builders can take it by reference; what the HUD would have supplied
// is then missing, and the builders that need it check for that.
MenuManager* MenuOf(const Scene& scene) {
    if (MenuManager* menu = FindInScene<MenuManager>(scene)) return menu;
    GameObject* obj = GameObject::Create(kMenuObject);
    obj->AddComponent<Canvas>();
    return obj->AddComponent<MenuManager>();
}

// A full-screen panel that holds the pointer, hidden until the menu shows it.
GameObject* MakeScreen(const char* name, GameObject* canvas, Color dim = kDim) {
    GameObject* screen = MakeFill(name, canvas);
    MakeFill("Dim", screen)->AddComponent<Image>()->color = dim;
    screen->SetActive(false);
    return screen;
}

// The strip is 1280 units wide, the full width of the canvas, and sits 80 above the centre. This
// is the one panel that uses the level number.
void BuildBanner(GameObject* canvas, MenuManager& menu, int level) {
    GameObject* banner = MakeRect(kStartObject, canvas, At(kCentre, {0, 80}, {1280, 170}));
    banner->AddComponent<Image>()->color = kBanner;
    MakeLabel("Title", banner, At(kCentre, {0, 28}, {900, 80}), Say(phrase::kLevel) + " " + std::to_string(level), 64,
              kGold);
    MakeLabel("Subtitle", banner, At(kCentre, {0, -44}, {900, 44}), Say(phrase::kDefend), 30);
    banner->SetActive(false);
    menu.StartUI = banner;
}

// A switch that shows its state by its own face.
Image* MakeSwitch(const char* name, GameObject* parent, Vector2 offset, MenuManager& menu, const char* operation,
                  const char* art, const Phrase& caption) {
    // The image returned is the button's own face, which the menu needs in order to swap the on
    // and off sprites.
    Button* button = MakeButton(name, parent, At(kCentre, offset, {72, 72}), art, menu.gameObject(), operation);
    MakeLabel("Caption", button->gameObject(), At(kBottom, {0, -20}, {160, 30}), Say(caption), 22, kCream);
    return button->GetComponent<Image>();
}

// The two rows of buttons and the switches are children of the screen, not of the panel picture,
// so their offsets count from the centre of the screen. Retry and Home, 170 wide at -95 and 95,
// leave a gap of 20 between them.
void BuildPausePanel(GameObject* canvas, MenuManager& menu) {
    GameObject* screen = MakeScreen(kPauseObject, canvas);
    MakeImage("Panel", screen, At(kCentre, {0, 0}, {560, 440}), "ui.panel", Color::white());
    MakeLabel("Title", screen, At(kCentre, {0, 160}, {500, 60}), Say(phrase::kPaused), 44, kTitle);
    GameObject* obj = menu.gameObject();
    MakeButton("ButtonResume", screen, At(kCentre, {0, 70}, {260, 64}), "ui.button", obj, "PlayToPause",
               Say(phrase::kResume));
    MakeButton("ButtonRetry", screen, At(kCentre, {-95, -10}, {170, 60}), "ui.button", obj, "RestarLevel",
               Say(phrase::kRetry));
    MakeButton("ButtonHome", screen, At(kCentre, {95, -10}, {170, 60}), "ui.button", obj, "LoadHomeMenuScene",
               Say(phrase::kHome));
    // Both switches start with the "on" art whatever the current setting is; the on and off
    // sprites stored below let the menu show the real state.
    menu.soundImage =
        MakeSwitch("ButtonSound", screen, {-70, -110}, menu, "TurnSound", "ui.icon_sound_on", phrase::kSound);
    menu.musicImage =
        MakeSwitch("ButtonMusic", screen, {70, -110}, menu, "TurnMusic", "ui.icon_music_on", phrase::kMusic);
    menu.soundImageOn = ArtSprite("ui.icon_sound_on", {1, 1});
    menu.soundImageOff = ArtSprite("ui.icon_sound_off", {1, 1});
    menu.musicImageOn = ArtSprite("ui.icon_music_on", {1, 1});
    menu.musicImageOff = ArtSprite("ui.icon_music_off", {1, 1});
    menu.PauseUI = screen;
}

// Unlike the other screens this one has an opaque backdrop, so the level does not show through.
// The bar's slider and the percentage are separate fields, and whoever reports progress has to
// update both.
void BuildLoadingPanel(GameObject* canvas, MenuManager& menu) {
    GameObject* screen = MakeScreen(kLoadingObject, canvas, {0.04f, 0.04f, 0.06f, 1});
    MakeLabel("Title", screen, At(kCentre, {0, 60}, {600, 60}), Say(phrase::kLoading), 40, kGold);
    const Bar bar = MakeBar("LoadingBar", screen, At(kCentre, {0, -10}, {520, 26}), kGold);
    menu.slider = bar.slider;
    menu.progressText = MakeLabel("Percent", screen, At(kCentre, {0, -60}, {200, 40}), "0%", 30);
    menu.LoadingUI = screen;
}

// A line of text on a dark strip, readable over the sky; hidden until the menu shows it.
GameObject* MakeNotice(const char* name, GameObject* canvas, const Place& place, const std::string& text, Color color) {
    GameObject* notice = MakeRect(name, canvas, place);
    auto* back = notice->AddComponent<Image>();
    back->color = kBanner;
    back->raycastTarget = false;
    // The name "Text" is relied on: the speed indicator and the swipe warning look this label up
    // by it.
    MakeLabel("Text", notice, At(kCentre, {0, 0}, place.size), text, 26, color);
    notice->SetActive(false);
    return notice;
}

// The speed-up says what it is and how to leave it.
GameObject* MakeSpeedIndicator(GameObject* canvas) {
    // snprintf cuts a longer text to 63 bytes plus the terminator. Each arrow sign takes three
    // bytes in UTF-8, so the two use six.
    char speed[64];
    // %g drops needless zeros: a scale of 2 reads x2 and 1.5 reads x1.5. The scale is read once,
    // here, so a later change of timeSpeedScale does not reach the text.
    std::snprintf(speed, sizeof speed, "\u25B6\u25B6 %s x%g", Say(phrase::kSpeedFast).c_str(),
                  static_cast<double>(GlobalValue::timeSpeedScale));
    GameObject* notice = MakeNotice("SpeedIndicator", canvas, At(kTop, {0, -104}, {320, 56}), speed, kGold);
    // MakeNotice centres its label over the whole strip; it is moved up and made smaller to leave
    // room for the hint. In the 56 unit strip the label then spans 26 to -6 and the hint -5 to
    // -25.
    if (GameObject* line = FindInTree(notice, "Text")) {
        RectTransform* rect = RectTransform::Of(*line);
        rect->anchoredPosition = {0, 10};
        rect->sizeDelta = {310, 32};
        line->GetComponent<Text>()->fontSize = 24;
    }
    MakeLabel("Hint", notice, At(kCentre, {0, -15}, {310, 20}), Say(phrase::kSpeedHint), 15, kCream);
    return notice;
}

// The warning says what the refused swipe waits for; the strip is wide enough for each reason.
GameObject* MakeSwipeWarning(GameObject* canvas) {
    GameObject* warning = MakeNotice("SwipeWarning", canvas, At(kCentre, {0, -200}, {780, 48}),
                                     Say(phrase::kSwipeWarning), kWarning);
    auto* words = warning->AddComponent<SwipeWarningText>();
    // No null check is needed, since MakeNotice has just made this child.
    words->label = FindInTree(warning, "Text")->GetComponent<Text>();
    using enum SwipeRefusal;
    const std::pair<SwipeRefusal, Phrase> lines[] = {
        {ExtraPowerLocked, phrase::kSwipeRightLocked}, {ExtraPowerUsed, phrase::kSwipeRightUsed},
        {ExtraPowerAfterCastle, phrase::kSwipeRightAfterCastle}, {SpeedLocked, phrase::kSwipeDownLocked},
        {SpeedNotInThisMode, phrase::kSwipeDownNotHere}, {SpeedSlowed, phrase::kSwipeDownSlowed},
        {SpeedNoEnemy, phrase::kSwipeDownNoEnemy},
    };
    // The enum's value is the index into the lines, so the table may stand in any order. A new
    // SwipeRefusal needs a row here, or its line is left unset, and its value must fit the size of
    // lines.
    for (const auto& [why, phrase] : lines) words->lines[static_cast<size_t>(why)] = Say(phrase);
    return warning;
}

void BuildIndicators(GameObject* canvas, MenuManager& menu) {
    menu.objSpeed = MakeSpeedIndicator(canvas);
    menu.objSwipeWarning = MakeSwipeWarning(canvas);
}

// Makes the widgets of the dodge game: the info dialog, the timer, a pause button and the prize.
// They are four separate objects, each hidden on its own, so the menu can show them at different
// moments.
void BuildDodgeWidgets(GameObject* canvas, MenuManager& menu) {
    GameObject* info = MakeScreen("DialogInfo", canvas);
    MakeImage("Panel", info, At(kCentre, {0, 0}, {600, 340}), "ui.panel", Color::white());
    MakeLabel("Title", info, At(kCentre, {0, 110}, {540, 60}), Say(phrase::kDodgeTitle), 44, kTitle);
    MakeLabel("Message", info, At(kCentre, {0, 20}, {540, 90}), Say(phrase::kDodgeInfo), 26, kCream);
    MakeButton("ButtonOk", info, At(kCentre, {0, -100}, {180, 60}), "ui.button", menu.gameObject(), "CloseDialogInfo",
               Say(phrase::kOk));
    menu.objDialogInfo = info;

    GameObject* timer = MakeRect("TimerInfo", canvas, At(kTop, {0, -110}, {200, 50}));
    auto* back = timer->AddComponent<Image>();
    back->color = kBanner;
    back->raycastTarget = false;
    // The first text comes from the menu's own timer value and formatter, so it already has the
    // form of later updates.
    menu.textTime = MakeLabel("Time", timer, At(kCentre, {0, 0}, {200, 50}), MenuManager::TimerText(menu.myTimer), 34);
    timer->SetActive(false);
    menu.objTimerInfo = timer;
    Button* pause = MakeButton("ButtonPauseMiniGame", canvas, At(kTopRight, {-110, -44}, {56, 56}), "ui.icon_pause",
                               menu.gameObject(), "Pause");
    pause->gameObject()->SetActive(false);
    menu.objPauseMiniGame2 = pause->gameObject();
    // Placed to touch the timer: the timer spans -100 to 100 and this group, 120 wide at 160,
    // begins at 100.
    GameObject* coin = MakeRect("DodgeCoin", canvas, At(kTop, {160, -110}, {120, 50}));
    MakeImage("Icon", coin, At({0, 0.5f}, {20, 0}, {40, 40}), "ui.coin", Color::white());
    // The prize is fixed text, so it must be kept equal to the amount the game pays out.
    MakeLabel("Prize", coin, At(kCentre, {20, 0}, {90, 40}), "5000", 26);
    coin->SetActive(false);
    menu.objCoin = coin;
}

// The hint rides on the button it points at, so it goes when the button goes.
void BuildStrongerTutorial(GameObject* canvas, MenuManager& menu) {
    GameObject* button = menu.objButtonStrongerCastle.get();
    // Without the button the hint hangs on the canvas, so the menu's field still gets an object,
    // while objStrongerButton below stays null.
    GameObject* host = button ? button : canvas;
    Text* hint = MakeLabel("TutorialStronger", host, At(kBottom, {110, -40}, {380, 40}), Say(phrase::kStrongerTutorial),
                           24, kGold);
    hint->gameObject()->SetActive(false);
    menu.objTutorialStronger = hint->gameObject();
    menu.objStrongerButton = button;
}

// HideOnKey is given the key that stands for the wanted swipe, so the dialog needs no button to
// close it.
void BuildLifeGrayTutorial(GameObject* canvas, MenuManager& menu) {
    GameObject* dialog = MakeRect("DialogTutorialLifeGray", canvas, At(kCentre, {0, 150}, {760, 110}));
    auto* back = dialog->AddComponent<Image>();
    back->color = kBanner;
    back->raycastTarget = false;  // the swipe it asks for may cross it
    MakeLabel("Message", dialog, At(kCentre, {0, 0}, {720, 100}), Say(phrase::kGrayLifeTutorial), 28, kGold);
    auto* done = dialog->AddComponent<HideOnKey>();
    done->key = "isExtraPower";  // the swipe it asks for
    dialog->SetActive(false);
    menu.objDialogTutorialLifeGray = dialog;
}

// Covers the field, which it dims: the double tap it asks for lands on it and goes through to the
// archers (ArcherManager lets a press on this tutorial count as one on the field).
void BuildTiredTutorial(GameObject* canvas, ArcherManager* archers) {
    // Without archers nobody would hold or show the tutorial, so none is made.
    if (!archers) return;
    GameObject* tutorial = MakeFill("TutorialToTired", canvas);
    tutorial->AddComponent<Image>()->color = {0, 0, 0, 0};  // takes the taps over the whole screen
    // The dim stops under the HUD's bars, so the tired gauge the lesson is about stays bright.
    RectTransform* dim = RectTransform::Of(*MakeFill("Dim", tutorial));
    // Trims 150 units off the top alone: a 720 unit screen leaves a height of 570, and moving the
    // centre down by 75 puts the bottom edge back at the screen's. Both lines must change
    // together.
    dim->sizeDelta = {0, -kTiredDimClearTop};
    dim->anchoredPosition = {0, -kTiredDimClearTop / 2};
    auto* shade = dim->gameObject()->AddComponent<Image>();
    shade->color = kHint;
    shade->raycastTarget = false;
    // Three bands of 8 units stacked above the dim's top edge, centred at 4, 12 and 20. Their
    // alpha falls from 0.21 to 0.144 to 0.078 against the dim's 0.3.
    for (int i = 0; i < 3; ++i) {  // a soft edge rather than a ruled line across the sky
        constexpr float kStep = 8;
        GameObject* band = MakeRect("Edge", dim->gameObject(), At(kTop, {0, kStep * (i + 0.5f)}, {1280, kStep}));
        auto* edge = band->AddComponent<Image>();
        edge->color = {0, 0, 0, kHint.a * (0.7f - 0.22f * static_cast<float>(i))};
        edge->raycastTarget = false;
    }
    GameObject* strip = MakeRect("Strip", tutorial, At(kCentre, {0, 150}, {860, 110}));
    auto* back = strip->AddComponent<Image>();
    back->color = kBanner;
    back->raycastTarget = false;
    MakeLabel("Message", strip, At(kCentre, {0, 0}, {820, 100}), Say(phrase::kTiredTutorial), 28, kGold);
    tutorial->SetActive(false);
    // The archers hold this one, not the menu, so the menu's fields give no access to it.
    archers->objTutorialToTired = tutorial;
}

// Above the bomb's button, on the HUD, so the pause panel and the result screens cover it.
void BuildBombTutorial(MenuManager& menu, SpecialBoosters* boosters) {
    GameObject* bomb = FindInTree(menu.UI.get(), "BoosterBomb");
    // Both are needed: the button carries the hint and the boosters show it. A level lacking
    // either goes without the hint.
    if (!boosters || !bomb) return;
    Text* hint = MakeLabel("TutorialBomb", bomb, At(kTop, {-60, 34}, {320, 36}), Say(phrase::kBombTutorial), 24, kGold);
    hint->gameObject()->SetActive(false);
    boosters->objTutorialBomb = hint->gameObject();
}

// A button calling `OpenShop` with `open`.
Button* MakeShopButton(const char* name, GameObject* parent, const Place& place, MenuManager& menu, bool open,
                       const Phrase& caption) {
    // Made without a target, because OpenShop needs its true or false and the call is added with
    // that argument below.
    Button* button = MakeButton(name, parent, place, "ui.button", nullptr, "", Say(caption));
    button->onClick.AddCall(menu.gameObject(), "OpenShop", open);
    return button;
}

// Over the result screen's other buttons and in their row, so it appears with them.
void AddShopButton(MenuManager& menu, GameObject* row) {
    // A missing row, as when the menu was made without a HUD, gets no button. Both rows use the
    // same object name, so look the button up inside the row that is meant.
    if (row) MakeShopButton(kShopButtonObject, row, At(kCentre, {0, 65}, {170, 50}), menu, true, phrase::kShop);
}

// Puts the shop into a hidden full-screen panel and passes its parts to the menu. It reads the
// victory and fail rows from the menu, so WireHud has to run before it.
void BuildShop(GameObject* canvas, MenuManager& menu) {
    GameObject* shop = MakeScreen(kShopObject, canvas);
    const ShopPanel panel = BuildShopPanel(*shop);
    // BuildShopPanel leaves the close button without a call; without this line the shop could not
    // be left by it.
    panel.closeButton->onClick.AddCall(menu.gameObject(), "OpenShop", false);
    // The notices and the free-coins dialog are handed over separately from the shop, so that the
    // menu can hide them on their own when it closes.
    menu.objTextFloating = panel.objRewarded;
    menu.objTextFloating2 = panel.objNotEnoughCoin;
    menu.objDialogGetCoin1 = panel.freeCoinsPanel;
    menu.objShop = shop;
    AddShopButton(menu, menu.objVictoryButtons.get());
    AddShopButton(menu, menu.objFailButtons.get());
}

// Uses a canvas of its own with order 40, since a panel inside the flow canvas could not rise
// above other canvases. The object stays active and is invisible through its group's alpha of 0,
// which BlackScreenUI can raise.
void BuildBlackScreen() {
    GameObject* obj = GameObject::Create("BlackScreenUI");
    obj->AddComponent<Canvas>()->sortingOrder = kBlackOrder;
    GameObject* fill = MakeFill("Black", obj);
    auto* image = fill->AddComponent<Image>();
    image->color = Color::black();
    auto* group = obj->AddComponent<CanvasGroup>();
    group->alpha = 0;
    auto* black = obj->AddComponent<BlackScreenUI>();
    black->canvas = group;
    black->image = image;
}

// What the HUD's builder made, as the menu's fields for it.
void WireHud(const Scene& scene, MenuManager& menu) {
    // Searches under the menu's object, so the HUD must be built beneath it beforehand. A name
    // that is not found leaves its field null, and AddShopButton allows for that.
    GameObject* root = menu.gameObject();
    menu.objVictoryButtons = FindInTree(root, kVictoryButtonsObject);
    menu.objFailButtons = FindInTree(root, kFailButtonsObject);
    // Copies the pause button into the two further fields the menu has for it, as an object and as
    // a Button. Without one they keep what they had.
    if (GameObject* pause = menu.objButtonPause.get()) {
        menu.objPauseButton = pause;
        menu.buttonPause = pause->GetComponent<Button>();
    }
    menu.objCoinGetInGame = FindInTree(root, "CoinGetInGame");  // icon and number go together
    // The sliders belong to the archers and are shared with the menu, not copied, so the archers
    // must have theirs set before this runs.
    if (const ArcherManager* archers = FindInScene<ArcherManager>(scene)) {
        menu.MyIncreaseArrowSlider = archers->MyIncreaseArrowSlider;
        menu.MyTiredSlider = archers->MyTiredSlider;
    }
}

}  // namespace

// Call this once the HUD, the archers and the boosters are in the scene: they are looked up here a
// single time, and one added later is not wired. The returned menu is either the HUD's or the one
// MenuOf made.
MenuManager* BuildLevelFlowPanels(int level) {
    GameObject* canvas = GameObject::Create(kLevelFlowCanvas);
    canvas->AddComponent<Canvas>()->sortingOrder = kFlowOrder;
    const Scene& scene = *canvas->scene();
    MenuManager& menu = *MenuOf(scene);
    // First of the steps, because BuildShop reads the button rows it finds.
    WireHud(scene, menu);
    BuildBanner(canvas, menu, level);
    BuildIndicators(canvas, menu);
    BuildDodgeWidgets(canvas, menu);
    BuildStrongerTutorial(canvas, menu);
    BuildLifeGrayTutorial(canvas, menu);
    BuildTiredTutorial(canvas, FindInScene<ArcherManager>(scene));
    BuildBombTutorial(menu, FindInScene<SpecialBoosters>(scene));
    BuildPausePanel(canvas, menu);
    BuildShop(canvas, menu);
    BuildLoadingPanel(canvas, menu);  // last: it covers every other panel
    // Outside the order above, since it has a canvas of its own.
    BuildBlackScreen();
    return &menu;
}

}  // namespace bowhold::content
