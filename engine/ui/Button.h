#pragma once
// Calls onClick when pressed and released over it.

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace bowhold {

class Button : public Selectable {
public:
    UIEvent onClick;

    bool isPressed() const { return pressed_; }  // held down right now, for drawing
    // What a click does; nothing unless it takes the pointer. False when a call missed its operation.
    bool Click();

    void OnPointerDown(const PointerEvent&) override { pressed_ = true; }
    void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
    void OnPointerClick(const PointerEvent&) override { Click(); }
    void OnDisable() override { pressed_ = false; }
    bool PassesDragToScroll() const override { return true; }

private:
    bool pressed_ = false;
};

}  // namespace bowhold
