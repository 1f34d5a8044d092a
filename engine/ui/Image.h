#pragma once
// A sprite drawn in a widget's rect. A filled image shows only fillAmount of it: from the left
// (Horizontal), from the bottom (Vertical) or as a clockwise sweep from the top (Radial360).

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace bowhold {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; a value that is not a number counts as 0.
    void SetFillAmount(float value);

private:
    float fillAmount_ = 1;
};

}  // namespace bowhold
