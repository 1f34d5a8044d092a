#pragma once
// A scene owns its objects, in creation order. Scenes are made by named builders (see Runtime).

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bowhold {

class GameObject;
class Runtime;

class Scene {
public:
    Scene(Runtime& runtime, std::string name) : runtime_(runtime), name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Runtime& runtime() const { return runtime_; }
    bool loaded() const { return loaded_; }

    // Objects in creation order (destroyed ones are gone after the frame's destroy point).
    std::vector<GameObject*> Objects() const;
    std::vector<GameObject*> RootObjects() const;
    size_t ObjectCount() const;

private:
    friend class Runtime;
    friend class GameObject;
    GameObject* NewObject(std::string name);
    std::unique_ptr<GameObject> Take(GameObject* obj);
    void Adopt(std::unique_ptr<GameObject> obj);
    void Compact();

    Runtime& runtime_;
    std::string name_;
    bool loaded_ = false;
    // Taken objects leave holes (null), squeezed out once they are half the list: a scene change
    // takes its objects front to back, and closing each gap at once was quadratic.
    std::vector<std::unique_ptr<GameObject>> objects_;
    size_t holes_ = 0;
};

// A scene is built by steps; loading in the background runs one step per frame.
using SceneStep = std::function<void(Scene&)>;

}  // namespace bowhold
