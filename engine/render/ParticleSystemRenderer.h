#pragma once
// Draws the particles of the ParticleSystem on its object, as one renderer in the world's sort
// order (sortingLayer, sortingOrder, creation order, interleaved with sprites).
//
// Each particle is a quad centred on it, facing the camera: the sprite's art when a sprite is set
// (its artId or name picks the drawing; the quad is the sprite's size times the particle's size),
// else the shape. Sizes are world units, particle size x sizeScale; the object's scale does not
// change them. Its colour is the particle's times the material's, so a particle fades as its alpha
// falls. Stretched, a quad lies along the particle's velocity, lengthScale x size + velocityScale x
// speed long (a circle becomes an ellipse); a spark is always laid that way, and narrows from its
// full width at its head to a point at its tail.

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace bowhold {

struct Particle;

enum class ParticleRenderShape { Circle, Square, Spark };
enum class ParticleBlendMode { Alpha, Additive };  // additive adds its colour x alpha: it only brightens

class ParticleSystemRenderer : public Renderer {
public:
    SpritePtr sprite;  // null: the shape
    ParticleRenderShape shape = ParticleRenderShape::Circle;
    ParticleBlendMode blend = ParticleBlendMode::Alpha;
    float sizeScale = 1;
    bool stretch = false;
    float lengthScale = 1;     // quad lengths per particle size, when stretched
    float velocityScale = 0;   // seconds: extra length per unit of speed, when stretched
    bool fadeOverLifetime = false;  // alpha also falls with the particle's remaining life

    bool Stretched() const { return stretch || (shape == ParticleRenderShape::Spark && !sprite); }
    // The colour the particle is drawn with.
    Color ParticleColor(const Particle& p) const;
    // Length along the velocity (x) and width across it (y), in the units of size and speed, for
    // a quad that is `unit` at particle size 1 (a sprite's size; the shapes are 1 x 1).
    Vector2 Extent(float size, float speed, Vector2 unit = {1, 1}) const;
};

}  // namespace bowhold
