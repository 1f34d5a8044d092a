/*
 * Builds small object trees inside a Runtime and checks what the rest of the engine leans on:
 * which objects count as shown, how ids are given out, how components are found, when references
 * go dead and how transforms combine. Each test makes its Runtime first, because
 * GameObject::Create takes no runtime and works on the current one. Objects are linked through
 * their transforms, and both visibility and world positions are worked out along that chain of
 * parents. Destruction is the one change here that waits, until a frame has run.
 */
#include <gtest/gtest.h>

#include "engine/Runtime.h"

using namespace bowhold;

namespace {

// Rotations go through sine and cosine, so results such as 0 come out slightly off and are
// compared within 1e-4.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(GameObject, ShownOnlyWhenItAndAllParentsAreActive) {
    Runtime rt;
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", root);
    GameObject* leaf = GameObject::Create("leaf", mid);
    EXPECT_TRUE(leaf->activeInHierarchy());
    root->SetActive(false);
    EXPECT_FALSE(mid->activeInHierarchy());
    EXPECT_FALSE(leaf->activeInHierarchy());
    // Hiding a parent leaves the child's own switch alone; the two questions have separate
    // answers.
    EXPECT_TRUE(leaf->activeSelf());
    leaf->SetActive(false);
    root->SetActive(true);
    EXPECT_TRUE(mid->activeInHierarchy());
    // The leaf was switched off itself while the root was hidden, so showing the root again must
    // not bring it back.
    EXPECT_FALSE(leaf->activeInHierarchy());
    // Reparenting under a hidden object hides it.
    mid->SetActive(false);
    GameObject* other = GameObject::Create("other");
    other->transform().SetParent(&mid->transform());
    EXPECT_FALSE(other->activeInHierarchy());
}

TEST(GameObject, IdsAreUniqueAndFindSeesOnlyShownObjects) {
    Runtime rt;
    GameObject* a = GameObject::Create("same");
    GameObject* b = GameObject::Create("same");
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    EXPECT_EQ(GameObject::Find("same"), a);
    a->SetActive(false);
    // Of two objects with one name the first made is found; once it is hidden the search passes
    // over it to the next.
    EXPECT_EQ(GameObject::Find("same"), b);
    b->SetActive(false);
    EXPECT_EQ(GameObject::Find("same"), nullptr);
}

// The id counter belongs to the runtime: a fresh runtime numbers its objects the same way whatever
// ran before it in the process.
TEST(GameObject, AFreshRuntimeNumbersItsObjectsAfresh) {
    struct Marker : Behaviour {};
    // The runtime and its objects end with the lambda, so it returns the bare numbers and no
    // pointers.
    auto firstIds = [] {
        Runtime rt;
        GameObject* a = GameObject::Create("a");
        return std::pair{a->GetInstanceID(), a->AddComponent<Marker>()->GetInstanceID()};
    };
    const auto first = firstIds();
    EXPECT_EQ(firstIds(), first);
    Runtime outer;
    // Moves the outer counter on, so a nested runtime that shared it would number its objects
    // differently.
    GameObject::Create("busy");
    EXPECT_EQ(firstIds(), first) << "a runtime made inside another has its own counter";
}

TEST(GameObject, ComponentSearchFollowsTheHierarchy) {
    struct Marker : Behaviour {};
    Runtime rt;
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root);
    GameObject* grandchild = GameObject::Create("grandchild", child);
    Marker* m = grandchild->AddComponent<Marker>();
    // GetComponent looks at the object itself and no further; the marker sits two levels down.
    EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), m);
    EXPECT_EQ(grandchild->GetComponentInParent<Marker>(), m);
    // The search through the parents starts at the object itself, so a component can find itself.
    EXPECT_EQ(m->GetComponentInParent<Marker>(), m);
    child->SetActive(false);
    // A hidden child cuts off the whole branch under it, unless the call asks for hidden objects
    // too, as the next one does.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), m);
    // Names are joined by slashes, one per level; a step that matches nothing gives null.
    EXPECT_EQ(root->transform().Find("child/grandchild"), &grandchild->transform());
    EXPECT_EQ(root->transform().Find("child/nope"), nullptr);
}

