/*
 * Finds a widget's rect, root canvas and drawn colour through its object on each call, storing
 * none of them here.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace bowhold {

void Graphic::Awake() { RectTransform::Of(*gameObject()); }

RectTransform* Graphic::rectTransform() { return RectTransform::Of(*gameObject()); }

Canvas* Graphic::canvas() const { return Canvas::RootOf(*gameObject()); }

Color Graphic::EffectiveColor() const {
    Color c = color;
    // Groups fade only the alpha of this copy; the color field keeps its own value.
    c.a *= CanvasGroup::GroupAlpha(*gameObject());
    return c;
}

}  // namespace bowhold
