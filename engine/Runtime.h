#pragma once
// The runtime: owns the scenes and their objects, the frame loop, time, routines, input, random
// source, clock, layers, the preference store and the platform systems (physics, audio, renderer).
//
// One frame, in order: (1) input is latched; (2) FixedUpdate and a physics step for every 0.02 s of
// accumulated scaled time (at most 8 a frame), each step followed by its contact hooks; (3) pending
// Starts; (4) Update; (5) routines and timers whose waits are over; (6) LateUpdate, then routines
// waiting for the end of the frame; destructions and a requested scene load are applied;
// (7) the preference store flushes; (8) render.
//
// Game code reaches the runtime through Runtime::Current(), set while a runtime exists, so a test
// can build a fresh one.

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/KindCast.h"
#include "engine/Input.h"
#include "engine/Layers.h"
#include "engine/Prefab.h"
#include "engine/Random.h"
#include "engine/RuntimeSystem.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"
#include "engine/prefs/PrefStore.h"

namespace bowhold {

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    const std::string& sceneName() const { return scene_; }

private:
    friend class Runtime;
    std::string scene_;
    float progress_ = 0;
    bool done_ = false;
};

struct RuntimeOptions {
    uint64_t seed = 0;
    bool headless = true;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    // --- the frame loop
    void Frame(double realDeltaSeconds);
    // Headless: frames of exactly 1/60 s of real time.
    void RunFrames(int count);
    void Advance(double seconds);
    // Phase 4 alone, for measuring dispatch cost.
    void DispatchUpdate();

    // --- scenes
    void RegisterScene(std::string name, std::vector<SceneStep> steps);
    void RegisterScene(std::string name, SceneStep step) { RegisterScene(std::move(name), std::vector<SceneStep>{std::move(step)}); }
    bool HasScene(std::string_view name) const;
    std::vector<std::string> SceneNames() const;
    // Replaces the scene at the end of the frame. False (and nothing happens) for an unknown scene.
    bool LoadScene(std::string_view name);
    // Replaces it now, outside the frame loop (the console, tests, start-up).
    bool LoadSceneNow(std::string_view name);
    // Builds the scene one step per frame, then replaces the active one. Null for an unknown scene.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    Scene& activeScene() { return *active_; }
    const std::string& ActiveSceneName() const { return active_->name(); }
    Scene& persistentScene() { return *persistent_; }
    void DontDestroyOnLoad(GameObject* obj);

    // --- objects
    GameObject* CreateObject(std::string name, GameObject* parent);
    GameObject* Instantiate(const struct Prefab& prefab, const Vector3* position, const Vector3* euler);
    void Destroy(GameObject* obj, float delay);
    void Destroy(Component* component);
    // Every shown object, active and persistent scenes, in creation order.
    std::vector<GameObject*> AllObjects() const;
    GameObject* FindShown(std::string_view name) const;
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (Behaviour* b : ShownOf<T>()) out.push_back(KindCast<T>(b));
        return out;
    }
    // visit(T*) for every shown behaviour of a kind, in creation order, without a copy of the list.
    // visit must not show, hide, create or destroy anything.
    template <class T, class Visit>
    void ForEachShown(Visit&& visit) const {
        for (Behaviour* b : ShownOf<T>()) {
            if constexpr (std::is_base_of_v<Behaviour, T>) visit(static_cast<T*>(b));
            else visit(KindCast<T>(b));
        }
    }
    // The first shown behaviour of a kind, in creation order.
    template <class T>
    T* FindObjectOfType() const {
        const std::vector<Behaviour*>& shown = ShownOf<T>();
        return shown.empty() ? nullptr : KindCast<T>(shown.front());
    }
    size_t BehaviourCount() const;

    // --- facilities
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    void SetTimeScale(float scale);
    Scheduler& scheduler() { return scheduler_; }
    InputState& input() { return input_; }
    RandomSource& random() { return random_; }
    // Effects draw from a stream of their own, so a change in how a burst looks never shifts the
    // game's random source (and with it the run).
    RandomSource& effectsRandom() { return effectsRandom_; }
    Clock& clock() { return clock_; }
    LayerNames& layers() { return layers_; }
    ApplicationInfo& app() { return app_; }
    PrefStore& prefs() { return *prefs_; }
    void SetPrefStore(std::unique_ptr<PrefStore> store);
    const RuntimeOptions& options() const { return options_; }

    template <class T, class... Args>
    T* AddSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = s.get();
        systems_.push_back(std::move(s));
        return raw;
    }
    template <class T>
    T* GetSystem() const {
        // Systems are only ever added, so the first of a kind stays the first: remember it.
        const size_t key = SystemKey<T>();
        if (key < systemByKey_.size() && systemByKey_[key]) return static_cast<T*>(systemByKey_[key]);
        for (auto& s : systems_) {
            if (auto* t = dynamic_cast<T*>(s.get())) {
                if (key >= systemByKey_.size()) systemByKey_.resize(key + 1);
                systemByKey_[key] = t;
                return t;
            }
        }
        return nullptr;
    }

    // --- used by GameObject and Behaviour
    void RegisterBehaviour(Behaviour* b);
    void ComponentAttached(GameObject& obj, Component& c);
    void ActiveChanged(GameObject& obj, bool nowActive);
    void EnabledChanged(Behaviour& b);
    bool deferring() const { return deferDepth_ > 0; }
    // Changes whenever a parent or a component is added or removed anywhere (caches of searches up
    // and down the hierarchy compare it).
    uint64_t hierarchyEpoch() const { return hierarchyEpoch_; }
    void HierarchyChanged() { ++hierarchyEpoch_; }
    // Ids are unique within a runtime: objects of two runtimes never meet.
    int NextInstanceId() { return nextInstanceId_++; }

