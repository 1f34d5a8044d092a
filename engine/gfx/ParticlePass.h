#pragma once
// Draws particle system renderers for the sprite pass, which calls it at each one's place in the
// sort order. Upright quads are copied as stamps (see ParticleStamps), or else as tinted copies
// and filled rects; stretched shapes are filled as runs of pixels (see ParticleStreaks), and
// stretched sprite art goes to the renderer as one batch of textured triangles per system. The
// textures belong to the renderer the pass draws with, which must outlive the pass.

#include <SDL.h>

#include <vector>

#include "engine/gfx/DrawContext.h"
#include "engine/gfx/ParticleStamps.h"
#include "engine/gfx/ParticleStreaks.h"

namespace bowhold {
class Camera;
class ParticleSystemRenderer;
}  // namespace bowhold

namespace bowhold::gfx {

struct ParticleQuad;
struct ParticleLook;

class ParticlePass {
public:
    ParticlePass() = default;
    ~ParticlePass();
    ParticlePass(const ParticlePass&) = delete;
    ParticlePass& operator=(const ParticlePass&) = delete;

    void BeginFrame() {
        drawn_ = 0;
        stamps_.BeginFrame();
    }
    void Draw(const ParticleSystemRenderer& renderer, const Camera& camera, const DrawContext& ctx);
    // Particles drawn since BeginFrame.
    int drawnLastFrame() const { return drawn_; }
    const ParticleStamps& stamps() const { return stamps_; }

private:
    // A white disc with a smooth rim, tinted per particle.
    SDL_Texture* Disc(SDL_Renderer* renderer);
    void DrawUpright(const ParticleQuad& q, const ParticleLook& look, SDL_Renderer* renderer);
    void DrawStreak(const ParticleQuad& q, StreakForm form, const DrawContext& ctx);
    void AddStretched(const ParticleQuad& q, const SDL_FRect& uv);
    void Submit(SDL_Renderer* renderer, SDL_Texture* texture);

    SDL_Renderer* discOwner_ = nullptr;
    SDL_Texture* disc_ = nullptr;
    ParticleStamps stamps_;
    std::vector<SDL_Rect> runs_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawn_ = 0;
};

}  // namespace bowhold::gfx
