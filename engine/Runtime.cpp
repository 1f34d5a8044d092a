/*
 * Runs the game frame by frame: it moves the clocks, calls behaviour hooks, routines and systems
 * in a fixed order, then applies destroys and scene changes. Behaviours sit in a registry and in
 * one list per phase; removal only nulls their slots, and compaction closes the gaps later, so
 * loops by index keep their place. New objects go through MakeLive, which calls Awake and OnEnable
 * and queues Start for RunStarts. Destroy and LoadScene only record a request, which Frame carries
 * out once the hooks are done.
 */
#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Prefab.h"

namespace bowhold {

namespace {
Runtime* current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
constexpr int kMaxDestroyRounds = 16;
}  // namespace

// The new runtime becomes current and remembers the one before it, so nested runtimes must end in
// reverse order. effectsRandom_ has its own seed, so draws from it do not shift the sequence of
// random_.
Runtime::Runtime(RuntimeOptions options)
    : options_(options), previous_(current), scheduler_(time_), random_(options.seed), effectsRandom_(options.seed ^ 0x9e3779b97f4a7c15ull),
      prefs_(std::make_unique<PrefStore>()) {
    current = this;
    app_.headless = options.headless;
    active_ = std::make_unique<Scene>(*this, "");
    // Marked loaded so that CreateObject makes objects in this scene live without waiting for
    // ReplaceScene.
    active_->loaded_ = true;
    persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad");
    persistent_->loaded_ = true;
}

Runtime::~Runtime() {
    // Objects get their OnDisable/OnDestroy as on a scene change, so singletons let go of them.
    try {
        DropStaged();
        for (Scene* s : {active_.get(), persistent_.get()})
            for (GameObject* root : s->RootObjects()) DestroyNow(root);
    } catch (...) {
        // A hook that throws during teardown must not stop the store from being saved.
    }
    // Comes after the hooks, so preferences they write in OnDisable or OnDestroy are saved as
    // well.
    prefs_->FlushAndCheckpoint();
    // Routine frames go first: their locals may refer to objects.
    scheduler_.Clear();
    staged_.reset();
    active_.reset();
    persistent_.reset();
    systemByKey_.clear();
    systems_.clear();
    // Restored last, because hooks and destructors above may still ask for the current runtime.
    current = previous_;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("no runtime exists");
    return *current;
}

bool Runtime::HasCurrent() { return current != nullptr; }

void Runtime::SetPrefStore(std::unique_ptr<PrefStore> store) { prefs_ = std::move(store); }

// NaN, infinite and negative scales become 0, so game time can stop but never run backwards.
void Runtime::SetTimeScale(float scale) { time_.timeScale = (std::isfinite(scale) && scale > 0) ? scale : 0.0f; }

// --- the frame loop

void Runtime::RunFrames(int count) {
    for (int i = 0; i < count && !app_.quitRequested; ++i) Frame(1.0 / 60.0);
}

// Rounds to the nearest whole frame: 0.5 seconds gives 30 frames, 0.01 gives one and 0.008 gives
// none.
void Runtime::Advance(double seconds) { RunFrames(static_cast<int>(std::llround(seconds * 60.0))); }

void Runtime::Frame(double realDeltaSeconds) {
    // Negated so that NaN is caught along with negative values.
    if (!(realDeltaSeconds >= 0)) realDeltaSeconds = 0;
    // After a stall, game time moves by at most maximumDeltaTime, while the real clock outside
    // headless mode still takes the full delta.
    const double capped = std::min<double>(realDeltaSeconds, time_.maximumDeltaTime);
    ++time_.frameCount;
    // Headless frames are exact sixtieths: count them instead of summing floats.
    if (options_.headless) time_.realtimeSinceStartup = static_cast<double>(time_.frameCount) / 60.0;
    else time_.realtimeSinceStartup += realDeltaSeconds;
    time_.unscaledDeltaTime = static_cast<float>(capped);
    const double scaled = capped * time_.timeScale;
    time_.deltaTime = static_cast<float>(scaled);
    time_.time += scaled;

    input_.BeginFrame();
    // Walked by index, as an index stays good if a call makes the vector grow.
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->FrameStart(*this);
    fixedAccumulator_ += scaled;
    RunFixedSteps();
    scheduler_.SetPhase(FramePhase::Start);
    // Starts come before Update, so no behaviour is updated before its Start. One created during
    // Update gets its Start, and its first Update, in the next frame.
    RunStarts();
    scheduler_.SetPhase(FramePhase::Update);
    Dispatch(kUpdatePhase, [](Behaviour* b) { b->Update(); });
    scheduler_.SetPhase(FramePhase::Routines);
    // Routines resume between Update and LateUpdate, so LateUpdate sees what both have changed.
    scheduler_.ResumeDue();
    scheduler_.SetPhase(FramePhase::Late);
    Dispatch(kLatePhase, [](Behaviour* b) { b->LateUpdate(); });
    scheduler_.SetPhase(FramePhase::EndOfFrame);
    scheduler_.ResumeEndOfFrame();
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->EndOfFrame(*this);
    scheduler_.SetPhase(FramePhase::Outside);
    // Objects stay until every hook and end-of-frame routine of this frame has run.
    ApplyDestroys();
    // While a scene is staged, a name recorded by LoadScene waits until nothing is staged at this
    // point of a frame.
    if (staged_) StepAsyncLoad();
    else ApplyPendingLoad();
    prefs_->Flush();
    CompactBehaviours();
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->Render(*this);
}

// Runs the Update hooks alone: clocks, Starts and routines do not move.
void Runtime::DispatchUpdate() {
    Dispatch(kUpdatePhase, [](Behaviour* b) { b->Update(); });
}

// Spends the accumulated game time in steps of fixed length and keeps the rest for the next frame.
// With a step of 0.02 and frames of 1/60, the first frame runs no step, the second runs one and
// about 0.0133 is left.
void Runtime::RunFixedSteps() {
    const double step = time_.fixedDeltaTime;
    int steps = 0;
    scheduler_.SetPhase(FramePhase::Fixed);
    time_.inFixedStep = true;
    const float frameDelta = time_.deltaTime;
    // FixedUpdate hooks that read deltaTime get the step length; the frame's own value is put back
    // after the loop.
    time_.deltaTime = time_.fixedDeltaTime;
    // The small tolerance lets a sum that rounding left just short of a step still count. The cap
    // stops a slow frame from causing ever more steps.
    while (fixedAccumulator_ + 1e-9 >= step && steps < kMaxFixedStepsPerFrame) {
        Dispatch(kFixedPhase, [](Behaviour* b) { b->FixedUpdate(); });
        for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->FixedStep(*this);
        fixedAccumulator_ -= step;
        time_.fixedTime += step;
        ++steps;
    }
    // With a step of 0.02, a backlog of 0.25 runs eight steps, leaves 0.09 and drops it.
    if (fixedAccumulator_ >= step) fixedAccumulator_ = 0;  // a stall: drop the backlog
    time_.deltaTime = frameDelta;
    time_.inFixedStep = false;
}

uint8_t Runtime::HooklessBit(int phase) {
    // Indexed by phase, so the order must match kFixedPhase, kUpdatePhase and kLatePhase.
    static constexpr uint8_t kBits[] = {Behaviour::kNoFixedUpdate, Behaviour::kNoUpdate, Behaviour::kNoLateUpdate};
    return kBits[phase];
}

// Calls one hook on each listed behaviour that is enabled and started, and learns which types do
// not override it. Such a behaviour loses its slot after one call, and RegisterBehaviour keeps
// later ones of its type out of the list.
template <class Hook>
void Runtime::Dispatch(Phase phase, Hook hook) {
    std::vector<Behaviour*>& list = phases_[phase];
    const uint8_t bit = HooklessBit(phase);
    // Behaviours added meanwhile wait for their Start, so the ones already listed are all that run.
    const size_t n = list.size();
    // Counts the loops in progress, even when a hook throws. CompactBehaviours leaves the phase
    // lists alone until the count is 0, since moving entries would make index i skip some.
    struct Walking {
        int& depth;
        explicit Walking(int& d) : depth(d) { ++depth; }
        ~Walking() { --depth; }
    } walking(dispatching_);
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        Behaviour* b = list[i];
        // A null slot belongs to a behaviour that was unregistered or needs no call in this phase.
        if (!b || !b->enableNotified_ || !b->startCalled_) continue;
        hook(b);
        if (b->hookless_ & bit) {
            // Only the empty base hook ran: neither this behaviour nor its type needs the phase.
            hooklessTypes_[&typeid(*b)] |= bit;
            list[i] = nullptr;
            b->phasePlace_[phase] = Behaviour::kNoPlace;
            phasesDirty_ = true;
        }
    }
}

