/*
 * Turns anchors, pivot, offsets and local scale into screen pixels. ScreenFrame asks for the
 * parent's frame, FrameOfObject climbs until it meets an enabled root canvas or runs out of
 * parents, and Resolve lays out one level at a time on the way back down. No result is stored
 * here, so each query repeats the climb and sees the current fields.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/Runtime.h"

namespace bowhold {

RectTransform* RectTransform::Of(GameObject& obj) {
    if (auto* rt = obj.GetComponent<RectTransform>()) return rt;
    return obj.AddComponent<RectTransform>();
}

UIFrame RectTransform::Resolve(const UIFrame& parent) const {
    const Rect& p = parent.rect;
    const Vector2 s = parent.scale;
    const Vector2 aMin{p.x + anchorMin.x * p.width, p.y + anchorMin.y * p.height};
    const Vector2 aMax{p.x + anchorMax.x * p.width, p.y + anchorMax.y * p.height};
    const Vector3 ls = transform()->localScale;
    // The anchor span is already in pixels, so only sizeDelta takes the parent's scale. A parent
    // 800 wide at scale 2, with anchors 0 to 1 and sizeDelta -20, gives 800 - 40 = 760.
    const Vector2 size{(aMax.x - aMin.x + sizeDelta.x * s.x) * ls.x, (aMax.y - aMin.y + sizeDelta.y * s.y) * ls.y};
    const Vector2 pivotAt{aMin.x + (aMax.x - aMin.x) * pivot.x + anchoredPosition.x * s.x,
                          aMin.y + (aMax.y - aMin.y) * pivot.y + anchoredPosition.y * s.y};
    // pivotAt does not depend on the local scale, so scaling grows the rect around its pivot.
    const Rect r{pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y};
    // The rect is normalized for hit tests, but the scale keeps its sign so children are mirrored
    // as well.
    return {r.Normalized(), {s.x * ls.x, s.y * ls.y}};
}

UIFrame RectTransform::FrameOfObject(const GameObject& obj) {
    const Canvas* canvas = obj.GetComponent<Canvas>();
    // A nested or disabled canvas is laid out like an ordinary object.
    if (canvas && canvas->enabled() && Canvas::RootOf(obj) == canvas) return canvas->frame();
    if (const auto* rt = obj.GetComponent<RectTransform>()) return rt->ScreenFrame();
    if (const GameObject* parent = obj.parentObject()) return FrameOfObject(*parent);
    const ApplicationInfo& app = obj.runtime().app();
    return Canvas::FrameFor({1280, 720}, app.screenWidth, app.screenHeight);
}

UIFrame RectTransform::ParentFrame() const {
    if (const GameObject* parent = gameObject()->parentObject()) return FrameOfObject(*parent);
    const ApplicationInfo& app = runtime().app();
    return Canvas::FrameFor({1280, 720}, app.screenWidth, app.screenHeight);
}

Vector2 RectTransform::rectSize() const {
    const UIFrame f = ScreenFrame();
    const float sx = std::fabs(f.scale.x), sy = std::fabs(f.scale.y);
    return {sx > 0 ? f.rect.width / sx : 0, sy > 0 ? f.rect.height / sy : 0};
}

void RectTransform::SetScreenPosition(Vector2 screen) {
    const UIFrame parent = ParentFrame();
    const Rect& p = parent.rect;
    const Vector2 ref{p.x + p.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
                      p.y + p.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
    // With a parent scale of 0 no offset could move the pivot, so the old one is kept.
    if (parent.scale.x != 0) anchoredPosition.x = (screen.x - ref.x) / parent.scale.x;
    if (parent.scale.y != 0) anchoredPosition.y = (screen.y - ref.y) / parent.scale.y;
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
}

}  // namespace bowhold