private:
    struct DelayedDestroy { Ref<GameObject> obj; double due; };

    void RunFixedSteps();
    void RunStarts();
    enum Phase { kFixedPhase, kUpdatePhase, kLatePhase, kPhases };
    template <class Hook>
    void Dispatch(Phase phase, Hook hook);
    void Unregister(Behaviour* b);
    void CompactPhases();
    static uint8_t HooklessBit(int phase);
    void ApplyDestroys();
    void DestroyNow(GameObject* obj);
    void DestroyComponentNow(Component* c);
    void ApplyPendingLoad();
    void StepAsyncLoad();
    void ReplaceScene(std::unique_ptr<Scene> next);
    void DropStaged();
    void BuildScene(Scene& scene, const std::vector<SceneStep>& steps, size_t from, size_t to);
    void MakeLive(const std::vector<GameObject*>& objs);
    void Wake(GameObject& obj);
    void NotifyEnable(Behaviour& b);
    void NotifyDisable(Behaviour& b, bool objectHidden);
    void EndDefer();
    void CompactBehaviours();
    Scene* CreationScene() const { return building_ ? building_ : active_.get(); }

    RuntimeOptions options_;
    Runtime* previous_ = nullptr;
    TimeState time_;
    Scheduler scheduler_;
    InputState input_;
    RandomSource random_;
    RandomSource effectsRandom_;
    Clock clock_;
    LayerNames layers_;
    ApplicationInfo app_;
    std::unique_ptr<PrefStore> prefs_;
    std::vector<std::unique_ptr<RuntimeSystem>> systems_;

    std::map<std::string, std::vector<SceneStep>, std::less<>> sceneBuilders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    Scene* building_ = nullptr;
    std::string pendingLoad_;
    std::unique_ptr<Scene> staged_;
    std::shared_ptr<AsyncOperation> asyncOp_;
    size_t stagedStep_ = 0;

    std::vector<Behaviour*> behaviours_;  // creation order; null where destroyed until compaction
    // Per frame phase, the behaviours whose type may override its hook: behaviours_ without the
    // ones that would only call the empty base hook, in the same order.
    std::vector<Behaviour*> phases_[kPhases];
    bool phasesDirty_ = false;
    int dispatching_ = 0;  // the phase lists are walked: compaction waits
    // The hooks each concrete type was seen not to override (Behaviour::kNo... bits).
    std::unordered_map<const std::type_info*, uint8_t> hooklessTypes_;
    std::vector<Behaviour*> startQueue_;
    std::vector<Behaviour*> startRun_;  // the queue being run, kept for its buffer
    std::vector<GameObject*> pendingLive_;
    std::vector<Ref<GameObject>> pendingDestroy_;
    std::vector<Ref<Component>> pendingComponentDestroy_;
    std::vector<DelayedDestroy> delayedDestroy_;
    int deferDepth_ = 0;
    double fixedAccumulator_ = 0;
    bool behavioursDirty_ = false;
    uint64_t hierarchyEpoch_ = 0;
    int nextInstanceId_ = 1;

    // The shown behaviours of a kind, in creation order. A camera or manager looked up by every
    // enemy every frame would otherwise cost a walk over all behaviours each time: a kind's list is
    // found again only after a behaviour of that kind came or went, or its object was shown, hidden
    // or made live. An arrow hidden in a battle leaves the camera's list alone.
    const std::vector<Behaviour*>& Shown(size_t kind, bool (*is)(Behaviour*)) const;
    template <class T>
    const std::vector<Behaviour*>& ShownOf() const {
        return Shown(KindKey<T>(), [](Behaviour* b) { return KindCast<T>(b) != nullptr; });
    }
    void ShownChanged(Behaviour& b) const;
    void ShownChanged(GameObject& obj) const;
    struct ShownList {
        bool valid = false;
        bool (*is)(Behaviour*) = nullptr;
        std::vector<Behaviour*> list;
    };
    mutable std::vector<std::unique_ptr<ShownList>> shown_;  // by KindKey
    mutable std::vector<ShownList*> shownKinds_;  // in the order first asked for
    // For each concrete behaviour type met: which of the first 64 kinds it is one of (the later
    // kinds are found again after every change).
    mutable std::unordered_map<const std::type_info*, uint64_t> kindsOf_;

    // A small number for each kind looked up, the same in every runtime.
    template <class T>
    static size_t KindKey() {
        static const size_t key = kindKeys_++;
        return key;
    }
    static inline std::atomic<size_t> kindKeys_{0};

    // A small number for each kind of system looked up, the same in every runtime.
    template <class T>
    static size_t SystemKey() {
        static const size_t key = systemKeys_++;
        return key;
    }
    static inline std::atomic<size_t> systemKeys_{0};
    mutable std::vector<void*> systemByKey_;  // by SystemKey: the system found, once found
};

}  // namespace bowhold
