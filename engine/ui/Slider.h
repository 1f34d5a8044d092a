#pragma once
// A value between minValue and maxValue, shown as a bar filling from the left. Pressing or
// dragging sets the value from the pointer's x across the slider's rect.

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace bowhold {

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UIValueEvent<float> onValueChanged;

    // Always within [minValue, maxValue] (rounded when wholeNumbers), even after the bounds change.
    float value() const { return Constrain(value_); }
    void SetValue(float v);               // calls onValueChanged when the value changes
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    void OnPointerDown(const PointerEvent& e) override { SetFromPointer(e.position); }
    void OnDrag(const PointerEvent& e) override { SetFromPointer(e.position); }

private:
    float Constrain(float v) const;
    void SetFromPointer(Vector2 screen);
    float value_ = 0;
};

}  // namespace bowhold
