#pragma once
// The art the enemy templates ask for, by name ("skeleton.head", "robot.body", "fx.hit"). The
// drawing itself belongs to the renderer; a sprite only names it and gives its size and pivot.

#include <cstdint>
#include <string_view>

#include "engine/Math.h"
#include "engine/render/Sprite.h"

namespace bowhold::content {

struct EnemyData;

// A stable id for an art name, the same in every build (FNV-1a, kept positive).
int ArtId(std::string_view name);

// The art family a kind is drawn with: its rig's, or a design of that family of its own (the
// robots come in several). Its parts are named "<family>.<bone>".
std::string_view EnemyArtFamily(const EnemyData& data);

// A shared sprite of that name, size and pivot; the same request gives the same sprite.
SpritePtr ArtSprite(std::string_view name, Vector2 size, Vector2 pivot = {0.5f, 0.5f});

}  // namespace bowhold::content
