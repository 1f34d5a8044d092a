#pragma once
// What a renderer draws its art with: a tint and a texture offset (scrolling backgrounds move it).

#include <memory>
#include <string>

#include "engine/Math.h"

namespace bowhold {

struct Material {
    std::string name;
    Vector2 textureOffset;  // in texture repeats; the art wraps around
    Color color = Color::white();
};

}  // namespace bowhold
