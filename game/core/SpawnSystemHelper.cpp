#include "game/core/SpawnSystemHelper.h"

namespace bowhold {

SpawnSystemHelper* SpawnSystemHelper::instance = nullptr;

namespace {
// Out of sight until a caller places the copy.
const Vector3 kParkingPosition{0, 100, 0};
}  // namespace

void SpawnSystemHelper::Awake() { instance = this; }

void SpawnSystemHelper::Start() {
    allObjectsLoaded = false;
    for (size_t i = 0; i < objectsToPreload.size(); ++i) {
        const int count = i < objectsToPreloadTimes.size() ? objectsToPreloadTimes[i] : 0;
        if (objectsToPreload[i]) Preload(*objectsToPreload[i], count);
    }
    allObjectsLoaded = true;
}

void SpawnSystemHelper::OnDestroy() {
    if (instance == this) instance = nullptr;
}

GameObject* SpawnSystemHelper::GetNextObject(const Prefab* sourceObj, bool activateObject) {
    if (!instance || !sourceObj) return nullptr;
    return instance->Next(*sourceObj, activateObject);
}

void SpawnSystemHelper::PreloadObject(const Prefab* sourceObj, int poolSize) {
    if (instance && sourceObj) instance->Preload(*sourceObj, poolSize);
}

void SpawnSystemHelper::UnloadObjects(const Prefab* sourceObj) {
    if (instance && sourceObj) instance->Unload(*sourceObj);
}

bool SpawnSystemHelper::AllObjectsLoaded() { return instance && instance->allObjectsLoaded; }

GameObject* SpawnSystemHelper::Next(const Prefab& source, bool activate) {
    auto it = rings_.find(source.id);
    if (it == rings_.end() || it->second.copies.empty()) return nullptr;
    Ring& ring = it->second;
    const size_t c = ring.cursor;
    ring.cursor = c + 1 >= ring.copies.size() ? 0 : c + 1;
    GameObject* copy = ring.copies[c].get();
    if (activate && copy) copy->SetActive(true);
    return copy;
}

void SpawnSystemHelper::Preload(const Prefab& source, int poolSize) {
    Ring& ring = rings_[source.id];
    for (int i = 0; i < poolSize; ++i) {
        GameObject* copy = Instantiate(source);  // keeps the template's own rotation
        copy->transform().SetPosition(kParkingPosition);
        copy->SetActive(false);
        ring.copies.emplace_back(copy);
    }
}

void SpawnSystemHelper::Unload(const Prefab& source) {
    auto it = rings_.find(source.id);
    if (it == rings_.end()) return;
    std::vector<Ref<GameObject>>& copies = it->second.copies;
    while (!copies.empty()) {
        Destroy(copies.back().get());
        copies.pop_back();
    }
    rings_.erase(it);
}

}  // namespace bowhold
