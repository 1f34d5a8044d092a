/*
 * Checks the object pool behind SpawnSystemHelper through its static calls: preloading makes
 * hidden copies of a template, GetNextObject hands them out in rotation, and UnloadObjects drops
 * them again. The tests find the copies by scanning the active scene for the clone name, and take
 * the order of that scan as the ring order. What they compare is therefore the sequence of indexes
 * handed out, not addresses.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Prefab.h"
#include "game/core/SpawnSystemHelper.h"
#include "tests/support/game/RuntimeFixture.h"

using namespace bowhold;

namespace {

class SpawnSystemHelperTest : public test::RuntimeFixture {
protected:
    SpawnSystemHelper* pool = Add<SpawnSystemHelper>("SpawnSystemHelper");
    const Prefab* blood = &MakePrefab("b1");

    // The indexes, in the ring's creation order, of the next `n` copies handed out.
    std::vector<int> HandOut(const std::vector<GameObject*>& ring, int n) {
        std::vector<int> order;
        for (int i = 0; i < n; ++i) {
            GameObject* got = SpawnSystemHelper::GetNextObject(blood);
            // A pointer that is not in the ring, null included, yields ring.size(), so a wrong
            // handout shows up as an index one past the end in the failed comparison.
            order.push_back(static_cast<int>(std::find(ring.begin(), ring.end(), got) - ring.begin()));
        }
        return order;
    }
    std::vector<GameObject*> Copies() const {
        std::vector<GameObject*> out;
        for (GameObject* o : rt->activeScene().Objects())
            if (o->name == "b1(Clone)") out.push_back(o);
        return out;
    }
};

TEST_F(SpawnSystemHelperTest, CopiesAreParkedHiddenAndHandedOutInARing) {
    SpawnSystemHelper::PreloadObject(blood, 3);
    const std::vector<GameObject*> ring = Copies();
    ASSERT_EQ(ring.size(), 3u);
    for (GameObject* copy : ring) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform().position(), Vector3(0, 100, 0));
    }
    // Five requests on three copies wrap round to 0 and 1 although those are still active: the
    // ring goes by its cursor and does not look for an idle copy.
    EXPECT_EQ(HandOut(ring, 5), (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_TRUE(ring[0]->activeSelf());

    // The cursor now stands at 2, and that copy was shown by the third request. It is hidden first
    // so that the check below can tell that passing false leaves it hidden.
    ring[2]->SetActive(false);
    GameObject* kept = SpawnSystemHelper::GetNextObject(blood, false);
    EXPECT_EQ(kept, ring[2]);
    EXPECT_FALSE(kept->activeSelf());  // the caller shows it once placed
}

TEST_F(SpawnSystemHelperTest, PreloadingAgainGrowsTheSameRingWithoutResettingItsCursor) {
    SpawnSystemHelper::PreloadObject(blood, 2);
    SpawnSystemHelper::GetNextObject(blood);
    SpawnSystemHelper::PreloadObject(blood, 3);
    const std::vector<GameObject*> ring = Copies();
    ASSERT_EQ(ring.size(), 5u);
    // One of two copies was used before the ring grew to five, so the cursor stands at 1. A reset
    // cursor would give 0 first, and a separate second ring would not run on from 1 to 4.
    EXPECT_EQ(HandOut(ring, 5), (std::vector<int>{1, 2, 3, 4, 0}));
}

TEST_F(SpawnSystemHelperTest, UnloadDestroysTheCopiesAndForgetsTheTemplate) {
    SpawnSystemHelper::PreloadObject(blood, 3);
    SpawnSystemHelper::UnloadObjects(blood);
    EXPECT_EQ(SpawnSystemHelper::GetNextObject(blood), nullptr);
    // The pool must answer null at once, but the copies are looked for only after a frame, which
    // leaves time for a deferred destruction.
    Frames(1);
    EXPECT_TRUE(Copies().empty());
    SpawnSystemHelper::UnloadObjects(blood);  // not pooled any more: nothing to do
}

TEST_F(SpawnSystemHelperTest, TemplatesWithoutCopiesYieldNothing) {
    const Prefab& other = MakePrefab("other");
    EXPECT_EQ(SpawnSystemHelper::GetNextObject(&other), nullptr);  // never preloaded
    SpawnSystemHelper::PreloadObject(&other, 0);
    SpawnSystemHelper::PreloadObject(&other, -4);
    EXPECT_EQ(SpawnSystemHelper::GetNextObject(&other), nullptr);
    EXPECT_EQ(SpawnSystemHelper::GetNextObject(nullptr), nullptr);
    // The static calls depend on this pointer; with no instance a request must return null rather
    // than fail.
    SpawnSystemHelper::instance = nullptr;
    EXPECT_EQ(SpawnSystemHelper::GetNextObject(blood), nullptr);
}

TEST_F(SpawnSystemHelperTest, StartPreloadsTheScenesTemplates) {
    const Prefab& spark = MakePrefab("spark");
    pool->objectsToPreload = {blood, &spark};
    pool->objectsToPreloadTimes = {2};  // a count missing for "spark": none made
    // Loading is tied to the first frame, so before it runs the flag must still be false even
    // though the lists are filled.
    EXPECT_FALSE(SpawnSystemHelper::AllObjectsLoaded());
    Frames(1);
    EXPECT_TRUE(SpawnSystemHelper::AllObjectsLoaded());
    EXPECT_EQ(Copies().size(), 2u);
    EXPECT_EQ(SpawnSystemHelper::GetNextObject(&spark), nullptr);
}

}  // namespace