void Runtime::RunStarts() {
    if (startQueue_.empty()) return;
    std::vector<Behaviour*>& queue = startRun_;
    queue.clear();
    // The swap leaves an empty queue, so behaviours enabled by a Start wait for the next frame
    // instead of growing the list being walked.
    queue.swap(startQueue_);
    std::erase(queue, nullptr);  // a component destroyed while it waited
    // Creation order; each behaviour is queued once, so the order is total and no stable sort is needed.
    std::sort(queue.begin(), queue.end(), [](auto* a, auto* b) { return a->registryIndex_ < b->registryIndex_; });
    for (size_t i = 0; i < queue.size(); ++i) {
        Behaviour* b = queue[i];
        if (!b) continue;
        if (b->enableNotified_) {
            b->startQueued_ = false;
            // Set before the call, so that a behaviour disabled and enabled again inside its own
            // Start is not queued twice.
            b->startCalled_ = true;
            b->Start();
        } else {
            // Hidden again before its Start: the next enable queues it again. A pool's hidden copies
            // would otherwise be sorted and walked every frame.
            b->startQueued_ = false;
        }
    }
}

// Closes the gaps and keeps the order. Each place is rewritten with the move, because Unregister
// finds the slot by it: in [A, null, B], B goes from place 2 to 1.
void Runtime::CompactPhases() {
    for (int p = 0; p < kPhases; ++p) {
        std::vector<Behaviour*>& list = phases_[p];
        size_t w = 0;
        for (size_t r = 0; r < list.size(); ++r) {
            if (!list[r]) continue;
            list[r]->phasePlace_[p] = static_cast<uint32_t>(w);
            list[w++] = list[r];
        }
        list.resize(w);
    }
    phasesDirty_ = false;
}

