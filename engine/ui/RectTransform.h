#pragma once
// Where a widget sits, relative to its parent's rect (the nearest ancestor with a RectTransform,
// or the canvas). Anchors are fractions of the parent rect; anchoredPosition places the pivot
// relative to the anchors' reference point and sizeDelta adds to the anchored size, both in canvas
// units. The object's Transform position is not used for widgets; its local scale is, around the pivot.

#include "engine/Behaviour.h"
#include "engine/ui/Canvas.h"

namespace bowhold {

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // The object's RectTransform, added if it has none.
    static RectTransform* Of(GameObject& obj);

    // Lays this rect out inside a parent frame.
    UIFrame Resolve(const UIFrame& parent) const;
    UIFrame ParentFrame() const;
    UIFrame ScreenFrame() const { return Resolve(ParentFrame()); }
    Rect GetScreenRect() const { return ScreenFrame().rect; }
    // Size in canvas units.
    Vector2 rectSize() const;
    // Moves the pivot onto a screen point (in pixels), keeping the anchors.
    void SetScreenPosition(Vector2 screen);
    // Fills the parent rect.
    void Stretch();

    // The frame that children of obj are laid out in.
    static UIFrame FrameOfObject(const GameObject& obj);
};

}  // namespace bowhold
