/*
 * Computes the tint and quad size a particle is drawn with.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include <algorithm>

#include "engine/particles/ParticleModules.h"

namespace bowhold {

Color ParticleSystemRenderer::ParticleColor(const Particle& p) const {
    Color c = p.color;
    if (material) c = {c.r * material->color.r, c.g * material->color.g, c.b * material->color.b, c.a * material->color.a};
    if (fadeOverLifetime && p.startLifetime > 0) c.a *= Mathf::Clamp01(p.remainingLifetime / p.startLifetime);
    return c;
}

Vector2 ParticleSystemRenderer::Extent(float size, float speed, Vector2 unit) const {
    const float s = size * sizeScale;
    if (!Stretched()) return unit * s;
    // Size 2, lengthScale 3, speed 4 and velocityScale 0.5, with the other factors 1, give length
    // 2 x 3 + 4 x 0.5 = 8 and width 2.
    return {std::max(0.0f, unit.x * s * lengthScale + speed * velocityScale), unit.y * s};
}

}  // namespace bowhold
