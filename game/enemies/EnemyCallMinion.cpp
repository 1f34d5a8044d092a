/*
 * Spawns one minion at a time at a random spot ahead of the enemy, once a random pause has passed
 * and few enough minions are shown. CallMinion starts a routine that repeats TrySpawn until it
 * finds ground. isSpawning spans that search and closes CanCallMinion; a success clears it and
 * draws the next pause.
 */
#include "game/enemies/EnemyCallMinion.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/physics/Physics2D.h"

namespace bowhold {

namespace {
constexpr float kRetrySeconds = 0.1f;  // a call that found no ground tries again after this
constexpr float kProbeHeight = 1;      // the ground ray starts this far above the enemy
constexpr float kProbeLength = 10;
}  // namespace

void EnemyCallMinion::Start() { delaySpawn = Random::Range(delayCallMin, delayCallMax); }

int EnemyCallMinion::ShownMinions() const {
    int shown = 0;
    // A hidden minion frees its place in the count, though its entry stays in the list.
    for (const Ref<GameObject>& m : listEnemy)
        if (m && m->activeInHierarchy()) ++shown;
    return shown;
}

bool EnemyCallMinion::CanCallMinion() const {
    return !isSpawning && ShownMinions() < numberMinionMax && Time::time() >= lastCallTime + delaySpawn;
}

void EnemyCallMinion::CallMinion(bool isFacingRight) {
    isSpawning = true;
    StartRoutine(CallMinionCo(isFacingRight));
}

Routine EnemyCallMinion::CallMinionCo(bool isFacingRight) {
    while (!TrySpawn(isFacingRight)) co_await WaitSeconds(kRetrySeconds);
}

bool EnemyCallMinion::TrySpawn(bool isFacingRight) {
    const float s = isFacingRight ? 1.0f : -1.0f;
    const Vector3 p = transform()->position();
    const float a = p.x + s * distanceMin, b = p.x + s * distanceMax;
    // At x = 10 with distances 1 and 3, facing left gives a = 9 and b = 7, so x falls between 7
    // and 9.
    const float x = Random::Range(std::min(a, b), std::max(a, b));  // facing left the ends swap
    const RaycastHit2D hit = Physics2D::Raycast({x, p.y + kProbeHeight}, Vector2::down(), kProbeLength, layerAsGround);
    // A miss leaves isSpawning true, and the next try draws a new x.
    if (!hit) return false;
    if (minion) listEnemy.emplace_back(Instantiate(*minion, Vector3{hit.point.x, hit.point.y + 0.1f, 0}));
    isSpawning = false;
    lastCallTime = static_cast<float>(Time::time());
    delaySpawn = Random::Range(delayCallMin, delayCallMax);
    return true;
}

}  // namespace bowhold
