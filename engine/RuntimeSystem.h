#pragma once

namespace bowhold {

class GameObject;
class Runtime;
class Scene;

// A platform facility driven by the frame loop (physics, audio, renderer). Hooks default to nothing.
class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    virtual void FrameStart(Runtime&) {}         // after input is latched, before the fixed steps (UI clicks)
    virtual void FixedStep(Runtime&) {}          // after FixedUpdate, once per fixed step
    virtual void EndOfFrame(Runtime&) {}         // after LateUpdate and the end-of-frame routines
    virtual void Render(Runtime&) {}
    virtual void SceneUnloading(Runtime&, Scene&) {}
    virtual void SceneLoaded(Runtime&, Scene&) {}
    virtual void ObjectDestroying(Runtime&, GameObject&) {}
};

}  // namespace bowhold
