/*
 * Builds the HUD's basic widgets as game objects with a RectTransform and UI components. MakeRect
 * places an object from a Place, and the image, label, button and bar makers add their components
 * to what it returns; MakeFill gives layers that stretch over their parent. Makers return the
 * component the caller goes on to configure, with its object reachable through it. Pulse
 * animations are built once per state name and loop flag and then shared between widgets.
 */
#include "content/defence/HudWidgets.h"

#include <map>
#include <memory>

#include "content/enemies/EnemyArt.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SliderFill.h"
#include "engine/ui/Text.h"

namespace bowhold::content {
namespace {

constexpr Color kBarBack{0.1f, 0.1f, 0.14f, 0.85f};
constexpr float kPulseSwell = 1.15f;
constexpr Color kTextRim{0.06f, 0.04f, 0.03f, 0.9f};  // every label reads over sky, wood and night

// A null art name gives an image without a sprite, drawn in its plain colour, as the confetti uses
// it.
SpritePtr UiSprite(const char* art) { return art ? ArtSprite(art, {1, 1}) : nullptr; }

// The static map keeps each controller for the life of the program, so widgets with the same state
// and loop flag share one and must not alter it. The swell peaks halfway: a looping pulse of 0.8 s
// is largest at 0.4 s, a single one of 0.4 s at 0.2 s.
std::shared_ptr<const AnimatorController> PulseController(const char* state, bool loop) {
    static std::map<std::pair<std::string, bool>, std::shared_ptr<const AnimatorController>> made;
    auto& controller = made[{state, loop}];
    if (controller) return controller;
    const float length = loop ? 0.8f : 0.4f;
    auto clip = AnimationClip::Make(state, length, loop);
    const AnimationCurve swell{{0, 1}, {length * 0.5f, kPulseSwell}, {length, 1}};
    // The empty path targets the animator's own object, so its children swell with it.
    clip->SetCurve("", AnimatedProperty::ScaleX, swell);
    clip->SetCurve("", AnimatedProperty::ScaleY, swell);
    auto c = AnimatorController::Make(state);
    c->AddState("Idle", nullptr);
    c->AddState(state, clip);
    // A single pulse falls back to Idle after one full pass; a looping one has no way out, so its
    // owner stops it by switching the animator off.
    if (!loop) c->AddTransition(state, "Idle").ExitTime(1);
    controller = c;
    return controller;
}

}  // namespace

GameObject* MakeRect(const std::string& name, GameObject* parent, const Place& place) {
    GameObject* obj = GameObject::Create(name, parent);
    RectTransform* rect = RectTransform::Of(*obj);
    // With both anchors on one point the rect does not stretch with its parent, and sizeDelta is
    // its actual size.
    rect->anchorMin = rect->anchorMax = place.anchor;
    rect->pivot = place.pivot;
    rect->anchoredPosition = place.offset;
    rect->sizeDelta = place.size;
    return obj;
}

GameObject* MakeFill(const std::string& name, GameObject* parent) {
    GameObject* obj = GameObject::Create(name, parent);
    RectTransform::Of(*obj)->Stretch();
    return obj;
}

Image* MakeImage(const std::string& name, GameObject* parent, const Place& place, const char* art, Color color) {
    auto* image = MakeRect(name, parent, place)->AddComponent<Image>();
    image->sprite = UiSprite(art);
    image->color = color;
    // Decoration must not take clicks: an icon over a button would otherwise keep them from the
    // button.
    image->raycastTarget = false;
    return image;
}

Text* MakeLabel(const std::string& name, GameObject* parent, const Place& place, const std::string& text, int fontSize,
                Color color) {
    auto* label = MakeRect(name, parent, place)->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->bold = true;
    label->alignment = TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    label->outline = kTextRim;
    return label;
}

Button* MakeButton(const std::string& name, GameObject* parent, const Place& place, const char* art,
                   GameObject* target, const std::string& operation, const std::string& caption) {
    GameObject* obj = MakeRect(name, parent, place);
    auto* face = obj->AddComponent<Image>();
    face->sprite = UiSprite(art);
    auto* button = obj->AddComponent<Button>();
    // Without a target or an operation the button is left unwired, for callers that attach their
    // own call later.
    if (target && !operation.empty()) button->onClick.AddCall(target, operation);
    if (!caption.empty()) {
        GameObject* text = MakeFill("Caption", obj);
        auto* label = text->AddComponent<Text>();
        label->text = caption;
        // The caption scales with the button: a height of 60 gives a font size of 24.
        label->fontSize = static_cast<int>(place.size.y * 0.4f);
        label->color = Color::white();
        label->bold = true;
        label->alignment = TextAnchor::MiddleCenter;
        label->raycastTarget = false;
        label->outline = kTextRim;
    }
    return button;
}

// The slider holds the value and SliderFill carries it to the fill image, so callers set the
// slider and not the fill amount. The background is made before the fill so that it lies beneath
// it.
Bar MakeBar(const std::string& name, GameObject* parent, const Place& place, Color fillColor) {
    GameObject* obj = MakeRect(name, parent, place);
    Bar bar;
    bar.slider = obj->AddComponent<Slider>();
    bar.slider->interactable = false;
    auto* back = MakeFill("Background", obj)->AddComponent<Image>();
    back->sprite = UiSprite("ui.bar_back");
    back->color = kBarBack;
    back->raycastTarget = false;
    bar.fill = MakeFill("Fill", obj)->AddComponent<Image>();
    bar.fill->sprite = UiSprite("ui.bar_fill");
    bar.fill->color = fillColor;
    bar.fill->type = Image::Type::Filled;
    bar.fill->fillMethod = Image::FillMethod::Horizontal;
    bar.fill->SetFillAmount(0);
    bar.fill->raycastTarget = false;
    auto* drawn = obj->AddComponent<SliderFill>();
    drawn->slider = bar.slider;
    drawn->fill = bar.fill;
    return bar;
}

void AddPulse(GameObject& widget, const char* pulseState, bool loop) {
    // The widget gets a new Animator here; callers that need to switch it fetch it with
    // GetComponent afterwards.
    widget.AddComponent<Animator>()->SetController(PulseController(pulseState, loop));
}

}  // namespace bowhold::content
