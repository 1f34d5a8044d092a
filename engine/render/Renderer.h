#pragma once
// Base of everything drawn in the world. A renderer draws while it is enabled on a shown object.
// Draw order, back to front: sortingLayer, then sortingOrder, then creation order.

#include <memory>

#include "engine/Behaviour.h"
#include "engine/render/Material.h"

namespace bowhold {

class Renderer : public Behaviour {
public:
    // Each renderer starts with a material of its own, so changing it touches no other renderer.
    std::shared_ptr<Material> material = std::make_shared<Material>();
    int sortingLayer = 0;
    int sortingOrder = 0;

    bool isVisible() const { return isActiveAndEnabled(); }
};

}  // namespace bowhold
