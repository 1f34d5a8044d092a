/*
 * Turns the frame's mouse state and queued text into calls on widgets. FrameStart settles the
 * focus and the text first, then runs one hit test and passes its result to the press, drag and
 * release steps. The hit test gives an object, and the nearest active PointerTarget at or above it
 * becomes the handler. Between frames the pressed and focused widgets are held as Refs and read
 * again before use, since callbacks can change either.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace bowhold {

namespace {

// A Graphic with raycastTarget off does not rule the object out: an enabled PointerTarget beside
// it still makes it a target.
bool IsRaycastTarget(const GameObject& obj) {
    for (const auto& c : obj.components()) {
        if (auto* g = dynamic_cast<const Graphic*>(c.get())) {
            if (g->enabled() && g->raycastTarget) return true;
        } else if (auto* p = dynamic_cast<const PointerTarget*>(c.get())) {
            if (p->enabled()) return true;  // a widget with nothing drawn still has its rect
        }
    }
    return false;
}

// This object's groups applied to what its parents allow.
bool GroupsAllowRaycasts(const GameObject& obj, bool parentAllows) {
    bool allowed = parentAllows;
    for (CanvasGroup* g : obj.GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        const bool own = g->blocksRaycasts && g->alpha > 0;
        // A group that ignores its parents can be hit even where a parent group turned raycasts
        // off.
        allowed = g->ignoreParentGroups ? own : (allowed && own);
    }
    return allowed;
}

// Walks a canvas tree in draw order; the last target containing the point is the top-most.
void Scan(GameObject& obj, const UIFrame& frame, bool parentAllows, Vector2 point, GameObject*& top) {
    if (!obj.activeInHierarchy()) return;
    const bool allowed = GroupsAllowRaycasts(obj, parentAllows);
    if (allowed && frame.rect.Contains(point) && IsRaycastTarget(obj)) top = &obj;
    // Children are visited even when this rect misses the point, as they may reach outside it.
    for (Transform* child : obj.transform().children()) {
        GameObject& c = *child->gameObject();
        const RectTransform* rt = c.GetComponent<RectTransform>();
        Scan(c, rt ? rt->Resolve(frame) : frame, allowed, point, top);
    }
}

// Passes over disabled widgets but stops at one that is merely not interactable, so a press on
// that one does not fall through to a widget higher up.
PointerTarget* HandlerOf(GameObject* obj) {
    for (GameObject* g = obj; g; g = g->parentObject())
        for (PointerTarget* p : g->GetComponents<PointerTarget>())
            if (p->isActiveAndEnabled()) return p;
    return nullptr;
}

ScrollRect* ScrollAbove(const PointerTarget& widget) {
    for (GameObject* g = widget.gameObject()->parentObject(); g; g = g->parentObject())
        if (ScrollRect* s = g->GetComponent<ScrollRect>(); s && s->AcceptsPointer()) return s;
    return nullptr;
}

}  // namespace

UISystem& UISystem::Ensure(Runtime& runtime) {
    if (UISystem* ui = runtime.GetSystem<UISystem>()) return *ui;
    return *runtime.AddSystem<UISystem>();
}

GameObject* UISystem::RaycastAt(Runtime& runtime, Vector2 screen) const {
    std::vector<Canvas*> roots;
    // Nested canvases are left out because Scan reaches them through their root.
    for (Canvas* c : runtime.FindObjectsOfType<Canvas>())
        if (c->enabled() && Canvas::RootOf(*c->gameObject()) == c) roots.push_back(c);
    // Ascending order lets the last hit win; canvases with equal sortingOrder keep the order they
    // were found in.
    std::stable_sort(roots.begin(), roots.end(), [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
    GameObject* top = nullptr;
    for (Canvas* c : roots) Scan(*c->gameObject(), c->frame(), true, screen, top);
    return top;
}

PointerTarget* UISystem::TargetAt(Runtime& runtime, Vector2 screen) const { return HandlerOf(RaycastAt(runtime, screen)); }

bool UISystem::IsPointerOverUI() const {
    if (!overKnown_ && runtime_) overUI_ = RaycastAt(*runtime_, pointer_) != nullptr;
    overKnown_ = true;
    return overUI_;
}

void UISystem::FrameStart(Runtime& runtime) {
    // A field that was hidden or switched off lets go of the keyboard.
    if (InputField* f = focused_.get(); f && !f->AcceptsPointer()) SetFocus(nullptr);
    // Text queued before this frame's press still reaches the field that press may take the focus
    // from.
    DeliverText();
    const InputState& in = runtime.input();
    const Vector2 pos = in.mousePosition();
    runtime_ = &runtime;
    pointer_ = pos;
    // An idle frame only marks the answer as unknown, leaving the hit test to IsPointerOverUI.
    if (!in.GetMouseButtonDown() && !in.GetMouseButton() && !in.GetMouseButtonUp()) {
        overKnown_ = false;
        return;
    }
    GameObject* top = RaycastAt(runtime, pos);
    overUI_ = top != nullptr;
    overKnown_ = true;
    PointerTarget* target = HandlerOf(top);
    if (in.GetMouseButtonDown()) {
        pressOverUI_ = overUI_;
        PointerDown(target, pos);
    } else if (in.GetMouseButton() || in.GetMouseButtonUp()) {
        PointerDrag(pos);
    }
    // Tested apart from the press, so a press and release within one frame still click.
    if (in.GetMouseButtonUp()) PointerUp(target, pos);
}

void UISystem::PointerDown(PointerTarget* target, Vector2 pos) {
    // Set before any event is made, so the press reports a delta of zero.
    pressPosition_ = lastPosition_ = pos;
    pressed_.reset();
    // The old field ends its edit before the new widget hears of the press; pressing the focused
    // field again keeps its focus.
    if (focused_ && focused_.get() != target) SetFocus(nullptr);
    if (!target || !target->AcceptsPointer()) return;
    pressed_ = target;
    target->OnPointerDown(MakeEvent(pos));
}

void UISystem::PointerDrag(Vector2 pos) {
    PointerTarget* p = pressed_.get();
    if (!p || pos == lastPosition_) return;
    if (p->PassesDragToScroll() && Vector2::Distance(pos, pressPosition_) >= dragThreshold) {
        if (ScrollRect* scroll = ScrollAbove(*p)) {
            // The first widget is released without a click, because the scroll view is the pressed
            // widget from here on.
            p->OnPointerUp(MakeEvent(pos));
            pressed_ = scroll;
            p = scroll;
            // With a press at y 100 and the pointer now at 112, the first scroll drag carries all
            // 12 pixels.
            lastPosition_ = pressPosition_;  // the content catches up with the finger
            p->OnPointerDown(MakeEvent(pressPosition_));
        }
    }
    p->OnDrag(MakeEvent(pos));
    lastPosition_ = pos;
}

void UISystem::PointerUp(PointerTarget* target, Vector2 pos) {
    Ref<PointerTarget> released = std::move(pressed_);
    // Emptied before the callbacks, which therefore see nothing pressed.
    pressed_.reset();
    PointerTarget* p = released.get();
    if (!p) return;
    p->OnPointerUp(MakeEvent(pos));
    // Asked again because OnPointerUp may have switched the widget off.
    if (p == target && p->AcceptsPointer()) {
        lastClicked_ = p->gameObject();
        p->OnPointerClick(MakeEvent(pos));
    }
}

void UISystem::SetFocus(InputField* field) {
    InputField* old = focused_.get();
    if (old == field) return;
    // Assigned before EndEdit, so a handler that moves the focus again is not overwritten.
    focused_ = field;
    if (old) old->EndEdit();
}

void UISystem::DeliverText() {
    while (!textEvents_.empty()) {
        TextEvent e = std::move(textEvents_.front());
        textEvents_.pop_front();
        // Read anew for each event: once a Submit drops the focus, the events queued behind it are
        // discarded.
        InputField* f = focused_.get();
        if (f && f->AcceptsPointer()) f->HandleTextEvent(e);
    }
}

void UISystem::SceneUnloading(Runtime&, Scene&) {
    // The focus is dropped without SetFocus, so unloading a scene does not call onEndEdit.
    pressed_.reset();
    focused_.reset();
    textEvents_.clear();
}

}  // namespace bowhold
