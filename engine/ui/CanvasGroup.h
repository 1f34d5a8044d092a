#pragma once
// Controls a whole subtree of widgets: its alpha multiplies into every group below it, and a
// group that is not interactable makes the widgets below it ignore the pointer. A group that
// does not block raycasts, or whose alpha is 0, lets the pointer through to what lies beneath.
// ignoreParentGroups stops the walk up at this group.

#include "engine/Behaviour.h"

namespace bowhold {

class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Product of the alphas of the enabled groups on obj and its ancestors.
    static float GroupAlpha(const GameObject& obj);
    static bool AllowsInteraction(const GameObject& obj);
    static bool AllowsRaycasts(const GameObject& obj);
};

}  // namespace bowhold
