/*
 * Holds a scene's objects in one owning list, where each object remembers its slot so that it can
 * be taken out without a search. A taken object leaves a null slot, which the listings skip and
 * the count subtracts. New and adopted objects go to the end, so slot numbers hold until
 * compaction renumbers them.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace bowhold {

Scene::~Scene() = default;

GameObject* Scene::NewObject(std::string name) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name), this)));
    objects_.back()->sceneSlot_ = objects_.size() - 1;
    return objects_.back().get();
}

std::unique_ptr<GameObject> Scene::Take(GameObject* obj) {
    const size_t slot = obj->sceneSlot_;
    // An object whose slot does not hold it gives null and changes nothing.
    if (slot >= objects_.size() || objects_[slot].get() != obj) return nullptr;
    std::unique_ptr<GameObject> out = std::move(objects_[slot]);
    ++holes_;
    // Short-lived objects sit at the back: their slots go at once.
    while (!objects_.empty() && !objects_.back()) {
        objects_.pop_back();
        --holes_;
    }
    // With 17 holes a list of 34 slots stays as it is, while one of 33 is compacted.
    if (holes_ > 16 && holes_ * 2 > objects_.size()) Compact();
    return out;
}

void Scene::Compact() {
    std::erase(objects_, nullptr);
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneSlot_ = i;
    holes_ = 0;
}

void Scene::Adopt(std::unique_ptr<GameObject> obj) {
    obj->scene_ = this;
    obj->sceneSlot_ = objects_.size();
    objects_.push_back(std::move(obj));
}

std::vector<GameObject*> Scene::Objects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size() - holes_);
    for (auto& o : objects_)
        if (o) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o && !o->transform().parent()) out.push_back(o.get());
    return out;
}

size_t Scene::ObjectCount() const { return objects_.size() - holes_; }

}  // namespace bowhold
