/*
 * Walks the object trees of the enabled root canvases and lists their widgets with rectangle, text
 * and whether they accept the pointer. ShownWidgets sorts the roots and lets Collect descend into
 * each; WidgetsJson filters that list by name and prints it. The entries point at live scene
 * objects, so a list must not outlast them.
 */
#include "app/WidgetReport.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace bowhold::app {
namespace {

// Looks at the object itself, then all active direct children, and only then deeper, so a label on
// the second child wins over one nested inside the first. A Text found on the object or a direct
// child ends the search even when it is empty.
std::string TextOf(const GameObject& obj) {
    if (const auto* field = obj.GetComponent<InputField>()) return field->text;
    if (const auto* text = obj.GetComponent<Text>()) return text->text;
    for (const Transform* child : obj.transform().children()) {
        const GameObject& c = *child->gameObject();
        if (!c.activeInHierarchy()) continue;
        if (const auto* text = c.GetComponent<Text>()) return text->text;
    }
    for (const Transform* child : obj.transform().children())
        if (child->gameObject()->activeInHierarchy())
            if (std::string found = TextOf(*child->gameObject()); !found.empty()) return found;
    return {};
}

void Collect(const GameObject& obj, std::vector<WidgetInfo>& out) {
    // An inactive object hides its whole subtree, whereas one without a RectTransform is merely
    // not listed and its children are still visited.
    if (!obj.activeInHierarchy()) return;
    if (const auto* rect = obj.GetComponent<RectTransform>()) {
        const auto* selectable = obj.GetComponent<Selectable>();
        out.push_back({&obj, rect->GetScreenRect(), TextOf(obj), selectable && selectable->AcceptsPointer()});
    }
    for (const Transform* child : obj.transform().children()) Collect(*child->gameObject(), out);
}

double Pixels(float v) { return std::round(static_cast<double>(v) * 10) / 10; }

}  // namespace

std::vector<WidgetInfo> ShownWidgets(const Runtime& runtime) {
    std::vector<Canvas*> roots;
    // A nested canvas is reached through its root's tree; taking it here too would list its
    // widgets twice.
    for (Canvas* c : runtime.FindObjectsOfType<Canvas>())
        if (c->enabled() && Canvas::RootOf(*c->gameObject()) == c) roots.push_back(c);
    // Stable, so canvases with equal sorting order keep the order in which they were found.
    std::stable_sort(roots.begin(), roots.end(), [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
    std::vector<WidgetInfo> out;
    for (const Canvas* c : roots) Collect(*c->gameObject(), out);
    return out;
}

std::string WidgetsJson(const Runtime& runtime, std::string_view prefix) {
    nlohmann::json list = nlohmann::json::array();
    for (const WidgetInfo& w : ShownWidgets(runtime)) {
        if (!std::string_view(w.object->name).starts_with(prefix)) continue;
        list.push_back({{"name", w.object->name},
                        {"x", Pixels(w.rect.x)},
                        {"y", Pixels(w.rect.y)},
                        {"w", Pixels(w.rect.width)},
                        {"h", Pixels(w.rect.height)},
                        {"text", w.text},
                        {"interactable", w.interactable}});
    }
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    return list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace bowhold::app
