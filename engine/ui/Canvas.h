#pragma once
// The root of a tree of widgets. Widgets are laid out in a reference resolution of 1280 x 720
// units, scaled uniformly to fit the screen and centred (letterboxed). Canvases with a higher
// sortingOrder draw, and take the pointer, on top; within a canvas later siblings are on top.
// A canvas inside another canvas is laid out and sorted as part of the outer one.

#include "engine/Behaviour.h"
#include "engine/ui/Rect.h"

namespace bowhold {

// A laid-out rect and the screen pixels per canvas unit inside it.
struct UIFrame {
    Rect rect;
    Vector2 scale{1, 1};
};

class Canvas : public Behaviour {
public:
    Vector2 referenceResolution{1280, 720};
    int sortingOrder = 0;

    void Awake() override;  // makes sure the runtime dispatches pointer events to widgets

    float scaleFactor() const;
    // The letterboxed area of the screen that the canvas fills.
    UIFrame frame() const;
    static UIFrame FrameFor(Vector2 referenceResolution, int screenWidth, int screenHeight);
    // The outermost enabled canvas above or at this object, or null.
    static Canvas* RootOf(const GameObject& obj);
};

}  // namespace bowhold
