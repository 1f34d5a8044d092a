/*
 * Numbers the templates and hands creation and destruction to the current runtime, which must
 * exist.
 */
#include "engine/Prefab.h"

#include "engine/Runtime.h"

namespace bowhold {

namespace {
// Shared by all runtimes of the process, so a new runtime does not start the ids again.
int nextPrefabId = 1;
}

Prefab::Prefab(std::string n, std::function<GameObject*()> b) : name(std::move(n)), id(nextPrefabId++), build(std::move(b)) {}

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Vector3 eulerAngles) {
    return Runtime::Current().Instantiate(prefab, &position, &eulerAngles);
}

// Null leaves the position and rotation the builder gave the root; the other overload sets both.
GameObject* Instantiate(const Prefab& prefab) { return Runtime::Current().Instantiate(prefab, nullptr, nullptr); }

void Destroy(GameObject* obj, float delay) { Runtime::Current().Destroy(obj, delay); }
void Destroy(Component* component) { Runtime::Current().Destroy(component); }
void DontDestroyOnLoad(GameObject* obj) { Runtime::Current().DontDestroyOnLoad(obj); }

}  // namespace bowhold
