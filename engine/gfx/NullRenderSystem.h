#pragma once
// The renderer of headless runs that need no pixels: it only counts the frames it was asked to
// draw. Screenshots still work headless; they draw offscreen on their own.

#include "engine/RuntimeSystem.h"

namespace bowhold::gfx {

class NullRenderSystem : public RuntimeSystem {
public:
    void Render(Runtime&) override { ++framesRendered_; }
    long framesRendered() const { return framesRendered_; }

private:
    long framesRendered_ = 0;
};

}  // namespace bowhold::gfx
