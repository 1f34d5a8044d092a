/*
 * Edits a UTF-8 string from text events and reports each change through onValueChanged. The focus
 * itself is held by the UISystem, so activating and submitting go through it. LateUpdate copies
 * the text to the label, so direct writes to text show up too.
 */
#include "engine/ui/InputField.h"

#include "engine/Runtime.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Utf8.h"

namespace bowhold {

bool InputField::isFocused() const {
    const UISystem* ui = runtime().GetSystem<UISystem>();
    return ui && ui->focused() == this;
}

void InputField::ActivateInputField() {
    if (AcceptsPointer()) UISystem::Ensure(runtime()).SetFocus(this);
}

void InputField::HandleTextEvent(const TextEvent& e) {
    switch (e.kind) {
        case TextEventKind::Text: {
            const size_t have = Utf8::CountCodePoints(text);
            const size_t limit = characterLimit > 0 ? static_cast<size_t>(characterLimit) : 0;
            // A full field must return here, since Sanitize reads a maximum of 0 as unlimited.
            // With a limit of 10 and 8 present, it may add 2.
            if (limit != 0 && have >= limit) return;
            const std::string add = Utf8::Sanitize(e.text, limit != 0 ? limit - have : 0);
            if (add.empty()) return;
            text += add;
            onValueChanged.Invoke(text);
            break;
        }
        case TextEventKind::Backspace:
            if (text.empty()) return;
            Utf8::PopBack(text);
            onValueChanged.Invoke(text);
            break;
        case TextEventKind::Submit:
            // SetFocus ends the edit of the field it leaves, so calling EndEdit here as well would
            // fire onEndEdit twice.
            if (UISystem* ui = runtime().GetSystem<UISystem>(); ui && ui->focused() == this) ui->SetFocus(nullptr);
            else EndEdit();
            break;
    }
}

void InputField::EndEdit() { onEndEdit.Invoke(text); }

void InputField::LateUpdate() {
    if (Text* label = textComponent.get()) label->text = text;
}

}  // namespace bowhold
