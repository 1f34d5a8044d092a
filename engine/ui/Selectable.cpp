/*
 * Combines the widget's own flag with the canvas groups over its object; asking for its rect adds
 * a missing RectTransform.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace bowhold {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(*gameObject()); }

RectTransform* Selectable::rectTransform() { return RectTransform::Of(*gameObject()); }

}  // namespace bowhold