void Runtime::CompactBehaviours() {
    // If a hook loop is running, phasesDirty_ stays set and a later call does the work.
    if (phasesDirty_ && dispatching_ == 0) CompactPhases();
    if (!behavioursDirty_) return;
    size_t w = 0;
    for (size_t r = 0; r < behaviours_.size(); ++r) {
        if (!behaviours_[r]) continue;
        // Order is kept, so sorting by registryIndex_ in RunStarts still means creation order.
        behaviours_[r]->registryIndex_ = w;
        behaviours_[w++] = behaviours_[r];
    }
    behaviours_.resize(w);
    behavioursDirty_ = false;
}

// Nulls are left out, as gaps remain until the next compaction.
size_t Runtime::BehaviourCount() const {
    return static_cast<size_t>(std::count_if(behaviours_.begin(), behaviours_.end(), [](auto* b) { return b != nullptr; }));
}

// --- lifecycle

const std::vector<Behaviour*>& Runtime::Shown(size_t kind, bool (*is)(Behaviour*)) const {
    // Each kind has a cached list, filled on request and reused until ShownChanged marks it
    // invalid. The reference returned stays good when shown_ grows, but a later call may refill
    // the list behind it.
    if (kind >= shown_.size()) shown_.resize(kind + 1);
    if (!shown_[kind]) {
        shown_[kind] = std::make_unique<ShownList>();
        shown_[kind]->is = is;
        // The position in shownKinds_ is also the kind's bit number in the masks of kindsOf_.
        shownKinds_.push_back(shown_[kind].get());
        kindsOf_.clear();  // the types met so far were not tested against this kind
    }
    ShownList& found = *shown_[kind];
    if (found.valid) return found.list;
    found.list.clear();
    // Takes behaviours in creation order. Being shown depends on the object alone, so a disabled
    // behaviour on a visible object is listed too.
    for (Behaviour* b : behaviours_)
        if (b && b->gameObject()->activeInHierarchy() && b->gameObject()->live_ && is(b)) found.list.push_back(b);
    found.valid = true;
    return found.list;
}

