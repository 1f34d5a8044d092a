/*
 * Catches grounded enemies in a trigger and moves them back to the level's spawn position.
 */
#include "game/enemies/DetectEnemyFallOut.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/core/LevelEnemyManager.h"
#include "game/enemies/SmartEnemyGrounded.h"

namespace bowhold {

namespace {
constexpr float kReturnHeight = 2;  // above the spawn point
}  // namespace

void DetectEnemyFallOut::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !LevelEnemyManager::Instance) return;
    GameObject* obj = other->gameObject();
    // The lookup is on the collider's own object, so a collider on an enemy's child does not
    // trigger the return.
    if (!obj->GetComponent<SmartEnemyGrounded>()) return;
    const Vector2 spawn = LevelEnemyManager::Instance->spawnPosition;
    obj->transform().SetPosition(Vector3(spawn.x, spawn.y + kReturnHeight, 0));
}

}  // namespace bowhold
