/*
 * Checks how copies are made from a prefab: their name, their placement and wiring before Awake,
 * delayed destruction, and how a copy's name leads back to its template. A shared template builds
 * a root with one child and a Wired component, which notes what Awake saw. Each test makes its own
 * Runtime before the first Instantiate.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/Prefab.h"
#include "engine/Runtime.h"

using namespace bowhold;

namespace {

struct Wired : Behaviour {
    GameObject* muzzle = nullptr;
    bool sawMuzzleInAwake = false;
    Vector3 positionInAwake;
    void Awake() override {
        sawMuzzleInAwake = muzzle != nullptr;
        positionInAwake = transform()->position();
    }
};

// Built on first use and then shared by tests that each have their own Runtime, so the builder
// captures nothing.
const Prefab& Archer() {
    static const Prefab prefab("Archer", [] {
        GameObject* root = GameObject::Create("Archer");
        GameObject* muzzle = GameObject::Create("Muzzle", root);
        muzzle->transform().localPosition = {0.5f, 1, 0};
        root->AddComponent<Wired>()->muzzle = muzzle;  // wired after AddComponent: Awake must still see it
        return root;
    });
    return prefab;
}

TEST(Prefab, CopiesAreNamedCloneAndPlacedBeforeAwake) {
    Runtime rt;
    GameObject* copy = Instantiate(Archer(), {3, 4, 0}, {0, 180, 0});
    EXPECT_EQ(copy->name, "Archer(Clone)");
    auto* w = copy->GetComponent<Wired>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->sawMuzzleInAwake);
    EXPECT_FLOAT_EQ(w->positionInAwake.x, 3);
    // The half turn mirrors the muzzle's offset: 3 - 0.5 = 2.5.
    EXPECT_NEAR(copy->transform().Find("Muzzle")->position().x, 2.5f, 1e-4f);  // mirrored
    GameObject* second = Instantiate(Archer());
    EXPECT_NE(second, copy);
    EXPECT_NE(second->GetInstanceID(), copy->GetInstanceID());
    EXPECT_NE(Archer().id, 0);
}

TEST(Prefab, DelayedDestroyWaitsInGameTime) {
    Runtime rt;
    Ref<GameObject> copy = Instantiate(Archer(), {0, 0, 0});
    Destroy(copy.get(), 0.5f);
    // 29 frames are 0.483 s, still short of the delay; the 30th reaches 0.5 s and the Ref then
    // reads as empty.
    rt.RunFrames(29);
    EXPECT_TRUE(copy);
    rt.RunFrames(1);
    EXPECT_FALSE(copy);
}

// Rules that name templates see copies by these two; a near miss must not count as a copy.
TEST(Prefab, CopyNamesLeadBackToTheirTemplate) {
    Runtime rt;
    const std::string copyName = Instantiate(Archer())->name;
    EXPECT_EQ(TemplateNameOf(copyName), "Archer");
    EXPECT_TRUE(IsCopyOf(copyName, "Archer"));

    struct Case {
        std::string_view object, templateName;
        bool copy;
    };
    // Just one suffix comes off: a doubled one leaves "[BOSS] WITCH(Clone)", which is not the
    // template's name.
    const Case cases[] = {
        {"[BOSS] WITCH(Clone)", "[BOSS] WITCH", true},
        {"[BOSS] WITCH", "[BOSS] WITCH", false},           // the template itself, or a scene object
        {"[BOSS] WITCH(Clone)(Clone)", "[BOSS] WITCH", false},
        {"[BOSS] WITCH 2(Clone)", "[BOSS] WITCH", false},
        {"(Clone)", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsCopyOf(c.object, c.templateName), c.copy) << c.object;
}

}  // namespace
