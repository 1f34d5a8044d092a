/*
 * Builds the shared pieces of the help panels as trees of game objects and returns pointers for
 * the caller to keep or wire. MakeModal gives the panel that MakeCard can then fill, while
 * MakePointer stands alone and pulses through AddToggleAnim. Modals and pointers come back
 * inactive, so the caller decides when they appear. Animator controllers are built once for each
 * parameter and kind of motion, then shared.
 */
#include "content/ui/HelpWidgets.h"

#include <map>
#include <memory>
#include <string>

#include "content/enemies/EnemyArt.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level_ui/IconLine.h"

namespace bowhold::content {
namespace {

constexpr Color kDim{0, 0, 0, 0.6f};
constexpr Vector2 kCardSize{150, 250};
// Dark ink on the cream card: the light labels of the dark panels would read only by their rim.
constexpr Color kCardTitle{0.45f, 0.16f, 0.06f, 1};
constexpr Color kCardInk{0.24f, 0.16f, 0.1f, 1};

// Hides the outline by making it fully clear, and returns the same label so that the call can wrap
// MakeLabel.
Text* Ink(Text* label) {
    label->outline = {0, 0, 0, 0};
    return label;
}

// Keeps one controller per parameter and loop flag. Looking up a new key creates an empty pointer,
// and holding it by reference lets the finished controller be stored in the map at the end.
std::shared_ptr<const AnimatorController> ToggleController(const char* parameter, bool loop) {
    static std::map<std::pair<std::string, bool>, std::shared_ptr<const AnimatorController>> made;
    auto& controller = made[{parameter, loop}];
    if (controller) return controller;
    const float length = loop ? 0.9f : 0.15f;
    auto clip = AnimationClip::Make(loop ? "Pulse" : "Pop", length, loop);
    // The pulse must end where it began or it would jump at each wrap: 1 at 0 s, 1.12 at 0.45 s, 1
    // again at 0.9 s. The pop grows from 0.85 to 1 in 0.15 s and so ends at the natural size.
    const AnimationCurve curve = loop ? AnimationCurve{{0, 1}, {length * 0.5f, 1.12f}, {length, 1}}
                                      : AnimationCurve{{0, 0.85f}, {length, 1}};
    clip->SetCurve("", AnimatedProperty::ScaleX, curve);
    clip->SetCurve("", AnimatedProperty::ScaleY, curve);
    auto c = AnimatorController::Make(parameter);
    c->AddBool(parameter);
    c->AddState("Off", nullptr);
    c->AddState("On", clip);
    c->AddTransition("Off", "On").When(parameter);
    c->AddTransition("On", "Off").WhenNot(parameter);
    controller = c;
    return controller;
}

}  // namespace

Place HelpAt(Vector2 anchor, Vector2 offset, Vector2 size, Vector2 pivot) { return {anchor, offset, size, pivot}; }

Modal MakeModal(const char* name, GameObject* parent, Vector2 size, const std::string& title, Text** coins) {
    Modal m;
    m.screen = MakeFill(name, parent);
    MakeFill("Dim", m.screen)->AddComponent<Image>()->color = kDim;  // holds the clicks meant for the field
    m.panel = MakeRect("Panel", m.screen, HelpAt(kCentre, {0, 0}, size));
    m.panel->AddComponent<Image>()->sprite = ArtSprite("ui.panel", {1, 1});
    MakeLabel("Title", m.panel, HelpAt(kTop, {0, -40}, {size.x - 80, 50}), title, 40, kHelpGold);
    MakeImage("CoinIcon", m.panel, HelpAt(kTopRight, {-220, -40}, {36, 36}), "ui.coin", Color::white());
    // Left-aligned beside the icon, so the number grows to the right. The icon ends 202 units from
    // the panel's right edge and the label starts at 196, a gap of 6.
    Text* label = MakeLabel("Coins", m.panel, HelpAt(kTopRight, {-136, -40}, {120, 36}), "0", 28, kHelpCream);
    label->alignment = TextAnchor::MiddleLeft;
    // A caller with no use for the label may pass null.
    if (coins) *coins = label;
    m.screen->SetActive(false);
    return m;
}

// The parts are stacked by fixed offsets in a 250 unit card: the effect line ends 91 units above
// the bottom, the price row spans 87 to 61 and the button 54 to 10. A taller part needs its
// neighbours moved.
Button* MakeCard(GameObject* parent, Vector2 offset, const CardLook& look, const std::string& buttonName,
                 const std::string& caption, UICall call) {
    GameObject* card = MakeRect(buttonName + "Card", parent, HelpAt(kCentre, offset, kCardSize));
    auto* back = card->AddComponent<Image>();
    back->sprite = ArtSprite("ui.panel_light", {1, 1});
    back->raycastTarget = false;
    MakeImage("Icon", card, HelpAt(kTop, {0, -58}, {84, 84}), look.icon, Color::white());
    Ink(MakeLabel("Name", card, HelpAt(kTop, {0, -118}, {132, 30}), look.title, 16, kCardTitle));
    Ink(MakeLabel("Line", card, HelpAt(kTop, {0, -146}, {128, 26}), look.line, 14, kCardInk));
    // A price of 0 or less leaves the row out, and the gap stays empty.
    if (look.price > 0) {
        GameObject* row = MakeRect("PriceRow", card, HelpAt(kBottom, {0, 74}, {140, 26}));
        Image* coin = MakeImage("PriceCoin", row, HelpAt(kCentre, {0, 0}, {24, 24}), "ui.coin", Color::white());
        Text* price = Ink(MakeLabel("Price", row, HelpAt(kCentre, {0, 0}, {100, 26}), "", 20, kCardInk));
        SetIconLine(*coin->gameObject()->GetComponent<RectTransform>(), *price, std::to_string(look.price), 5);
    }
    Button* button = MakeButton(buttonName, card, HelpAt(kBottom, {0, 32}, {124, 44}), "ui.button", nullptr, "", caption);
    // A call without a target is dropped. BuildExtraPanel relies on this: it passes an empty call
    // and adds its own once the button exists.
    if (call.target) button->onClick.calls.push_back(std::move(call));
    return button;
}

GameObject* MakePointer(const std::string& name, GameObject* parent, const Place& place, const char* art,
                        const std::string& words, Vector2 wordsOffset) {
    GameObject* pointer = MakeRect(name, parent, place);
    Image* hand = MakeImage("Hand", pointer, HelpAt(kCentre, {0, 0}, place.size), art, Color::white());
    // Switched on while building, so the hand needs no further call to pulse once the pointer is
    // shown.
    AddToggleAnim(*hand->gameObject(), "on", true)->SetBool("on", true);
    if (!words.empty()) {
        GameObject* strip = MakeRect("Words", pointer, HelpAt(kCentre, wordsOffset, {420, 64}));
        auto* back = strip->AddComponent<Image>();
        back->color = kHelpStrip;
        back->raycastTarget = false;
        MakeLabel("Text", strip, HelpAt(kCentre, {0, 0}, {400, 60}), words, 20, kHelpGold);
    }
    pointer->SetActive(false);
    return pointer;
}

// The states are named Off and On whatever the parameter is called. Each call adds another
// Animator, so call it once per widget and switch it afterwards through the returned pointer.
Animator* AddToggleAnim(GameObject& widget, const char* parameter, bool loopWhenOn) {
    auto* anim = widget.AddComponent<Animator>();
    anim->SetController(ToggleController(parameter, loopWhenOn));
    return anim;
}

}  // namespace bowhold::content
