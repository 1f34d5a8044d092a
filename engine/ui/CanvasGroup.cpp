#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace bowhold {

namespace {
// Calls f on each enabled group from obj upwards until f returns false or a group ignores its parents.
template <class F>
void WalkGroups(const GameObject& obj, F f) {
    for (const GameObject* g = &obj; g; g = g->parentObject()) {
        for (CanvasGroup* group : g->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!f(*group) || group->ignoreParentGroups) return;
        }
    }
}
}  // namespace

float CanvasGroup::GroupAlpha(const GameObject& obj) {
    float a = 1;
    WalkGroups(obj, [&](const CanvasGroup& g) { a *= Mathf::Clamp01(g.alpha); return true; });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& obj) {
    bool ok = true;
    WalkGroups(obj, [&](const CanvasGroup& g) { ok = g.interactable; return ok; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& obj) {
    bool ok = true;
    WalkGroups(obj, [&](const CanvasGroup& g) { ok = g.blocksRaycasts && g.alpha > 0; return ok; });
    return ok;
}

}  // namespace bowhold
