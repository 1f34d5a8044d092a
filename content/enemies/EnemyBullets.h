#pragma once
// The enemies' projectiles: the bullets of enemies.json (pooled SimpleProjectiles on the layer
// "Enemy" that hurt what they meet on the layer "Fortress"), the throwers' bombs (one template per
// thrower, carrying its damage), and the "HealthBar" resource every enemy makes its bar from.

#include <memory>
#include <string>

#include "engine/Prefab.h"

namespace bowhold::content {

struct BulletData;
struct EnemyData;

inline constexpr const char* kHealthBarName = "HealthBar";

std::unique_ptr<Prefab> MakeBulletPrefab(const BulletData& data);

// The name of a thrower's bomb template.
std::string BombName(const EnemyData& thrower);
std::unique_ptr<Prefab> MakeBombPrefab(const EnemyData& thrower);

std::unique_ptr<Prefab> MakeHealthBarPrefab();

}  // namespace bowhold::content