// Marks the cached lists this behaviour could appear in as invalid. The kinds a type belongs to
// are tested once and kept as a bit mask, so later changes to the same type cost only a lookup.
void Runtime::ShownChanged(Behaviour& b) const {
    constexpr size_t kMasked = 64;
    const size_t kinds = shownKinds_.size();
    auto [it, added] = kindsOf_.try_emplace(&typeid(b), 0);
    if (added)
        for (size_t i = 0; i < kinds && i < kMasked; ++i)
            if (shownKinds_[i]->is(&b)) it->second |= 1ull << i;
    // Each turn clears the lowest set bit: mask 0b101 invalidates kinds 0 and 2.
    for (uint64_t bits = it->second; bits; bits &= bits - 1) shownKinds_[static_cast<size_t>(__builtin_ctzll(bits))]->valid = false;
    // Kinds past the 64 bits of the mask are invalidated on every change, whatever the type.
    for (size_t i = kMasked; i < kinds; ++i) shownKinds_[i]->valid = false;
}

void Runtime::ShownChanged(GameObject& obj) const {
    for (auto& c : obj.components_)
        if (auto* b = KindCast<Behaviour>(c.get())) ShownChanged(*b);
}

void Runtime::RegisterBehaviour(Behaviour* b) {
    ShownChanged(*b);
    b->registryIndex_ = behaviours_.size();
    behaviours_.push_back(b);
    auto known = hooklessTypes_.find(&typeid(*b));
    // Bits learned by Dispatch from earlier behaviours of the same type; a new type starts at 0
    // and joins all phases.
    b->hookless_ = known == hooklessTypes_.end() ? 0 : known->second;
    for (int p = 0; p < kPhases; ++p) {
        if (b->hookless_ & HooklessBit(p)) continue;
        b->phasePlace_[p] = static_cast<uint32_t>(phases_[p].size());
        phases_[p].push_back(b);
    }
}

// Slots are nulled rather than erased, so the indices held by other behaviours and by running
// loops stay correct.
void Runtime::Unregister(Behaviour* b) {
    behaviours_[b->registryIndex_] = nullptr;
    behavioursDirty_ = true;
    for (int p = 0; p < kPhases; ++p) {
        if (b->phasePlace_[p] == Behaviour::kNoPlace) continue;
        phases_[p][b->phasePlace_[p]] = nullptr;
        b->phasePlace_[p] = Behaviour::kNoPlace;
        phasesDirty_ = true;
    }
}

void Runtime::ComponentAttached(GameObject& obj, Component& c) {
    HierarchyChanged();
    auto* b = KindCast<Behaviour>(&c);
    if (!b) return;
    RegisterBehaviour(b);
    // On a hidden or not yet live object the behaviour is only registered; Wake calls its Awake
    // later.
    if (!obj.live_ || !obj.activeInHierarchy_) return;
    b->awakeCalled_ = true;
    b->Awake();
    // Checked again because Awake may have disabled the behaviour, hidden the object or already
    // led to OnEnable.
    if (b->enabled_ && obj.activeInHierarchy_ && !b->enableNotified_) NotifyEnable(*b);
}

void Runtime::Wake(GameObject& obj) {
    // The size and the active flag are read on each turn, as an Awake may add components or hide
    // the object. The flags on each behaviour keep those already woken from a second call.
    for (size_t i = 0; i < obj.components_.size() && obj.activeInHierarchy_; ++i) {
        auto* b = KindCast<Behaviour>(obj.components_[i].get());
        if (!b) continue;
        if (!b->awakeCalled_) {
            b->awakeCalled_ = true;
            b->Awake();
        }
        if (b->enabled_ && obj.activeInHierarchy_ && !b->enableNotified_) NotifyEnable(*b);
    }
}

void Runtime::NotifyEnable(Behaviour& b) {
    // Set before OnEnable runs, so that code called from there sees the behaviour as enabled and
    // does not notify it again.
    b.enableNotified_ = true;
    if (!b.startCalled_ && !b.startQueued_) {
        b.startQueued_ = true;
        startQueue_.push_back(&b);
    }
    b.OnEnable();
}

void Runtime::NotifyDisable(Behaviour& b, bool objectHidden) {
    b.enableNotified_ = false;
    b.OnDisable();
    // Hiding the object ends the behaviour's routines; disabling only the behaviour leaves them
    // running.
    if (objectHidden) scheduler_.Forget(&b);
}

