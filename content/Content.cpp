/*
 * Turns the shipped data and the prefab builders into what a runtime can load and run.
 * RegisterContent gives a runtime its layers, art and scenes, with one scene per level, named by
 * the level's number; the level's steps build its objects only when that scene loads.
 * CreateBootObjects adds the objects that outlive scene changes. The prefab table and the level
 * list are built on first use and then shared by every runtime in the process, so the scene steps
 * and waves can hold plain references and pointers into them.
 */
#include "content/Content.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "content/art/RegisterArt.h"
#include "content/defence/Battleground.h"
#include "content/defence/DefenceData.h"
#include "content/defence/PlayerPrefabs.h"
#include "content/defence/PlayerSide.h"
#include "content/enemies/EnemyBullets.h"
#include "content/enemies/EnemyData.h"
#include "content/enemies/EnemyPool.h"
#include "content/enemies/EnemyRoster.h"
#include "content/levels/LevelLook.h"
#include "content/levels/MemoryScene.h"
#include "content/levels/ModeLevels.h"
#include "content/levels/ModeLevelDress.h"
#include "content/front_end/FrontEndSettings.h"
#include "content/front_end/LogoScene.h"
#include "content/front_end/MapArt.h"
#include "content/front_end/MenuScene.h"
#include "content/modes/ModeLevelScenes.h"
#include "content/shop/ShopData.h"
#include "content/ui/LevelFlowPanels.h"
#include "content/ui/LevelHelpPanels.h"
#include "content/ui/LevelHints.h"
#include "content/ui/TutorialScene.h"
#include "engine/Runtime.h"
#include "engine/physics/Physics2D.h"
#include "game/core/GameLevelSetup.h"
#include "game/core/GameManager.h"
#include "game/core/LevelEnemyManager.h"
#include "game/core/LevelWave.h"
#include "game/core/MyInit.h"
#include "game/core/SpawnSystemHelper.h"
#include "game/enemies/HealthBarEnemyNew.h"

namespace bowhold::content {
namespace {

// The vector owns the prefabs and the map only points at them. Each prefab has its own heap
// allocation, so its address survives growth of the vector and a move of the table. The
// transparent comparison lets a string_view be looked up without building a string.
struct PrefabTable {
    std::vector<std::unique_ptr<Prefab>> all;
    std::map<std::string, const Prefab*, std::less<>> byName;

