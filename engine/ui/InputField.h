#pragma once
// A one-line text field. A click focuses it; typed text then arrives as text events through the
// UISystem (from the window or the console). Submitting, or pressing somewhere else, ends the
// edit and calls onEndEdit with the text. Setting text directly calls nothing.

#include <string>

#include "engine/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace bowhold {

class Text;

enum class TextEventKind { Text, Backspace, Submit };

struct TextEvent {
    TextEventKind kind = TextEventKind::Text;
    std::string text;  // UTF-8, for Text events
};

class InputField : public Selectable {
public:
    std::string text;
    int characterLimit = 0;  // code points; 0 = no limit
    Ref<Text> textComponent;  // label that mirrors the text, if any
    UIValueEvent<std::string> onValueChanged;
    UIValueEvent<std::string> onEndEdit;

    bool isFocused() const;
    void ActivateInputField();  // takes the focus

    void HandleTextEvent(const TextEvent& e);
    // Called by the UISystem when the focus leaves.
    void EndEdit();

    void OnPointerClick(const PointerEvent&) override { ActivateInputField(); }
    void LateUpdate() override;
};

}  // namespace bowhold
