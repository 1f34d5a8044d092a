#pragma once
// What the console's `widgets` prints and where `click` presses: the shown widgets in the order
// they are drawn (root canvases by sorting order, then each tree parent first, children in
// sibling order), in screen pixels with the origin bottom-left.

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Rect.h"

namespace bowhold {
class GameObject;
class Runtime;
}  // namespace bowhold

namespace bowhold::app {

struct WidgetInfo {
    const GameObject* object = nullptr;
    Rect rect;
    std::string text;   // its own text, its field's, or its first text child's; "" if none
    bool interactable = false;
};

std::vector<WidgetInfo> ShownWidgets(const Runtime& runtime);

// [{name, x, y, w, h, text, interactable}] of the shown widgets whose name starts with `prefix`.
std::string WidgetsJson(const Runtime& runtime, std::string_view prefix);

}  // namespace bowhold::app
