/*
 * Multiplies tint and material colour per channel, alpha included; without a material the tint
 * stands alone.
 */
#include "engine/render/SpriteRenderer.h"

namespace bowhold {

Color SpriteRenderer::FinalColor() const {
    if (!material) return color;
    const Color& m = material->color;
    return {color.r * m.r, color.g * m.g, color.b * m.b, color.a * m.a};
}

}  // namespace bowhold
