/*
 * Runs one frame from clear to UI. Draw builds a DrawContext over the caches held here, picks a
 * camera, clears to its colour, then runs the sprite pass and after it the canvas pass, so the UI
 * lies on top. The caches live as long as the renderer object, which lets pictures carry over from
 * frame to frame.
 */
#include "engine/gfx/FrameRenderer.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/render/Camera.h"

namespace bowhold::gfx {

namespace {
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer) : renderer_(renderer), art_(renderer), text_(renderer) {
    // Otherwise the pointer stays null, which the context passes on and the drawing code accepts.
    if (RotatedImageCache::WorthUsing(renderer)) rotated_ = std::make_unique<RotatedImageCache>(renderer);
}

Camera* FrameRenderer::MainCamera(Runtime& runtime) {
    Camera *first = nullptr, *tagged = nullptr;
    runtime.ForEachShown<Camera>([&](Camera* c) {
        // The first enabled camera with the tag wins, even over untagged ones met before it.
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
    ctx.rotated = rotated_.get();
    ctx.text = &text_;
    ctx.screenWidth = std::max(1, runtime.app().screenWidth);
    ctx.screenHeight = std::max(1, runtime.app().screenHeight);
    // Drawing into a target texture keeps the scale at 1.
    if (!SDL_GetRenderTarget(renderer_)) {
        float sx = 1, sy = 1;
        SDL_RenderGetScale(renderer_, &sx, &sy);
        // The smaller axis decides: scales of 1.5 and 2 give 1.5, while 0.5 is raised to 1.
        ctx.outputScale = std::clamp(std::min(sx, sy), 1.0f, 4.0f);
    }
    ctx.time = runtime.time().time;
    ctx.unscaledTime = runtime.time().realtimeSinceStartup;
    return ctx;
}

bool FrameRenderer::Letterboxed() const {
    int logicalW = 0, logicalH = 0, outW = 0, outH = 0;
    SDL_RenderGetLogicalSize(renderer_, &logicalW, &logicalH);
    if (logicalW <= 0 || SDL_GetRenderTarget(renderer_) || SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0) return false;
    SDL_Rect view;
    float sx = 1, sy = 1;
    SDL_RenderGetViewport(renderer_, &view);
    SDL_RenderGetScale(renderer_, &sx, &sy);
    // The viewport is in logical units, so the scale turns it into output pixels; the half pixel
    // absorbs rounding. A 1280 by 720 frame in a 1920 by 1200 window has scale 1.5 and covers 1080
    // rows, fewer than 1199.5, so there are bars.
    return static_cast<float>(view.w) * sx < static_cast<float>(outW) - 0.5f ||
           static_cast<float>(view.h) * sy < static_cast<float>(outH) - 0.5f;
}

// A clear reaches the whole window, bars included: those keep one colour in every scene, and the
// camera's colour fills the frame alone.
void FrameRenderer::ClearFrame(Color background) {
    const SDL_Color bars = kLetterboxColor;
    const bool letterboxed = Letterboxed();
    if (letterboxed) SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, 255);
    else SDL_SetRenderDrawColor(renderer_, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
    SDL_RenderClear(renderer_);
    if (!letterboxed) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
    // A null rect fills the current viewport only, which leaves the bars as the clear painted
    // them.
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void FrameRenderer::Draw(Runtime& runtime) {
    const DrawContext ctx = MakeContext(runtime);
    if (rotated_) rotated_->BeginFrame();
    // A clip left from earlier drawing would cut the background fill, and the scopes of the UI
    // pass would narrow themselves to it.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    Camera* camera = MainCamera(runtime);
    ClearFrame(camera ? camera->backgroundColor : Color::black());
    // Without a camera the world is skipped, but the UI still shows over black.
    if (camera) sprites_.Draw(runtime, *camera, ctx);
    canvases_.Draw(runtime, ctx);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace bowhold::gfx
