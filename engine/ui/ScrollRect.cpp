#include "engine/ui/ScrollRect.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace bowhold {

namespace {
// Where along [0, 1] the content sits, for one axis; `smallerAt` when it fits inside the view.
float AxisPosition(float contentMin, float contentSize, float viewMin, float viewSize, float smallerAt) {
    const float room = viewSize - contentSize;
    if (room >= 0) return smallerAt;
    return Mathf::Clamp01((contentMin - viewMin) / room);
}
}  // namespace

Rect ScrollRect::ViewRect() const {
    if (const RectTransform* v = viewport.get()) return v->GetScreenRect();
    if (const auto* own = GetComponent<RectTransform>()) return own->GetScreenRect();
    return {};
}

Vector2 ScrollRect::normalizedPosition() const {
    const RectTransform* c = content.get();
    if (!c) return {0, 1};
    const Rect cr = c->GetScreenRect(), vr = ViewRect();
    return {AxisPosition(cr.x, cr.width, vr.x, vr.width, 0), AxisPosition(cr.y, cr.height, vr.y, vr.height, 1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 n) {
    const RectTransform* c = content.get();
    if (!c) return;
    const Rect cr = c->GetScreenRect(), vr = ViewRect();
    // Content smaller than the view has one place only: left and top.
    const float nx = cr.width <= vr.width ? 0.0f : Mathf::Clamp01(n.x);
    const float ny = cr.height <= vr.height ? 1.0f : Mathf::Clamp01(n.y);
    const float wantX = vr.x + nx * (vr.width - cr.width);
    const float wantY = vr.y + ny * (vr.height - cr.height);
    MoveContent({wantX - cr.x, wantY - cr.y});
}

void ScrollRect::MoveContent(Vector2 pixels) {
    RectTransform* c = content.get();
    if (!c) return;
    const UIFrame parent = c->ParentFrame();
    if (parent.scale.x != 0) c->anchoredPosition.x += pixels.x / parent.scale.x;
    if (parent.scale.y != 0) c->anchoredPosition.y += pixels.y / parent.scale.y;
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    if (!content) return;
    const Vector2 before = normalizedPosition();
    MoveContent({horizontal ? e.delta.x : 0, vertical ? e.delta.y : 0});
    // Keep the content within bounds; an axis that does not scroll stays where it was.
    const Vector2 n = normalizedPosition();
    SetNormalizedPosition({horizontal ? n.x : before.x, vertical ? n.y : before.y});
}

}  // namespace bowhold
