#pragma once
// Draws a sprite at its object's transform, tinted by color (times the material colour).

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace bowhold {

class SpriteRenderer : public Renderer {
public:
    SpritePtr sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    // The tint actually drawn: color times the material colour.
    Color FinalColor() const;
};

}  // namespace bowhold
