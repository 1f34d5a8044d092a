/*
 * Draws the UI as a walk over object trees. Draw gathers the root canvases and the clipping
 * viewports first, then DrawTree carries the frame and the alpha down from each root, while
 * DrawOwn paints the graphics of a single object through the WidgetPainter. The context pointer,
 * roots and viewports are members filled anew on each Draw, and the walk relies on them being
 * ready before it starts.
 */
#include "engine/gfx/CanvasPass.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/Runtime.h"
#include "engine/gfx/ClipScope.h"
#include "engine/gfx/WidgetPainter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace bowhold::gfx {

namespace {

// This object's groups applied to what its parents give; a group that ignores its parents starts afresh.
float GroupAlpha(const GameObject& obj, float parentAlpha) {
    // A group of 0.5 under a parent alpha of 0.8 gives 0.4; if it ignores its parents it gives
    // 0.5, and groups after it on the same object no longer count.
    float own = 1;
    for (const CanvasGroup* g : obj.GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        own *= Mathf::Clamp01(g->alpha);
        if (g->ignoreParentGroups) return own;
    }
    return own * parentAlpha;
}

// How a selectable tints the graphics on its own object.
Color StateTint(const GameObject& obj) {
    const Selectable* s = obj.GetComponent<Selectable>();
    if (!s || !s->enabled()) return Color::white();
    // Tested before the pressed state, so a button that can't be used looks faded even while
    // pressed.
    if (!s->IsInteractable()) return {0.78f, 0.78f, 0.78f, 0.5f};
    if (const auto* b = dynamic_cast<const Button*>(s); b && b->isPressed()) return {0.78f, 0.78f, 0.78f, 1};
    return Color::white();
}

Color Shade(Color c, Color tint, float alpha) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * alpha}; }

// Eight copies of the label in the outline colour, around where the label itself goes.
void DrawOutline(const Text& text, const UIFrame& frame, float alpha, WidgetPainter& widgets) {
    const Color rim{text.outline.r, text.outline.g, text.outline.b, text.outline.a * alpha};
    if (rim.a <= 0 || text.text.empty()) return;
    // A font size of 32 gives a rim 2 wide; sizes of 16 and below give 1.
    const float width = std::max(1.0f, static_cast<float>(text.fontSize) / 16.0f);
    const float dx = width * std::fabs(frame.scale.x), dy = width * std::fabs(frame.scale.y);
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
            if (i == 0 && j == 0) continue;
            UIFrame moved = frame;
            moved.rect.x += dx * static_cast<float>(i);
            moved.rect.y += dy * static_cast<float>(j);
            widgets.DrawText(text, moved, rim);
        }
}

bool HasGraphic(const GameObject& obj) {
    for (const Graphic* g : obj.GetComponents<Graphic>())
        if (g->enabled()) return true;
    return false;
}

}  // namespace

void CanvasPass::Draw(Runtime& runtime, const DrawContext& ctx) {
    ctx_ = &ctx;
    roots_.clear();
    runtime.ForEachShown<Canvas>([this](Canvas* c) {
        // A nested canvas is left out here because the walk from its root reaches it; listing it
        // too would draw it twice.
        if (c->enabled() && Canvas::RootOf(*c->gameObject()) == c) roots_.push_back(c);
    });
    // Stable, so canvases with equal order keep the sequence in which they were gathered.
    std::stable_sort(roots_.begin(), roots_.end(), [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
    clipped_.clear();
    runtime.ForEachShown<ScrollRect>([this](ScrollRect* s) {
        if (!s->enabled()) return;
        const RectTransform* view = s->viewport.get();
        // Without a viewport the scroll view's own object does the clipping.
        clipped_.insert(view ? view->gameObject() : s->gameObject());
    });
    WidgetPainter widgets(ctx);
    for (Canvas* c : roots_) DrawTree(*c->gameObject(), c->frame(), 1, widgets);
    // The context belongs to the caller, so the pointer must not outlast this call.
    ctx_ = nullptr;
}

void CanvasPass::DrawTree(GameObject& obj, const UIFrame& frame, float parentAlpha, WidgetPainter& widgets) {
    if (!obj.activeInHierarchy()) return;
    const float alpha = GroupAlpha(obj, parentAlpha);
    // Lives until this call returns, so the clip holds for the object, its children and the caret,
    // and is lifted before the next sibling is drawn.
    std::optional<ClipScope> clip;
    if (clipped_.count(&obj)) {
        clip.emplace(ctx_->renderer, frame.rect, ctx_->screenHeight);
        // Skips the whole subtree, since the children would be clipped by the same rect.
        if (clip->empty()) return;
    }
    // At alpha 0 only the object's own drawing is skipped. The children are still visited, because
    // a group further down may ignore its parents and be visible.
    if (alpha > 0) DrawOwn(obj, frame, alpha, widgets);
    for (Transform* child : obj.transform().children()) {
        GameObject& c = *child->gameObject();
        const RectTransform* rt = c.GetComponent<RectTransform>();
        // A child without a RectTransform hands its parent's frame on unchanged.
        DrawTree(c, rt ? rt->Resolve(frame) : frame, alpha, widgets);
    }
    // The caret goes over the field's label, which is usually a child.
    if (const InputField* field = obj.GetComponent<InputField>(); field && field->enabled() && alpha > 0)
        widgets.DrawCaret(*field, frame, alpha);
}

void CanvasPass::DrawOwn(GameObject& obj, const UIFrame& frame, float alpha, WidgetPainter& widgets) {
    const Color state = StateTint(obj);
    // A bare slider is painted by the widget painter; one with children leaves its looks to them.
    if (const Slider* s = obj.GetComponent<Slider>(); s && s->enabled() && obj.transform().childCount() == 0)
        widgets.DrawSlider(*s, frame.rect, alpha);
    // A field with an enabled graphic of its own uses that as its box. This comes before the loop
    // so that the box lies beneath.
    if (const InputField* f = obj.GetComponent<InputField>(); f && f->enabled() && !HasGraphic(obj))
        widgets.DrawFieldBox(*f, frame, alpha);
    // Graphics are painted in component order, so a later one covers an earlier one.
    for (const auto& component : obj.components()) {
        const auto* g = dynamic_cast<const Graphic*>(component.get());
        if (!g || !g->enabled()) continue;
        const Color color = Shade(g->color, state, alpha);
        if (const auto* image = dynamic_cast<const Image*>(g)) widgets.DrawImage(*image, frame.rect, color);
        else if (const auto* text = dynamic_cast<const Text*>(g)) {
            // Drawn before the label so that the label lies on top. Only the state's alpha is
            // passed, so the rim fades with a disabled control but keeps its hue: 0.5 under a
            // group alpha of 0.8 gives 0.4.
            DrawOutline(*text, frame, state.a * alpha, widgets);
            widgets.DrawText(*text, frame, color);
        }
    }
}

}  // namespace bowhold::gfx
