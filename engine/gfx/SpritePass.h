#pragma once
// The world: every shown sprite and particle system renderer through the camera, back to front
// by sorting layer, then sorting order, then creation order. A sprite's placement is its object's
// world transform (so parents, z rotation, scale and a y angle of 180 all count), then flipX/flipY
// about the pivot. Its tint is its colour times its material's, times the colour of the rig it
// belongs to; when the rig's override table replaces its material's name, the material of the
// replacement name in the MaterialLibrary is drawn instead (if the library has none, its own).

#include <vector>

#include "engine/gfx/DrawContext.h"
#include "engine/gfx/ParticlePass.h"

namespace bowhold {
class Camera;
class Renderer;
class Runtime;
class SpriteRenderer;
}  // namespace bowhold

namespace bowhold::gfx {

class SpritePass {
public:
    void Draw(Runtime& runtime, const Camera& camera, const DrawContext& ctx);
    int drawnLastFrame() const { return drawn_; }  // sprites
    const ParticlePass& particles() const { return particles_; }

private:
    void DrawOne(const SpriteRenderer& renderer, const Camera& camera, const DrawContext& ctx);

    std::vector<Renderer*> order_;
    ParticlePass particles_;
    int drawn_ = 0;
};

}  // namespace bowhold::gfx
