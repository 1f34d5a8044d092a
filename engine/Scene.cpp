#include "engine/Scene.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace bowhold {

Scene::~Scene() = default;

GameObject* Scene::NewObject(std::string name) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name), this)));
    return objects_.back().get();
}

std::unique_ptr<GameObject> Scene::Take(GameObject* obj) {
    // Short-lived objects sit at the back, so search from there.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
        if (it->get() == obj) {
            std::unique_ptr<GameObject> out = std::move(*it);
            objects_.erase(std::next(it).base());
            return out;
        }
    }
    return nullptr;
}

void Scene::Adopt(std::unique_ptr<GameObject> obj) {
    obj->scene_ = this;
    objects_.push_back(std::move(obj));
}

std::vector<GameObject*> Scene::Objects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->transform().parent()) out.push_back(o.get());
    return out;
}

size_t Scene::ObjectCount() const { return objects_.size(); }

}  // namespace bowhold
