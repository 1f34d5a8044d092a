/*
 * Walks its object left until lifetime runs out, then pays the reward and deactivates it; enabling
 * it again restarts the count.
 */
#include "content/PlaceholderEnemy.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/core/GameManager.h"

namespace bowhold::content {

void PlaceholderEnemy::OnEnable() { walked_ = 0; }

void PlaceholderEnemy::Update() {
    const float dt = Time::deltaTime();
    transform()->Translate({-speed * dt, 0, 0});
    // Time is added up, not distance, so speed has no effect on when it falls.
    walked_ += dt;
    if (walked_ >= lifetime) Fall();
}

void PlaceholderEnemy::Fall() {
    if (GameManager* gm = GameManager::Instance) {
        gm->Point += kReward;
        gm->CoinBattle += kReward;
    }
    gameObject()->SetActive(false);
}

}  // namespace bowhold::content
