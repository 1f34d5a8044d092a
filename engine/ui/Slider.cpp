/*
 * Constrains the value both when it is stored and when it is read, so moved bounds take effect
 * without a new set.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace bowhold {

float Slider::Constrain(float v) const {
    if (std::isnan(v)) v = minValue;
    // The bounds may be given in reverse order.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    // Compares with the constrained value: if 8 is stored and maxValue drops to 5, SetValue(5)
    // calls nothing.
    const float before = value();
    value_ = Constrain(v);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) { value_ = Constrain(v); }

float Slider::normalizedValue() const {
    // Reversed bounds work too: from 10 to 0, a value of 4 gives -6 / -10 = 0.6.
    return maxValue != minValue ? Mathf::Clamp01((value() - minValue) / (maxValue - minValue)) : 0.0f;
}

void Slider::SetNormalizedValue(float n) {
    SetValue(minValue + (maxValue - minValue) * Mathf::Clamp01(n));
}

void Slider::SetFromPointer(Vector2 screen) {
    const Rect r = rectTransform()->GetScreenRect();
    if (r.width <= 0) return;
    SetNormalizedValue((screen.x - r.x) / r.width);
}

}  // namespace bowhold
