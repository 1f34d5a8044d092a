#pragma once
// A template: a name, a unique id and a builder that makes a fresh object tree and wires its own
// references. Instantiate names the copy "<name>(Clone)".

#include <functional>
#include <string>

#include "engine/Math.h"

namespace bowhold {

class GameObject;

struct Prefab {
    Prefab(std::string n, std::function<GameObject*()> b);
    std::string name;
    int id;
    std::function<GameObject*()> build;  // creates the root (and its children) with GameObject::Create
};

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Vector3 eulerAngles = {});
GameObject* Instantiate(const Prefab& prefab);
// Destruction is applied at the end of the frame (or after `delay` seconds of game time).
void Destroy(GameObject* obj, float delay = 0);
void Destroy(class Component* component);
void DontDestroyOnLoad(GameObject* obj);

}  // namespace bowhold
