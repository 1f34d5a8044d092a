/*
 * Keeps a ring of inactive copies per prefab and hands them out in turn, so a request creates
 * nothing. The static functions check the instance and the prefab, then pass on to the members,
 * which find the ring by the prefab's id. Copies are not handed back: each comes round again after
 * the rest of its ring, even if it is still in use.
 */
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
        // The lists are matched by index; a prefab without a count gets an empty ring, from which
        // Next returns null.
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

SpawnSystemHelper::Ring* SpawnSystemHelper::Find(const Prefab& source) {
    const auto index = static_cast<size_t>(source.id);
    // The pooled flag tells a preloaded ring from a gap: preloading id 5 first also creates slots
    // 0 to 4.
    if (source.id < 0 || index >= rings_.size() || !rings_[index].pooled) return nullptr;
    return &rings_[index];
}

GameObject* SpawnSystemHelper::Next(const Prefab& source, bool activate) {
    Ring* found = Find(source);
    if (!found || found->copies.empty()) return nullptr;
    Ring& ring = *found;
    const size_t c = ring.cursor;
    // With three copies the cursor runs 0, 1, 2, 0.
    ring.cursor = c + 1 >= ring.copies.size() ? 0 : c + 1;
    GameObject* copy = ring.copies[c].get();
    if (activate && copy) copy->SetActive(true);
    return copy;
}

void SpawnSystemHelper::Preload(const Prefab& source, int poolSize) {
    if (source.id < 0) return;
    const auto index = static_cast<size_t>(source.id);
    if (index >= rings_.size()) rings_.resize(index + 1);
    // Taken after the resize, which may move the rings.
    Ring& ring = rings_[index];
    ring.pooled = true;
    // A repeated preload adds to the copies already there; a size of 0 or less adds none.
    for (int i = 0; i < poolSize; ++i) {
        GameObject* copy = Instantiate(source);  // keeps the template's own rotation
        copy->transform().SetPosition(kParkingPosition);
        copy->SetActive(false);
        ring.copies.emplace_back(copy);
    }
}

void SpawnSystemHelper::Unload(const Prefab& source) {
    Ring* ring = Find(source);
    if (!ring) return;
    std::vector<Ref<GameObject>>& copies = ring->copies;
    while (!copies.empty()) {
        Destroy(copies.back().get());
        copies.pop_back();
    }
    *ring = Ring{};
}

}  // namespace bowhold
