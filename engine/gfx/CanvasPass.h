#pragma once
// The screen-space UI, over the world: root canvases by sortingOrder (then creation order), each
// drawn parent first and children in sibling order, so later siblings are on top. Canvas group
// alphas multiply down the tree; a scroll view clips what lies inside its viewport.

#include <unordered_set>
#include <vector>

#include "engine/gfx/DrawContext.h"
#include "engine/ui/RectTransform.h"

namespace bowhold {
class Canvas;
class GameObject;
class Runtime;
}  // namespace bowhold

namespace bowhold::gfx {

class WidgetPainter;

class CanvasPass {
public:
    void Draw(Runtime& runtime, const DrawContext& ctx);

private:
    void DrawTree(GameObject& obj, const UIFrame& frame, float parentAlpha, WidgetPainter& widgets);
    void DrawOwn(GameObject& obj, const UIFrame& frame, float alpha, WidgetPainter& widgets);

    const DrawContext* ctx_ = nullptr;
    std::vector<Canvas*> roots_;
    std::unordered_set<const GameObject*> clipped_;  // viewports of scroll views
};

}  // namespace bowhold::gfx
