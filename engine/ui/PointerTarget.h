#pragma once
// A widget that takes pointer events from the UISystem. The widget pressed is the one that gets
// the drag and release; a click is a release over the same widget that was pressed.

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace bowhold {

struct PointerEvent {
    Vector2 position;       // screen pixels, origin bottom-left
    Vector2 pressPosition;  // where the press began
    Vector2 delta;          // moved since the last event
};

class PointerTarget : public Behaviour {
public:
    // Whether a press may start on it now.
    virtual bool AcceptsPointer() const { return isActiveAndEnabled(); }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    // A drag that starts on it scrolls the scroll view around it instead (buttons in a list).
    virtual bool PassesDragToScroll() const { return false; }
};

}  // namespace bowhold
