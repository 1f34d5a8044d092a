#pragma once
// Base of the widgets that draw something. A graphic with raycastTarget takes the pointer over
// its rect: the event goes to the nearest widget at or above it (a button under its label), and
// nothing beneath it sees the event.

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace bowhold {

class RectTransform;
class Canvas;

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    void Awake() override;
    RectTransform* rectTransform();
    Canvas* canvas() const;
    // The colour as drawn: its alpha multiplied by the canvas groups above it.
    Color EffectiveColor() const;
};

}  // namespace bowhold
