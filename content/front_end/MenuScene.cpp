/*
 * Puts the home scene together: a sound manager, the black fade, and a canvas whose controller,
 * MainMenuHomeScene, receives every panel and button group it later shows or hides. Each builder
 * makes its objects under a parent and stores them in the controller's fields, so a builder that
 * reads a field has to run after the one that sets it. Buttons name the controller method they
 * call in a string, so renaming such a method means changing the string here too. Nearly
 * everything hangs under one Home object, which is left inactive until the opening story panel
 * reveals it.
 */
#include "content/front_end/MenuScene.h"

#include <string>

#include "content/audio/SoundManagerClips.h"
#include "content/enemies/EnemyArt.h"
#include "content/front_end/FrontEndSettings.h"
#include "content/front_end/FrontEndText.h"
#include "content/front_end/FrontEndWidgets.h"
#include "content/front_end/HistoryPanel.h"
#include "content/front_end/MenuDialogs.h"
#include "content/front_end/ModeMapText.h"
#include "content/front_end/ModeMaps.h"
#include "content/front_end/StoryMapPanel.h"
#include "content/front_end/StudioDialogPanel.h"
#include "content/shop/ShopPanel.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/front_end/MainMenuHomeScene.h"
#include "game/services/SoundManager.h"

namespace bowhold::content {
namespace {

// Leaves out the fourth value of Place, the pivot; items that hang from an edge or a corner write
// the braces out in full instead.
Place At(Vector2 anchor, Vector2 offset, Vector2 size) { return {anchor, offset, size}; }

// The battlefield's own scenery, without a battle: the castle stands on the far hills.
void BuildBackdrop(GameObject* home) {
    // At 64 canvas units each, the sky's 20 by 11.25 art units make exactly 1280 by 720.
    constexpr float kUnit = 64, kGroundLine = 150;  // canvas units per art unit; the ground's height
    MakeImage("Sky", home, At(kCentre, {0, 0}, {1280, 720}), nullptr, Color::white())->sprite =
        ArtSprite("scenery.sky", {20, 11.25f});
    struct Layer {
        const char* name;
        const char* art;
        Vector2 size;  // art units
        float pivotY;  // 0 stands on the ground line, 1 hangs from it
    };
    // Later entries draw over earlier ones. The soil hangs from the ground line at 150 and is 2.5
    // * 64 = 160 tall, so it reaches 10 units below the canvas and leaves no gap.
    const Layer layers[] = {{"Hills", "scenery.hills", {20, 4}, 0},
                            {"Meadow", "scenery.meadow", {20, 0.6f}, 0},
                            {"Soil", "scenery.ground", {22, 2.5f}, 1}};
    for (const Layer& l : layers)
        MakeImage(l.name, home, {kBottom, {0, kGroundLine}, l.size * kUnit, {0.5f, l.pivotY}}, nullptr, Color::white())
            ->sprite = ArtSprite(l.art, l.size);
    // A thin dark veil over the scenery. The emblem and title are made after it, so they keep
    // their full brightness.
    MakeImage("Shade", home, At(kCentre, {0, 0}, {1280, 720}), nullptr, {0.02f, 0.03f, 0.08f, 0.25f});
    MakeImage("Emblem", home, At(kTop, {0, -105}, {150, 150}), "front.emblem", Color::white());
    MakeLabel("Title", home, At(kTop, {0, -222}, {900, 96}), "BOWHOLD", 84, kGold);
}

// Coins, sound, music and the studio dialog: shown on the first screen and the mode choice.
void BuildButtonMain(GameObject* home, MainMenuHomeScene& menu) {
    GameObject* self = menu.gameObject();
    GameObject* main = MakeFill("objButtonMain", home);
    menu.objButtonMain = main;
    // The pivot {0, 1} is the panel's own top left corner, so that corner sits 30 units in from
    // both edges of the screen.
    GameObject* purse = MakeImage("Coins", main, {kTopLeft, {30, -30}, {230, 66}, {0, 1}}, "ui.panel", Color::white())->gameObject();
    MakeImage("Coin", purse, At({0, 0.5f}, {40, 0}, {46, 46}), "ui.coin", Color::white());
    Text* coins = MakeLabel("coinTxt", purse, At({0, 0.5f}, {140, 0}, {150, 50}), "0", 32, kGold);
    // The controller keeps a list of coin texts, so this one is added to it and replaces nothing.
    menu.coinTxt.push_back(coins);
    menu.soundImage = MakeButton("soundImage", main, At(kTopRight, {-250, -66}, {72, 72}), "ui.icon_sound_on", self,
                                 "TurnSound")->GetComponent<Image>();
    menu.musicImage = MakeButton("musicImage", main, At(kTopRight, {-160, -66}, {72, 72}), "ui.icon_music_on", self,
                                 "TurnMusic")->GetComponent<Image>();
    // Both faces of each switch are handed over, because the buttons above are made with the "on"
    // face only.
    menu.soundImageOn = ArtSprite("ui.icon_sound_on", {1, 1});
    menu.soundImageOff = ArtSprite("ui.icon_sound_off", {1, 1});
    menu.musicImageOn = ArtSprite("ui.icon_music_on", {1, 1});
    menu.musicImageOff = ArtSprite("ui.icon_music_off", {1, 1});
    MakeButton("OpenStudioDialog", main, At(kTopRight, {-66, -66}, {72, 72}), "ui.button_blue", self, "OpenStudioDialog",
               "i");
}

// Makes two separate groups so the controller can hide them apart: the play and shop buttons in
// the middle, and the row along the bottom edge.
void BuildFirstScreen(GameObject* home, MainMenuHomeScene& menu) {
    GameObject* self = menu.gameObject();
    GameObject* one = MakeFill("objButtons1", home);
    menu.objButtons1 = one;
    MakeButton("ChoiceGameMode", one, At(kCentre, {0, -40}, {340, 110}), "ui.button_green", self, "ChoiceGameMode",
               Say(phrase::kPlay));
    // OpenShop takes a flag: true here opens the shop, and the shop's own close button calls the
    // same method with false.
    MakeCall("OpenShop", one, At(kCentre, {0, -165}, {280, 84}), "ui.button_blue", self, "OpenShop", true,
             Say(phrase::kShop));
    GameObject* two = MakeFill("objButtons2", home);
    menu.objButtons2 = two;
    MakeButton("Tutorial", two, At(kBottomLeft, {190, 70}, {300, 76}), "ui.button", self, "Tutorial", Say(front::kTutorial));
    MakeButton("GoToVersionPremium", two, At(kBottomRight, {-170, 70}, {260, 76}), "ui.button_red", self,
               "GoToVersionPremium", Say(front::kPremium));
    // Rewarded videos exist on the phone only: elsewhere the offer would lead nowhere.
    if (Application::platform() == RuntimePlatform::Android)
        MakeCall("OpenDialogGetFreeCoin", two, At(kBottom, {0, 70}, {280, 76}), "ui.button_green", self,
                 "OpenDialogGetFreeCoin", true, Say(phrase::kFreeCoins));
}

// The mode choice. The story is the first mode; the other modes join it here.
void BuildModeChoice(GameObject* home, MainMenuHomeScene& menu) {
    GameObject* self = menu.gameObject();
    GameObject* three = MakeFill("objButtons3", home);
    menu.objButtons3 = three;
    MakeLabel("ChooseMode", three, At(kCentre, {0, 70}, {900, 44}), Say(front::kChooseMode), 30);
    Button* story = MakeCall("GameMode100Idle", three, At(kCentre, {0, -50}, {340, 110}), "ui.button_green", self,
                             "GameMode100Idle", true, Say(front::kStoryMode));
    // Wider than the card, on one line: the gap to the next card's lock text leaves room.
    MakeLabel("StoryInfo", story->gameObject(), At(kBottom, {0, -16}, {300, 24}), Say(front::kStoryModeInfo), 15);
    // The story button is made first and passed in, because BuildModeButtons moves it from the
    // middle to the left end of the row and shrinks it from 340 by 110 to 200 by 130.
    BuildModeButtons(three, story->gameObject(), menu);
    MakeButton("CloseMapToMainMenu", three, At(kBottomLeft, {130, 70}, {200, 72}), "ui.button_red", self,
               "CloseMapToMainMenu", Say(phrase::kBack));
    three->SetActive(false);
}

// A map panel of a game mode, with its title and the way back to the mode choice.
GameObject* BuildModePanel(const char* name, GameObject* home, MainMenuHomeScene& menu, const Phrase& title) {
    GameObject* panel = MakePanel(name, home);
    MakeLabel("Title", panel, At(kTop, {0, -70}, {900, 60}), Say(title), 44, kGold);
    // The challenge, epic and legendary panels all use this same call, and it carries nothing to
    // tell which of them was open.
    MakeButton("newCloseMap", panel, At(kTopLeft, {100, -70}, {160, 64}), "ui.button_red", menu.gameObject(),
               "newCloseMap", Say(phrase::kBack));
    panel->SetActive(false);
    return panel;
}

void BuildPanels(GameObject* home, MainMenuHomeScene& menu) {
    GameObject* map = MakePanel("MapUI", home);
    BuildStoryMap(map, menu.gameObject());
    menu.MapUI = map;

    GameObject* shop = MakePanel("ShopUI", home);
    // The close button comes back from BuildShopPanel, so the shop has to be built before it can
    // be wired.
    BuildShopPanel(*shop).closeButton->onClick.AddCall(menu.gameObject(), "OpenShop", false);
    shop->SetActive(false);
    menu.ShopUI = shop;

    GameObject* challenge = BuildModePanel("MapChallendeUI", home, menu, modes::kChallengeMode);
    menu.MapChallendeUI = challenge;
    menu.objChallengeMap = MakeFill("objChallengeMap", challenge);
    menu.objChallengeMapButtons = MakeFill("objChallengeMapButtons", challenge);
    // BuildChallengeMap puts the six challenge cards in this group and the hidden challenge's
    // button in the next one.
    menu.objButtonsChallenge = MakeFill("objButtonsChallenge", challenge);
    menu.objButtonsChallenge2 = MakeFill("objButtonsChallenge2", challenge);
    // Made after the button groups so that it draws over them; BuildChallengeMap fills it with the
    // info box.
    GameObject* dialog = MakeFill("objDialogChallenge", challenge);
    dialog->SetActive(false);
    menu.objDialogChallenge = dialog;
    menu.MapEpicUI = BuildModePanel("MapEpicUI", home, menu, modes::kEpicMode);
    menu.MapLegendaryUI = BuildModePanel("MapLegendaryUI", home, menu, modes::kLegendaryMode);
    // These three find their panels through the controller's fields and return without building
    // anything if a panel is null, so they must come after the assignments above.
    BuildChallengeMap(menu);
    BuildEpicMap(menu);
    BuildLegendaryMap(menu);
}

}  // namespace

void BuildMenuScene() {
    AssignSoundManagerClips(*GameObject::Create("SoundManager")->AddComponent<SoundManager>());
    BuildMenuBlackScreen();
    GameObject* root = GameObject::Create("MainMenuHomeScene");
    root->AddComponent<Canvas>();
    auto* menu = root->AddComponent<MainMenuHomeScene>();
    menu->premiumUrl = ShippedFrontEnd().premiumUrl;

    // Everything but the story panel and the loading panel; the story panel reveals it.
    GameObject* home = MakeFill("Home", root);
    // The order of these calls is also the drawing order: the backdrop goes first to lie behind
    // the rest, and the dialogs come last to cover the panels.
    BuildBackdrop(home);
    BuildButtonMain(home, *menu);
    BuildFirstScreen(home, *menu);
    BuildModeChoice(home, *menu);
    BuildPanels(home, *menu);
    // Reads objButtonMain, which BuildButtonMain has set by now.
    menu->objStudioDialog = BuildStudioDialog(home, menu->objButtonMain.get());
    BuildCoinDialogs(home, *menu);
    BuildQuitDialog(home, *menu);
    home->SetActive(false);

    // A child of the canvas and not of Home, since an inactive Home would hide it as well. It is
    // given Home so that it can reveal it.
    menu->objHistoryPanel = BuildHistoryPanel(root, home);
    BuildLoadingPanel(root, *menu);  // last: it covers the rest
}

}  // namespace bowhold::content
