/*
 * Builds the switch level's signal in the world and its button and text strips in the HUD, then
 * hands them all to one GCSwitch component. Nothing here decides whose turn it is: the sprites and
 * messages are only stored for that component. A press travels from the button to it by the
 * operation name "ChangeSwitch".
 */
#include "content/levels/SwitchStage.h"

#include "content/audio/ContentSounds.h"
#include "content/defence/HudWidgets.h"
#include "content/enemies/EnemyArt.h"
#include "content/ui/UiText.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level_ui/GCSwitch.h"
#include "game/level_ui/MenuManager.h"

namespace bowhold::content {
namespace {

constexpr Phrase kSwitch{"SWITCH", "TROCA"};
constexpr Phrase kWaitHint{"Watch the signal! Press SWITCH on green.", "Observe o sinal! Aperte TROCA no verde."};
constexpr Phrase kPlayerTurn{"Your archers fire!", "Seus arqueiros atiram!"};
constexpr Phrase kEnemyTurn{"Red! The enemies throw!", "Vermelho! Os inimigos atacam!"};
constexpr Color kStrip{0.08f, 0.08f, 0.12f, 0.8f};
constexpr Color kGold{1, 0.9f, 0.5f, 1};

constexpr Vector3 kSignalAt{1.2f, 5.6f, 0};  // over the middle of the field, under the HUD
constexpr float kSignalSize = 1.5f;

SpriteRenderer* BuildSignal() {
    GameObject* post = GameObject::Create("SwitchPost");
    post->transform().localPosition = {kSignalAt.x, 0, 0};
    auto* pole = post->AddComponent<SpriteRenderer>();
    // The pivot is at the foot and the height equals the lamp's, so the post stands at y 0 and its
    // top ends behind the lamp's centre. Moving kSignalAt moves both together.
    pole->sprite = ArtSprite("levels.switch_post", {0.5f, kSignalAt.y}, {0.5f, 0});
    pole->sortingOrder = -4;  // behind the walkers
    GameObject* lamp = GameObject::Create(kSwitchSignalObject);
    lamp->transform().localPosition = kSignalAt;
    auto* signal = lamp->AddComponent<SpriteRenderer>();
    signal->sprite = ArtSprite("levels.switch_idle", {kSignalSize, kSignalSize});
    // One above the post, so the lamp covers the pole's end.
    signal->sortingOrder = -3;
    return signal;
}

GameObject* BuildStrip(const char* name, GameObject* parent, Vector2 offset, const std::string& text, Color color) {
    GameObject* strip = MakeRect(name, parent, {kTop, offset, {720, 46}});
    auto* back = strip->AddComponent<Image>();
    back->color = kStrip;
    // The strip lies over the battlefield and must let taps through to what is below.
    back->raycastTarget = false;
    MakeLabel("Text", strip, {kCentre, {0, 0}, {700, 44}}, text, 28, color);
    return strip;
}

}  // namespace

void BuildSwitchStage(MenuManager& menu) {
    GameObject* hud = menu.UI.get();
    // Checked before anything is created, so a menu without a HUD leaves no half-wired GCSwitch in
    // the scene.
    if (!hud) return;
    auto* sw = GameObject::Create(kSwitchObject)->AddComponent<GCSwitch>();
    sw->spriteSwitchPlayer = BuildSignal();
    // The order is the one the art names' comment gives, player first. Both sprites have the idle
    // one's size, so a change of signal does not make the lamp jump.
    sw->spriteSwitchStatus = {ArtSprite(kSwitchPlayerArt, {kSignalSize, kSignalSize}),
                              ArtSprite(kSwitchEnemyArt, {kSignalSize, kSignalSize})};
    Button* button = MakeButton(kSwitchButtonObject, hud, {kBottom, {0, 80}, {220, 100}}, "levels.switch_button",
                                sw->gameObject(), "ChangeSwitch", Say(kSwitch));
    if (Text* caption = button->GetComponentInChildren<Text>(true)) caption->fontSize = 34;
    sw->buttonSwitchPlayer = button;
    sw->clipLose = Sounds().notEnoughCoin;
    sw->objWaitHint = BuildStrip("SwitchWaitHint", hud, {0, -120}, Say(kWaitHint), kGold);
    // Starts with no text. It sits 50 below the hint and each strip is 46 high, so the two can
    // show together without touching.
    GameObject* result = BuildStrip("SwitchPressResult", hud, {0, -170}, "", Color::white());
    sw->objPressResult = result;
    sw->textPressResult = result->GetComponentInChildren<Text>(true);
    sw->messagePlayerTurn = Say(kPlayerTurn);
    sw->messageEnemyTurn = Say(kEnemyTurn);
}

}  // namespace bowhold::content