// Lookups of a kind remember each concrete type's answer: it must stay dynamic_cast's, offsets of
// a second base included, however often and in whatever order the pairs are met.
TEST(GameObject, KindLookupsAgreeWithDynamicCast) {
    // Not a Component, yet usable in lookups. The virtual destructor makes it polymorphic, which
    // dynamic_cast needs in order to start from it.
    struct Listener {
        virtual ~Listener() = default;
        int heard = 0;
    };
    struct Plain : Behaviour {};
    // Listener is the second base, so its address differs from the object's. A remembered answer
    // has to include that offset; a plain reinterpretation of the pointer would be wrong.
    struct Heard : Behaviour, Listener {};
    struct Louder : Heard {};
    Runtime rt;
    GameObject* obj = GameObject::Create("o");
    Plain* plain = obj->AddComponent<Plain>();
    Heard* heard = obj->AddComponent<Heard>();
    Louder* louder = obj->AddComponent<Louder>();
    // The first round meets each pair of types for the first time; the later ones get the
    // remembered answers, which must be the same.
    for (int round = 0; round < 3; ++round) {
        for (const auto& c : obj->components()) {
            Component* p = c.get();
            EXPECT_EQ(KindCast<Listener>(p), dynamic_cast<Listener*>(p));
            EXPECT_EQ(KindCast<Heard>(p), dynamic_cast<Heard*>(p));
            EXPECT_EQ(KindCast<Louder>(p), dynamic_cast<Louder*>(p));
            EXPECT_EQ(KindCast<const Listener>(static_cast<const Component*>(p)), dynamic_cast<const Listener*>(p));
            EXPECT_EQ(KindCast<Behaviour>(p), dynamic_cast<Behaviour*>(p));
        }
        // From the second base back to the object: another offset for the same concrete type.
        EXPECT_EQ(KindCast<Heard>(static_cast<Listener*>(louder)), louder);
        EXPECT_EQ(KindCast<Plain>(static_cast<Listener*>(heard)), nullptr);
    }
    EXPECT_EQ(KindCast<Listener>(static_cast<Component*>(nullptr)), nullptr);
    // Plain was added first but is no Listener, so the first match is heard. The lists keep the
    // order of adding.
    EXPECT_EQ(obj->GetComponent<Listener>(), static_cast<Listener*>(heard));
    EXPECT_EQ(obj->GetComponents<Listener>(), (std::vector<Listener*>{heard, louder}));
    EXPECT_EQ(obj->GetComponent<Plain>(), plain);
    EXPECT_EQ(rt.FindObjectOfType<Louder>(), louder);
    EXPECT_EQ(rt.FindObjectsOfType<Listener>(), (std::vector<Listener*>{heard, louder}));
}

TEST(Ref, TurnsFalseWhenTheObjectIsDestroyed) {
    Runtime rt;
    GameObject* obj = GameObject::Create("doomed");
    Ref<GameObject> ref = obj;
    Ref<GameObject> copy = ref;
    Destroy(obj);
    // Both references stay true until the frame has run, so code later in the same frame can still
    // reach the object.
    EXPECT_TRUE(ref);  // destruction lands at the end of the frame
    rt.RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(copy);
    EXPECT_EQ(copy.get(), nullptr);
}

TEST(Transform, WorldValuesFollowTheParentChain) {
    Runtime rt;
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    parent->transform().localPosition = {10, 0, 0};
    parent->transform().localEulerAngles = {0, 0, 90};
    parent->transform().localScale = {2, 2, 1};
    child->transform().localPosition = {1, 0, 0};
    // Scale first, then turn, then move: (1, 0) becomes (2, 0), a quarter turn makes it (0, 2),
    // and the parent's (10, 0) brings it to (10, 2).
    ExpectNear(child->transform().position(), {10, 2, 0});
    ExpectNear(child->transform().eulerAngles(), {0, 0, 90});

    // The position given is in world space, so the parent's transform has to be undone to find the
    // local one: (-10, 0) turned back is (0, 10), halved (0, 5).
    child->transform().SetPosition({0, 0, 0});
    ExpectNear(child->transform().position(), {0, 0, 0});
    ExpectNear(parent->transform().InverseTransformPoint({10, 2, 0}), {1, 0, 0});
}

TEST(Transform, YAngleOf180MirrorsX) {
    Runtime rt;
    GameObject* body = GameObject::Create("body");
    GameObject* hand = GameObject::Create("hand", body);
    hand->transform().localPosition = {1, 0.5f, 0};
    body->transform().localEulerAngles = {0, 180, 0};
    // Half a turn about y negates x and leaves y alone, which is how a figure faces the other way
    // with its hands following.
    ExpectNear(hand->transform().position(), {-1, 0.5f, 0});
    ExpectNear(body->transform().right(), {-1, 0, 0});
}

TEST(Transform, ReparentingKeepsTheWorldPoseWhenAsked) {
    Runtime rt;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->transform().localPosition = {5, 5, 0};
    a->transform().localEulerAngles = {0, 0, 30};
    b->transform().localPosition = {1, 2, 0};
    // With true the world pose is kept and the local values are recomputed; under a parent turned
    // by 30 degrees, the local angle must become -30 for the world angle to stay 0.
    b->transform().SetParent(&a->transform(), true);
    ExpectNear(b->transform().position(), {1, 2, 0});
    ExpectNear(b->transform().eulerAngles(), {0, 0, 0});
    b->transform().SetParent(nullptr, false);
    EXPECT_EQ(a->transform().childCount(), 0);
    // A cycle is refused.
    b->transform().SetParent(&a->transform());
    // b already hangs under a, so this would close a loop, and any walk up the parents would never
    // end. The call leaves a without a parent.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
}

}  // namespace