void Runtime::ActiveChanged(GameObject& obj, bool nowActive) {
    ShownChanged(obj);
    if (nowActive) {
        Wake(obj);
        return;
    }
    for (size_t i = 0; i < obj.components_.size(); ++i) {
        auto* b = KindCast<Behaviour>(obj.components_[i].get());
        if (b && b->enableNotified_) NotifyDisable(*b, true);
    }
}

void Runtime::EnabledChanged(Behaviour& b) {
    GameObject& obj = *b.gameObject();
    // Nothing is called for a hidden object; Wake reads enabled_ when the object is shown.
    if (!obj.live_ || !obj.activeInHierarchy_) return;
    if (b.enabled_ && !b.enableNotified_) {
        if (!b.awakeCalled_) {
            b.awakeCalled_ = true;
            b.Awake();
        }
        NotifyEnable(b);
    } else if (!b.enabled_ && b.enableNotified_) {
        NotifyDisable(b, false);
    }
}

// Two passes: all objects are live before the first Awake, so an Awake can find any active object
// of the same batch through FindShown.
void Runtime::MakeLive(const std::vector<GameObject*>& objs) {
    for (GameObject* o : objs) {
        o->live_ = true;
        ShownChanged(*o);
    }
    for (GameObject* o : objs)
        if (o->activeInHierarchy_) Wake(*o);
}

void Runtime::EndDefer() {
    // Only the outermost Instantiate wakes objects. If a builder instantiates another prefab, the
    // depth goes from 2 to 1 and the inner copy waits with the outer one.
    if (--deferDepth_ > 0) return;
    std::vector<GameObject*> list;
    list.swap(pendingLive_);
    MakeLive(list);
}

// --- objects

GameObject* Runtime::CreateObject(std::string name, GameObject* parent) {
    // A child always joins its parent's scene.
    Scene* scene = parent ? parent->scene() : CreationScene();
    GameObject* obj = scene->NewObject(std::move(name));
    if (parent) {
        obj->transform().parent_ = &parent->transform();
        parent->transform().children_.push_back(&obj->transform());
        obj->RefreshActive(false);
        HierarchyChanged();
    }
    // Objects of a scene still being built stay dormant until ReplaceScene makes them live
    // together.
    if (scene->loaded_) {
        if (deferDepth_ > 0) pendingLive_.push_back(obj);
        else MakeLive({obj});
    }
    return obj;
}

GameObject* Runtime::Instantiate(const Prefab& prefab, const Vector3* position, const Vector3* euler) {
    // Holds back Awake until the copy has its final name, position and rotation.
    ++deferDepth_;
    GameObject* root = nullptr;
    try {
        root = prefab.build ? prefab.build() : nullptr;
    } catch (...) {
        // The depth must come down on this path too, or later objects would never go live. Objects
        // the builder had already made are woken.
        EndDefer();
        throw;
    }
    if (!root) {
        EndDefer();
        throw std::logic_error("prefab \"" + prefab.name + "\" built nothing");
    }
    root->name = prefab.name + std::string(kCopySuffix);
    if (position) root->transform().SetPosition(*position);
    if (euler) root->transform().SetEulerAngles(*euler);
    EndDefer();
    return root;
}

void Runtime::Destroy(GameObject* obj, float delay) {
    // destroyPending_ keeps an object from being queued twice.
    if (!obj || obj->destroyPending_) return;
    if (delay > 0) {
        // The object is not marked as pending, so an immediate Destroy can still come first; the
        // Ref then turns false and ApplyDestroys drops the entry.
        delayedDestroy_.push_back({Ref<GameObject>(obj), time_.time + delay});
        return;
    }
    obj->destroyPending_ = true;
    pendingDestroy_.push_back(obj);
}

void Runtime::Destroy(Component* component) {
    if (component) pendingComponentDestroy_.push_back(component);
}

void Runtime::ApplyDestroys() {
    for (auto it = delayedDestroy_.begin(); it != delayedDestroy_.end();) {
        if (!it->obj) { it = delayedDestroy_.erase(it); continue; }
        // The tolerance lets a time summed from many frames, slightly short of the due time, still
        // count.
        if (time_.time + 1e-6 >= it->due) {
            Destroy(it->obj.get(), 0);
            it = delayedDestroy_.erase(it);
        } else {
            ++it;
        }
    }
    // Hooks run by a round may queue more destroys, which the next round takes. The limit ends a
    // chain that keeps feeding itself; what is left waits for the next call.
    for (int round = 0; round < kMaxDestroyRounds && (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()); ++round) {
        // Refs turn false for a component that is queued twice or goes with its object, so it is
        // skipped.
        std::vector<Ref<Component>> comps;
        comps.swap(pendingComponentDestroy_);
        for (auto& c : comps)
            if (c && !c->gameObject()->destroyPending_) DestroyComponentNow(c.get());
        std::vector<Ref<GameObject>> objs;
        objs.swap(pendingDestroy_);
        for (auto& o : objs)
            if (o) DestroyNow(o.get());
    }
}

