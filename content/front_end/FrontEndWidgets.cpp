/*
 * Composes the front end's panels, dialogs, buttons, fields and paragraphs from the simpler makers
 * of the level screens' kit, then adjusts what those return. The functions keep no state: each
 * builds its objects under the given parent and hands back the part a caller goes on to fill or
 * wire.
 */
#include "content/front_end/FrontEndWidgets.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bowhold::content {
namespace {
// Partly transparent, so the screen behind a dialog stays visible but dark.
constexpr Color kDim{0.02f, 0.02f, 0.05f, 0.72f};
}  // namespace

GameObject* MakePanel(const std::string& name, GameObject* parent, Color back) {
    GameObject* panel = MakeFill(name, parent);
    // No call here hides the panel; a builder that wants it hidden switches it off itself, as
    // BuildLoadingPanel does once its contents are in.
    panel->AddComponent<Image>()->color = back;
    return panel;
}

GameObject* MakeDialog(const std::string& name, GameObject* parent, Vector2 size, GameObject*& box) {
    GameObject* dialog = MakeFill(name, parent);
    dialog->AddComponent<Image>()->color = kDim;
    Image* frame = MakeImage("Box", dialog, {kCentre, {0, 0}, size}, "ui.panel", Color::white());
    frame->raycastTarget = true;
    // Contents belong under this frame, while showing and hiding go through the returned dialog,
    // which carries the dimming too.
    box = frame->gameObject();
    return dialog;
}

Button* MakeCall(const std::string& name, GameObject* parent, const Place& place, const char* art, GameObject* target,
                 const std::string& operation, MessageArg argument, const std::string& caption) {
    // The button is made with no target or operation of its own, because the call added below
    // carries an argument as well.
    Button* button = MakeButton(name, parent, place, art, nullptr, "", caption);
    button->onClick.AddCall(target, operation, std::move(argument));
    return button;
}

InputField* MakeField(const std::string& name, GameObject* parent, const Place& place, int fontSize) {
    GameObject* obj = MakeRect(name, parent, place);
    auto* field = obj->AddComponent<InputField>();
    GameObject* labelObj = MakeFill("Text", obj);
    RectTransform* rect = RectTransform::Of(*labelObj);
    // The label stretches with the field, so a negative width makes it 20 units narrower than the
    // field at any size.
    rect->sizeDelta = {-20, 0};  // a margin inside the box
    auto* label = labelObj->AddComponent<Text>();
    label->fontSize = fontSize;
    label->color = kInkText;
    label->alignment = TextAnchor::MiddleLeft;
    label->raycastTarget = false;
    field->textComponent = label;
    return field;
}

Text* MakeParagraph(const std::string& name, GameObject* parent, const Place& place, const std::string& text,
                    int fontSize, Color color) {
    Text* label = MakeLabel(name, parent, place, text, fontSize, color);
    label->alignment = TextAnchor::UpperLeft;
    label->bold = false;
    label->outline = {};  // ink on paper reads without a rim
    return label;
}

}  // namespace bowhold::content
