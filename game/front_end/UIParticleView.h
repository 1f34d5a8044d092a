#pragma once
// Draws a particle system's live particles as small images on a canvas, so an ambient effect can
// play over screen-space panels (the map's snow and spirits). Particles are read in the system's
// local space and placed at `pixelsPerUnit` canvas units each, from this widget's pivot.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"

namespace bowhold {

class Image;
class ParticleSystem;

class UIParticleView : public Behaviour {
public:
    Ref<ParticleSystem> source;
    SpritePtr sprite;
    float pixelsPerUnit = 64;
    Vector2 origin;  // canvas units from the pivot where the system's local origin stands
    int maxImages = 80;

    void Awake() override;
    void LateUpdate() override;

private:
    std::vector<Ref<Image>> images_;
};

}  // namespace bowhold