namespace {
// Lists parents before their children; DestroyNow walks the result backwards to free children
// first.
void CollectSubtree(GameObject* obj, std::vector<GameObject*>& out) {
    out.push_back(obj);
    for (Transform* c : obj->transform().children()) CollectSubtree(c->gameObject(), out);
}
}  // namespace

void Runtime::DestroyComponentNow(Component* c) {
    GameObject& obj = *c->gameObject();
    auto present = std::find_if(obj.components_.begin(), obj.components_.end(), [c](auto& p) { return p.get() == c; });
    if (present == obj.components_.end()) return;
    if (auto* b = KindCast<Behaviour>(c)) {
        if (b->enableNotified_) NotifyDisable(*b, true);
        // OnDestroy is called only for a behaviour that had its Awake.
        if (b->awakeCalled_) b->OnDestroy();
        scheduler_.Forget(b);
        Unregister(b);
        ShownChanged(*b);
        // Nulled in place; RunStarts removes the gap before it sorts.
        std::replace(startQueue_.begin(), startQueue_.end(), b, static_cast<Behaviour*>(nullptr));
    }
    obj.RemoveComponent(c);
    HierarchyChanged();
}

// Works in stages over the whole subtree: every OnDisable, then every OnDestroy, then the systems,
// and only then is memory freed. A hook can therefore still reach the other objects of the tree.
void Runtime::DestroyNow(GameObject* obj) {
    std::vector<GameObject*> subtree;
    CollectSubtree(obj, subtree);
    std::vector<Behaviour*> behaviours;
    for (GameObject* o : subtree) {
        // Hides the object from FindShown and makes a Destroy call from a hook do nothing.
        o->destroyPending_ = true;
        for (auto& c : o->components_)
            if (auto* b = KindCast<Behaviour>(c.get())) behaviours.push_back(b);
    }
    for (Behaviour* b : behaviours)
        if (b->enableNotified_) NotifyDisable(*b, true);
    for (Behaviour* b : behaviours)
        if (b->awakeCalled_) b->OnDestroy();
    for (size_t si = 0; si < systems_.size(); ++si)
        for (GameObject* o : subtree) systems_[si]->ObjectDestroying(*this, *o);
    for (Behaviour* b : behaviours) {
        scheduler_.Forget(b);
        Unregister(b);
        std::replace(startQueue_.begin(), startQueue_.end(), b, static_cast<Behaviour*>(nullptr));
        ShownChanged(*b);
    }
    std::erase(startQueue_, nullptr);
    behavioursDirty_ = true;
    if (Transform* p = obj->transform().parent()) p->RemoveChild(&obj->transform());
    obj->transform().parent_ = nullptr;
    HierarchyChanged();
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) (*it)->scene()->Take(*it).reset();
}

// A scene staged in the background is not included.
std::vector<GameObject*> Runtime::AllObjects() const {
    std::vector<GameObject*> out = active_->Objects();
    std::vector<GameObject*> p = persistent_->Objects();
    out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The active scene is searched before the persistent one, so it wins when both hold the name.
GameObject* Runtime::FindShown(std::string_view name) const {
    for (Scene* s : {active_.get(), persistent_.get()})
        for (auto& o : s->objects_)
            if (o && o->live_ && o->activeInHierarchy_ && !o->destroyPending_ && o->name == name) return o.get();
    return nullptr;
}

void Runtime::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    // The whole tree moves, even when a child is passed, so parent and children never end up in
    // different scenes.
    GameObject* root = obj->transform().root()->gameObject();
    if (root->scene() == persistent_.get()) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    Scene* from = root->scene();
    for (GameObject* o : subtree) persistent_->Adopt(from->Take(o));
}

// --- scenes

void Runtime::RegisterScene(std::string name, std::vector<SceneStep> steps) { sceneBuilders_[std::move(name)] = std::move(steps); }

