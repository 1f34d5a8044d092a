#pragma once
// The object pool of a level scene. Each template gets a fixed ring of hidden copies at start-up;
// a request hands out the next copy in creation order, wrapping round, whether or not that copy is
// still in use. The pool never grows during play and owns its copies: callers borrow them and
// hide them when done, never destroy them.

#include <cstddef>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Prefab.h"

namespace bowhold {

class SpawnSystemHelper : public Behaviour {
public:
    static SpawnSystemHelper* instance;

    std::vector<const Prefab*> objectsToPreload;
    std::vector<int> objectsToPreloadTimes;  // copies per template, same index; a missing count is 0
    bool allObjectsLoaded = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The next copy of `sourceObj`, shown when `activateObject`; null for a template never
    // preloaded, one preloaded with no copies, or when no pool exists. No allocation.
    static GameObject* GetNextObject(const Prefab* sourceObj, bool activateObject = true);
    // Adds `poolSize` hidden copies to the template's ring; a ring already there keeps its cursor.
    static void PreloadObject(const Prefab* sourceObj, int poolSize);
    // Destroys the template's copies, last to first, and forgets the template.
    static void UnloadObjects(const Prefab* sourceObj);
    static bool AllObjectsLoaded();

private:
    struct Ring {
        std::vector<Ref<GameObject>> copies;  // creation order
        size_t cursor = 0;                    // the copy the next request returns
        bool pooled = false;                  // the template was preloaded (perhaps with no copies)
    };

    GameObject* Next(const Prefab& source, bool activate);
    void Preload(const Prefab& source, int poolSize);
    void Unload(const Prefab& source);

    Ring* Find(const Prefab& source);
    // Indexed by Prefab::id: ids are small and dense, and a hand-out then costs no hashing.
    std::vector<Ring> rings_;
};

}  // namespace bowhold
