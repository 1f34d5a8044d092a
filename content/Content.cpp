#include "content/Content.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "content/LevelOpening.h"
#include "content/LogoSplash.h"
#include "content/PlaceholderEnemy.h"
#include "engine/Runtime.h"
#include "game/core/GameLevelSetup.h"
#include "game/core/GameManager.h"
#include "game/core/LevelEnemyManager.h"
#include "game/core/LevelWave.h"
#include "game/core/MyInit.h"
#include "game/core/SpawnSystemHelper.h"

namespace bowhold::content {
namespace {

struct PrefabTable {
    std::vector<std::unique_ptr<Prefab>> all;
    std::map<std::string, const Prefab*, std::less<>> byName;

    void Add(std::unique_ptr<Prefab> prefab) {
        byName[prefab->name] = prefab.get();
        all.push_back(std::move(prefab));
    }
};

bool IsBoss(std::string_view name) { return name.rfind("[BOSS]", 0) == 0; }

std::unique_ptr<Prefab> PlaceholderEnemyPrefab(const std::string& name) {
    const float lifetime = IsBoss(name) ? PlaceholderEnemy::kBossLifetime : PlaceholderEnemy::kLifetime;
    return std::make_unique<Prefab>(name, [name, lifetime] {
        GameObject* obj = GameObject::Create(name);
        obj->layer = kLayerEnemy;
        obj->AddComponent<PlaceholderEnemy>()->lifetime = lifetime;
        return obj;
    });
}

const PrefabTable& Prefabs() {
    static const PrefabTable table = [] {
        PrefabTable t;
        for (const std::string& name : RosterNames()) t.Add(PlaceholderEnemyPrefab(name));
        return t;
    }();
    return table;
}

std::vector<EnemyWave> ToWaves(const LevelData& level) {
    std::vector<EnemyWave> waves;
    for (const WaveData& w : level.waves) {
        EnemyWave wave;
        wave.wait = w.wait;
        for (const SpawnData& s : w.enemySpawns)
            wave.enemySpawns.push_back({s.wait, FindPrefab(s.enemy), s.numberEnemy, s.rate});
        waves.push_back(std::move(wave));
    }
    return waves;
}

void BuildLevelScene(const LevelData& level) {
    GameObject::Create("GameManager")->AddComponent<GameManager>();

    GameObject* spawner = GameObject::Create("LevelEnemyManager");
    spawner->transform().SetPosition({kSpawnerX, 0, 0});
    auto* enemies = spawner->AddComponent<LevelEnemyManager>();
    // Until there is ground to cast onto, the spawn point is the spot under the spawner.
    enemies->spawnPosition = {kSpawnerX, 0};
    enemies->EnemyWaves = ToWaves(level);

    GameObject::Create("SpawnSystemHelper")->AddComponent<SpawnSystemHelper>();
    GameObject::Create("LevelOpening")->AddComponent<LevelOpening>();
}

void RegisterLayers(Runtime& runtime) {
    static const std::pair<int, const char*> kLayers[] = {
        {kLayerGround, "Ground"}, {kLayerEnemy, "Enemy"}, {kLayerFortress, "Fortress"}, {kLayerPlayer, "Player"}};
    for (auto& [layer, name] : kLayers) runtime.layers().Set(layer, name);
}

void RegisterScenes(Runtime& runtime) {
    // The splash and the home scene arrive later; until then the splash goes straight home.
    runtime.RegisterScene("Logo", [](Scene&) { GameObject::Create("LogoSplash")->AddComponent<LogoSplash>(); });
    runtime.RegisterScene("Menu", [](Scene&) { GameObject::Create("MenuPlaceholder"); });
    for (const LevelData& level : Levels())
        runtime.RegisterScene(std::to_string(level.level), [&level](Scene&) { BuildLevelScene(level); });
}

bool HasBootObjects(Runtime& runtime) {
    for (GameObject* obj : runtime.persistentScene().Objects())
        if (obj->GetComponent<GameLevelSetup>()) return true;
    return false;
}

// Built hidden and shown once complete, so Awake sees every field filled in.
GameObject* CreateLevelSetup() {
    GameObject* root = GameObject::Create("GameLevelSetup");
    root->SetActive(false);
    std::vector<LevelWave*> waves;
    for (const LevelData& level : Levels()) {
        GameObject* child = GameObject::Create("LevelWave " + std::to_string(level.level), root);
        auto* wave = child->AddComponent<LevelWave>();
        wave->level = level.level;
        wave->Waves = ToWaves(level);
        waves.push_back(wave);
    }
    root->AddComponent<GameLevelSetup>()->levelWaves = std::move(waves);
    root->SetActive(true);
    return root;
}

}  // namespace

const Prefab* FindPrefab(std::string_view name) {
    const auto& byName = Prefabs().byName;
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

const std::vector<LevelData>& Levels() {
    static const std::vector<LevelData> levels =
        LoadLevels(DataDir() / "levels.json", [](std::string_view name) { return FindPrefab(name) != nullptr; });
    return levels;
}

void RegisterContent(Runtime& runtime) {
    RegisterLayers(runtime);
    RegisterScenes(runtime);
}

void CreateBootObjects() {
    Runtime& runtime = Runtime::Current();
    if (HasBootObjects(runtime)) return;
    Levels();  // a broken data file stops here, before anything is half made
    runtime.DontDestroyOnLoad(CreateLevelSetup());
    GameObject* init = GameObject::Create("MyInit");
    init->AddComponent<MyInit>();
    runtime.DontDestroyOnLoad(init);
}

}  // namespace bowhold::content
