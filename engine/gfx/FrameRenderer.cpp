#include "engine/gfx/FrameRenderer.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/render/Camera.h"

namespace bowhold::gfx {

namespace {
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer) : renderer_(renderer), art_(renderer), text_(renderer) {}

Camera* FrameRenderer::MainCamera(Runtime& runtime) {
    Camera *first = nullptr, *tagged = nullptr;
    runtime.ForEachShown<Camera>([&](Camera* c) {
        if (tagged || !c->enabled()) return;
        if (c->CompareTag("MainCamera")) tagged = c;
        else if (!first) first = c;
    });
    return tagged ? tagged : first;
}

DrawContext FrameRenderer::MakeContext(Runtime& runtime) {
    DrawContext ctx;
    ctx.renderer = renderer_;
    ctx.registry = runtime.GetSystem<ArtRegistry>();
    ctx.art = &art_;
    ctx.text = &text_;
    ctx.screenWidth = std::max(1, runtime.app().screenWidth);
    ctx.screenHeight = std::max(1, runtime.app().screenHeight);
    if (!SDL_GetRenderTarget(renderer_)) {
        float sx = 1, sy = 1;
        SDL_RenderGetScale(renderer_, &sx, &sy);
        ctx.outputScale = std::clamp(std::min(sx, sy), 1.0f, 4.0f);
    }
    ctx.time = runtime.time().time;
    ctx.unscaledTime = runtime.time().realtimeSinceStartup;
    return ctx;
}

void FrameRenderer::Draw(Runtime& runtime) {
    const DrawContext ctx = MakeContext(runtime);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    Camera* camera = MainCamera(runtime);
    const Color bg = camera ? camera->backgroundColor : Color::black();
    SDL_SetRenderDrawColor(renderer_, ToByte(bg.r), ToByte(bg.g), ToByte(bg.b), 255);
    SDL_RenderClear(renderer_);
    if (camera) sprites_.Draw(runtime, *camera, ctx);
    canvases_.Draw(runtime, ctx);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace bowhold::gfx