bool Runtime::HasScene(std::string_view name) const { return sceneBuilders_.find(name) != sceneBuilders_.end(); }

std::vector<std::string> Runtime::SceneNames() const {
    std::vector<std::string> out;
    for (auto& [n, s] : sceneBuilders_) out.push_back(n);
    return out;
}

bool Runtime::LoadScene(std::string_view name) {
    if (!HasScene(name)) return false;
    // A later call in the same frame replaces the name, so the last request wins.
    pendingLoad_ = std::string(name);
    return true;
}

bool Runtime::LoadSceneNow(std::string_view name) {
    auto it = sceneBuilders_.find(name);
    if (it == sceneBuilders_.end()) return false;
    // This load supersedes any the old scene asked for.
    pendingLoad_.clear();
    DropStaged();
    asyncOp_.reset();
    auto next = std::make_unique<Scene>(*this, std::string(name));
    // The new scene is built while the old one is still in place; the old objects go only in
    // ReplaceScene.
    BuildScene(*next, it->second, 0, it->second.size());
    ReplaceScene(std::move(next));
    return true;
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(std::string_view name) {
    if (!HasScene(name)) return nullptr;
    DropStaged();
    staged_ = std::make_unique<Scene>(*this, std::string(name));
    stagedStep_ = 0;
    asyncOp_ = std::make_shared<AsyncOperation>();
    asyncOp_->scene_ = std::string(name);
    return asyncOp_;
}

// A scene half built in the background goes whole: its behaviours are registered already and must
// not outlive their objects.
void Runtime::DropStaged() {
    if (!staged_) return;
    for (GameObject* root : staged_->RootObjects()) DestroyNow(root);
    CompactBehaviours();
    staged_.reset();
}

void Runtime::BuildScene(Scene& scene, const std::vector<SceneStep>& steps, size_t from, size_t to) {
    Scene* saved = building_;
    // Restored on return and on a throw, so a nested build goes back to the outer scene.
    building_ = &scene;
    try {
        for (size_t i = from; i < to; ++i)
            if (steps[i]) steps[i](scene);
    } catch (...) {
        building_ = saved;
        throw;
    }
    building_ = saved;
}

void Runtime::ApplyPendingLoad() {
    if (pendingLoad_.empty()) return;
    std::string name;
    // Moved into a local because LoadSceneNow clears pendingLoad_ while it still uses the name it
    // was given.
    name.swap(pendingLoad_);
    LoadSceneNow(name);
}

void Runtime::StepAsyncLoad() {
    const auto& steps = sceneBuilders_.find(staged_->name())->second;
    // One step is built per frame: a scene of four steps reports 0.25, 0.5, 0.75 and 1, and is
    // swapped in on the fourth.
    if (stagedStep_ < steps.size()) {
        BuildScene(*staged_, steps, stagedStep_, stagedStep_ + 1);
        ++stagedStep_;
    }
    // At least 1, so a scene without steps does not divide by zero.
    const float total = static_cast<float>(std::max<size_t>(steps.size(), 1));
    asyncOp_->progress_ = std::min(1.0f, static_cast<float>(stagedStep_) / total);
    if (stagedStep_ >= steps.size()) {
        // Taken out first, because a hook run by ReplaceScene may start another load and store its
        // operation in asyncOp_.
        std::shared_ptr<AsyncOperation> op = std::move(asyncOp_);
        ReplaceScene(std::move(staged_));
        op->progress_ = 1;
        op->done_ = true;
    }
}

void Runtime::ReplaceScene(std::unique_ptr<Scene> next) {
    prefs_->FlushAndCheckpoint();
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->SceneUnloading(*this, *active_);
    for (GameObject* root : active_->RootObjects()) DestroyNow(root);
    // Carries out destroys queued by the old scene's hooks before the new scene takes over.
    ApplyDestroys();
    CompactBehaviours();
    active_ = std::move(next);
    // Set before MakeLive, so that objects created by an Awake go live at once.
    active_->loaded_ = true;
    for (size_t si = 0; si < systems_.size(); ++si) systems_[si]->SceneLoaded(*this, *active_);
    // Comes after SceneLoaded, so every system knows the new scene before the first Awake runs.
    MakeLive(active_->Objects());
}

}  // namespace bowhold
