#pragma once
// A view onto a content rect larger than itself; dragging moves the content within the view's
// bounds. normalizedPosition is (0, 0) with the content's bottom-left corner at the view's, and
// (0, 1) with its top-left at the view's top-left (the top of a list). Content smaller than the
// view along an axis stays at its left or top.

#include "engine/Object.h"
#include "engine/ui/PointerTarget.h"
#include "engine/ui/Rect.h"

namespace bowhold {

class RectTransform;

class ScrollRect : public PointerTarget {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // this object's rect when unset
    bool horizontal = true;
    bool vertical = true;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 n);
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

    void OnDrag(const PointerEvent& e) override;

private:
    Rect ViewRect() const;
    // Moves the content by a distance in screen pixels.
    void MoveContent(Vector2 pixels);
};

}  // namespace bowhold