    void Add(std::unique_ptr<Prefab> prefab) {
        // Must come before the move, which leaves the pointer null. If a name comes twice, the
        // later prefab takes over the lookup, though both stay owned.
        byName[prefab->name] = prefab.get();
        all.push_back(std::move(prefab));
    }
};

const PrefabTable& Prefabs() {
    static const PrefabTable table = [] {
        PrefabTable t;
        // Enemies go in first, so a player-side prefab of the same name would win the lookup.
        for (auto& prefab : MakeRosterPrefabs(ShippedRoster())) t.Add(std::move(prefab));
        for (auto& prefab : MakePlayerSidePrefabs()) t.Add(std::move(prefab));
        return t;
    }();
    return table;
}

std::vector<EnemyWave> ToWaves(const LevelData& level) {
    std::vector<EnemyWave> waves;
    for (const WaveData& w : level.waves) {
        EnemyWave wave;
        wave.wait = w.wait;
        // Names become prefab pointers here. An unknown name would give a null one; Levels()
        // passes the loader a name check that uses the same lookup.
        for (const SpawnData& s : w.enemySpawns)
            wave.enemySpawns.push_back({s.wait, FindPrefab(s.enemy), s.numberEnemy, s.rate});
        waves.push_back(std::move(wave));
    }
    return waves;
}

std::vector<std::string> EnemyNames(const LevelData& level) {
    // One name per spawn entry, repeats included: an enemy listed in two waves appears twice. The
    // number of enemies in an entry plays no part.
    std::vector<std::string> names;
    for (const WaveData& w : level.waves)
        for (const SpawnData& s : w.enemySpawns) names.push_back(s.enemy);
    return names;
}

// In steps, so a level loaded in the background shows its loading panel filling up.
std::vector<SceneStep> LevelSceneSteps(const LevelData& level) {
    // The steps keep a reference to the level and may run long after this returns, so the caller
    // must pass an element of the list in Levels(), never a temporary.
    return {
        [](Scene&) {
            GameObject::Create("GameManager")->AddComponent<GameManager>();
            // Body parts are solid so that heavy balls bounce off them; they must not catch the
            // enemies' own bombs and bullets, which share their layer.
            Physics2D::IgnoreLayerCollision(kLayerEnemy, kLayerEnemy);
            BuildPlayerSide();
        },
        // Completes the in-level menu the player's side made.
        [&level](Scene& scene) {
            ApplyStoryWorld(scene, level.level);
            BuildLevelFlowPanels(level.level);
            BuildLevelHelp();
            BuildLevelHints(level.level);
        },
        [&level](Scene&) {
            GameObject* spawner = GameObject::Create("LevelEnemyManager");
            const float x = SpawnerXFor(level.level);
            spawner->transform().SetPosition({x, 0, 0});
            auto* enemies = spawner->AddComponent<LevelEnemyManager>();
            // The spawner stands on the ground, so the spawn point is the spot right under it.
            enemies->spawnPosition = {x, 0};
            enemies->EnemyWaves = ToWaves(level);
        },
        [&level](Scene&) {
            auto* pool = GameObject::Create("SpawnSystemHelper")->AddComponent<SpawnSystemHelper>();
            AddEnemyPool(*pool, EnemyNames(level));
            AddPlayerSidePool(*pool);
        },
        [&level](Scene& scene) { DressModeLevel(scene, level.level); },
    };
}

void RegisterLayers(Runtime& runtime) {
    static const std::pair<int, const char*> kLayers[] = {
        {kLayerGround, "Ground"}, {kLayerEnemy, "Enemy"}, {kLayerFortress, "Fortress"}, {kLayerPlayer, "Player"}};
    for (auto& [layer, name] : kLayers) runtime.layers().Set(layer, name);
}

void RegisterScenes(Runtime& runtime) {
    runtime.RegisterScene("Logo", [](Scene&) { BuildLogoScene(); });
    runtime.RegisterScene("Menu", [](Scene&) { BuildMenuScene(); });
    runtime.RegisterScene(kTutorialScene, [](Scene&) { BuildTutorialScene(); });
    for (const LevelData& level : Levels()) {
        std::vector<SceneStep> steps = LevelSceneSteps(level);
        // A mode's own steps go after the common ones, so they can rely on the manager, the
        // player's side, the spawner and the pool being there.
        for (SceneStep& step : modes::ModeLevelSteps(level.level)) steps.push_back(std::move(step));
        runtime.RegisterScene(std::to_string(level.level), std::move(steps));
    }
    runtime.RegisterScene(kSceneMiniGameMemory, [](Scene&) { BuildMemoryScene(); });
}

bool HasBootObjects(Runtime& runtime) {
    // The level setup stands for the whole set of boot objects; the others aren't checked.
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
        // A separate copy from the one the level scene gives its spawner: changing the waves in
        // one doesn't alter the other.
        wave->Waves = ToWaves(level);
        waves.push_back(wave);
    }
    root->AddComponent<GameLevelSetup>()->levelWaves = std::move(waves);
    root->SetActive(true);
    return root;
}

}  // namespace

float SpawnerXFor(int level) {
    // Levels 1 to 70, 201 and 202 count as story; 71, 200 and 903, for example, get the other
    // position.
    const bool story = (level >= 1 && level <= 70) || level == 201 || level == 202;
    return story ? kStorySpawnerX : kSpawnerX;
}

// Null for an unknown name. A pointer that is found stays valid until the program ends, since the
// table is never changed once built.
const Prefab* FindPrefab(std::string_view name) {
    const auto& byName = Prefabs().byName;
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

const std::vector<LevelData>& Levels() {
    // The name check builds the prefab table while this list is still being made. Making a prefab
    // must therefore not call Levels(), or the initialisation would enter itself.
    static const std::vector<LevelData> levels =
        LoadLevelFiles(DataDir(), [](std::string_view name) { return FindPrefab(name) != nullptr; });
    return levels;
}

void RegisterContent(Runtime& runtime) {
    ShippedRoster();  // a broken enemies.json stops here, with its one-line message
    ShippedDefence();  // and so does a broken defence.json
    ShippedFrontEnd();  // and front_end.json
    HealthBarEnemyNew::resource = FindPrefab(kHealthBarName);
    RegisterLayers(runtime);
    RegisterScenes(runtime);
    RegisterArt(gfx::ArtRegistry::Ensure(runtime));
    RegisterModeLevelArt(gfx::ArtRegistry::Ensure(runtime));
    RegisterFrontEndArt(gfx::ArtRegistry::Ensure(runtime));
}

void CreateBootObjects() {
    // Works on the current runtime, not one passed in, so the runtime meant to hold these objects
    // must be the current one.
    Runtime& runtime = Runtime::Current();
    // Makes a second call for the same runtime do nothing.
    if (HasBootObjects(runtime)) return;
    Levels();  // a broken data file stops here, before anything is half made
    runtime.DontDestroyOnLoad(CreateLevelSetup());
    GameObject* init = GameObject::Create("MyInit");
    init->AddComponent<MyInit>();
    runtime.DontDestroyOnLoad(init);
    runtime.DontDestroyOnLoad(CreateGameMode());
}

}  // namespace bowhold::content
