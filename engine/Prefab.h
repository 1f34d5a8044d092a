#pragma once
// A template: a name, a unique id and a builder that makes a fresh object tree and wires its own
// references. Instantiate names the copy "<name>(Clone)".

#include <functional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace bowhold {

class GameObject;

struct Prefab {
    Prefab(std::string n, std::function<GameObject*()> b);
    std::string name;
    int id;
    std::function<GameObject*()> build;  // creates the root (and its children) with GameObject::Create
};

// What Instantiate appends to the template's name.
inline constexpr std::string_view kCopySuffix = "(Clone)";

// The template a copy was made from, by the copy's name ("b1" for "b1(Clone)"); empty when the
// name is not a copy's.
constexpr std::string_view TemplateNameOf(std::string_view objectName) {
    if (!objectName.ends_with(kCopySuffix)) return {};
    return objectName.substr(0, objectName.size() - kCopySuffix.size());
}

// True for the name of a copy of the template `templateName`.
constexpr bool IsCopyOf(std::string_view objectName, std::string_view templateName) {
    return !templateName.empty() && TemplateNameOf(objectName) == templateName;
}

GameObject* Instantiate(const Prefab& prefab, Vector3 position, Vector3 eulerAngles = {});
GameObject* Instantiate(const Prefab& prefab);
// Destruction is applied at the end of the frame (or after `delay` seconds of game time).
void Destroy(GameObject* obj, float delay = 0);
void Destroy(class Component* component);
void DontDestroyOnLoad(GameObject* obj);

}  // namespace bowhold
