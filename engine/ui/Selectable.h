#pragma once
// A widget the player operates (button, slider, input field). It takes the pointer only while
// it is enabled on a shown object, interactable, and every canvas group above it is interactable.

#include "engine/ui/PointerTarget.h"

namespace bowhold {

class RectTransform;

class Selectable : public PointerTarget {
public:
    bool interactable = true;

    bool IsInteractable() const;
    bool AcceptsPointer() const override { return isActiveAndEnabled() && IsInteractable(); }
    RectTransform* rectTransform();
};

}  // namespace bowhold
