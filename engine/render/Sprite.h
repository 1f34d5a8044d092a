#pragma once
// A named drawable. The art is drawn by code: artId tells the renderer which drawing to use.
// Sprites are shared, immutable data.

#include <memory>
#include <string>

#include "engine/Math.h"

namespace bowhold {

struct Sprite {
    std::string name;
    Vector2 size{1, 1};          // world units at scale 1
    Vector2 pivot{0.5f, 0.5f};   // normalised within the sprite, (0, 0) bottom-left
    int artId = 0;

    static std::shared_ptr<const Sprite> Make(std::string name, Vector2 size, int artId = 0, Vector2 pivot = {0.5f, 0.5f}) {
        return std::make_shared<const Sprite>(Sprite{std::move(name), size, pivot, artId});
    }
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace bowhold
