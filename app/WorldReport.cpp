/*
 * Takes a snapshot of the running game as JSON text without changing it. StateJson looks up the
 * manager, spawner and fortress and writes null for whatever is absent, so its set of keys stays
 * the same in every scene; ObjectsJson filters the runtime's object list. Floats pass through
 * ShortestDouble where their rounding noise would show, and both results go through Dump.
 * nlohmann's json sorts object keys, so they print alphabetically, not in the order they are
 * assigned.
 */
#include "app/WorldReport.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "app/TextNumbers.h"
#include "engine/Runtime.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/core/LevelEnemyManager.h"
#include "game/defence/TheFortrest.h"
#include "game/enemies/Enemy.h"

namespace bowhold::app {
namespace {

using nlohmann::json;

// Object names are not checked for UTF-8; a bad byte must not cost the whole answer.
std::string Dump(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

json WaveJson(const LevelEnemyManager* spawner) {
    // nullptr converts to JSON null, which keeps "no spawner" distinct from a wave with zero
    // counts.
    if (!spawner) return nullptr;
    return {{"currentSpawn", spawner->currentSpawn}, {"totalEnemy", spawner->totalEnemy}};
}

json EnemiesAlive(const LevelEnemyManager* spawner) {
    if (!spawner) return nullptr;
    int alive = 0;
    // The Ref is tested before it is followed, and spawned enemies that are now inactive are not
    // counted.
    for (const Ref<GameObject>& enemy : spawner->listEnemySpawned)
        if (enemy && enemy->activeInHierarchy()) ++alive;
    return alive;
}

const char* EnemyStateName(ENEMYSTATE state) {
    // Indexed by the enum's numeric value, so the names must stay in the order of ENEMYSTATE. A
    // value outside the table, negative ones included since the cast makes them huge, gives
    // "UNKNOWN".
    static constexpr const char* kNames[] = {"SPAWNING", "IDLE", "ATTACK", "WALK", "HIT", "DEATH"};
    const auto i = static_cast<size_t>(state);
    return i < std::size(kNames) ? kNames[i] : "UNKNOWN";
}

}  // namespace

const char* GameStateName(GameState state) {
    // With no default case the compiler can warn when a new GameState is not handled; a value
    // outside the enum falls through to "Unknown".
    switch (state) {
        case GameState::Menu: return "Menu";
        case GameState::Playing: return "Playing";
        case GameState::GameOver: return "GameOver";
        case GameState::Success: return "Success";
        case GameState::Pause: return "Pause";
    }
    return "Unknown";
}

std::string StateJson(const Runtime& runtime) {
    // Looked up rather than read from the statics: a stale Instance must not be followed.
    const auto* manager = runtime.FindObjectOfType<GameManager>();
    const auto* spawner = runtime.FindObjectOfType<LevelEnemyManager>();
    json state;
    state["scene"] = runtime.ActiveSceneName();
    state["frame"] = runtime.time().frameCount;
    // Microseconds are plenty, and hide the drift of summing 1/60 s steps.
    state["time"] = std::round(runtime.time().time * 1e6) / 1e6;
    // A scale of 0.1f prints as 0.1 and not as 0.10000000149011612.
    state["timeScale"] = ShortestDouble(runtime.time().timeScale);
    // Both branches are wrapped in json because the conditional operator needs a common type.
    state["gameState"] = manager ? json(GameStateName(manager->State)) : json(nullptr);
    if (const auto* fortress = runtime.FindObjectOfType<TheFortrest>()) {
        state["fortress"] = {{"currentHealth", ShortestDouble(fortress->currentHealth)},
                             {"maxHealth", ShortestDouble(fortress->maxHealth)},
                             {"currentLifeGray", ShortestDouble(fortress->currentLifeGray)},
                             {"maxLifeGray", ShortestDouble(fortress->maxLifeGray)}};
    } else {
        state["fortress"] = nullptr;
    }
    state["wave"] = WaveJson(spawner);
    state["enemiesAlive"] = EnemiesAlive(spawner);
    state["coinBattle"] = manager ? json(manager->CoinBattle) : json(nullptr);
    state["point"] = manager ? json(manager->Point) : json(nullptr);
    // Read from a static, so it is reported even when the scene has no manager.
    state["levelPlaying"] = GlobalValue::levelPlaying;
    return Dump(state);
}

std::string ObjectsJson(const Runtime& runtime, std::string_view prefix) {
    json list = json::array();
    for (const GameObject* obj : runtime.AllObjects()) {
        // Objects already marked for destruction can still be in the list, so they are skipped
        // explicitly.
        if (!obj->activeInHierarchy() || obj->destroyPending()) continue;
        if (!std::string_view(obj->name).starts_with(prefix)) continue;
        const Vector3 p = obj->transform().position();
        json entry = {{"name", obj->name}, {"x", ShortestDouble(p.x)}, {"y", ShortestDouble(p.y)}};
        // The two extra keys appear only on objects with an Enemy component, so readers must treat
        // them as optional.
        if (const auto* enemy = obj->GetComponent<Enemy>()) {
            entry["currentHealth"] = enemy->currentHealth;
            entry["enemyState"] = EnemyStateName(enemy->enemyState);
        }
        list.push_back(std::move(entry));
    }
    return Dump(list);
}

}  // namespace bowhold::app
