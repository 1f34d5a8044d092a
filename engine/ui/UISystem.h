#pragma once
// Routes the pointer to widgets at the start of each frame, after input is latched and before any
// behaviour runs. On a press it finds the top-most raycast target under the pointer (canvases by
// sortingOrder, then hierarchy order: later siblings on top) and presses the nearest widget at or
// above it, if that widget takes the pointer; drags go to the pressed widget; a release over the
// same widget clicks it. The pointer state stays visible to game code: a behaviour that must not
// treat a tap on a button as a tap on the battlefield asks IsPointerOverUI().

#include <deque>
#include <string>

#include "engine/Object.h"
#include "engine/RuntimeSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerTarget.h"

namespace bowhold {

class UISystem : public RuntimeSystem {
public:
    // The runtime's UI system, added on first use.
    static UISystem& Ensure(Runtime& runtime);

    void FrameStart(Runtime& runtime) override;
    void SceneUnloading(Runtime& runtime, Scene& scene) override;

    // Whether the pointer is over a raycast target this frame. While the pointer is pressed (and in
    // the frame it is released) this is found when the frame begins, before clicks run; otherwise
    // at the first ask in the frame, so that idle frames pay for no hit test.
    bool IsPointerOverUI() const;
    // Whether the press now held (or just released) began over a raycast target.
    bool PressBeganOverUI() const { return pressOverUI_; }
    // The widget clicked most recently, or null (also once it is destroyed).
    GameObject* LastClicked() const { return lastClicked_.get(); }
    PointerTarget* pressed() const { return pressed_.get(); }

    // The top-most raycast target at a screen point, and the widget that would take a press there.
    GameObject* RaycastAt(Runtime& runtime, Vector2 screen) const;
    PointerTarget* TargetAt(Runtime& runtime, Vector2 screen) const;

    // Typed text for the focused input field; events with no field focused are dropped.
    void QueueTextEvent(TextEvent e) { textEvents_.push_back(std::move(e)); }
    void QueueText(std::string utf8) { QueueTextEvent({TextEventKind::Text, std::move(utf8)}); }
    void QueueBackspace() { QueueTextEvent({TextEventKind::Backspace, {}}); }
    void QueueSubmit() { QueueTextEvent({TextEventKind::Submit, {}}); }
    InputField* focused() const { return focused_.get(); }
    // Moves the focus; the field that loses it ends its edit.
    void SetFocus(InputField* field);

    float dragThreshold = 10;  // pixels a press in a scroll view moves before it scrolls

private:
    void DeliverText();
    void PointerDown(PointerTarget* target, Vector2 pos);
    void PointerDrag(Vector2 pos);
    void PointerUp(PointerTarget* target, Vector2 pos);
    PointerEvent MakeEvent(Vector2 pos) const { return {pos, pressPosition_, pos - lastPosition_}; }

    Ref<PointerTarget> pressed_;
    Ref<InputField> focused_;
    Ref<GameObject> lastClicked_;
    std::deque<TextEvent> textEvents_;
    Vector2 pressPosition_, lastPosition_;
    Runtime* runtime_ = nullptr;
    Vector2 pointer_;  // at the start of the frame
    mutable bool overUI_ = false;
    mutable bool overKnown_ = true;
    bool pressOverUI_ = false;
};

}  // namespace bowhold
