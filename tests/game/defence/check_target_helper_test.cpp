/*
 * Checks how an enemy's probe looks for targets: a fan of lines cast in a given direction, limited
 * by distance, band width and layer mask. Probe builds a CheckTargetHelper at a chosen point and
 * the tests place boxes around it, then ask CheckTarget for the left (-1) or right (1) side. The
 * last test covers the reach that some enemies draw at start, chosen by the name of their object.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/defence/CheckTargetHelper.h"
#include "tests/game/defence/ProjectileTestSupport.h"

using namespace bowhold;
using namespace bowhold::test;

namespace {

class CheckTargetHelperTest : public BattlefieldFixture {
protected:
    CheckTargetHelper* Probe(const std::string& name, Vector2 at) {
        GameObject* g = Make(name);
        g->transform().SetPosition(at);
        auto* probe = g->AddComponent<CheckTargetHelper>();
        // A bit mask, not a layer number, hence the shift.
        probe->targetLayer = 1u << kFortressLayer;
        return probe;
    }
};

TEST_F(CheckTargetHelperTest, FindsATargetInFrontOnly) {
    Box("Fortress", {-4, 1}, {1, 1}, kFortressLayer);
    // Placed on the right so that the check towards 1 fails if the mask is ignored.
    Box("Other layer", {4, 1}, {1, 1}, kGroundLayer);
    CheckTargetHelper* probe = Probe("Enemy", {0, 1});
    EXPECT_TRUE(probe->CheckTarget(-1));
    EXPECT_FALSE(probe->CheckTarget(1));
    // Holds the direction of the latest call.
    EXPECT_EQ(probe->dir, 1);

    probe->detectDistance = 3;  // the wall's face is 3.5 away
    EXPECT_FALSE(probe->CheckTarget(-1));
}

TEST_F(CheckTargetHelperTest, TheBandReachesHalfItsWidthAboveAndBelowTheFarEnd) {
    // A small target at the far end's height band: only the fan's outer lines reach it.
    CheckTargetHelper* probe = Probe("Enemy", {0, 0});
    probe->CheckTarget(1);
    EXPECT_NEAR(probe->limitUp.x, 5, 1e-5f);
    // Half of the default width above the probe at height 0. The box below spans heights 2.2 to
    // 2.6 and so catches the line that ends at 2.5.
    EXPECT_NEAR(probe->limitUp.y, 2.5f, 1e-5f);
    GameObject* high = Box("High", {5, 2.4f}, {0.4f, 0.4f}, kFortressLayer);
    EXPECT_TRUE(probe->CheckTarget(1));
    Destroy(high);
    // Lets the destroyed box leave the scene; otherwise the next check could still hit it.
    Frames(1);
    Box("Too high", {5, 3.2f}, {0.4f, 0.4f}, kFortressLayer);
    EXPECT_FALSE(probe->CheckTarget(1));

    probe->numberLineCheck = 0;  // a single line, to the band's top
    // Half of 6.4 is 3.2, exactly the centre height of the box that was out of reach before.
    probe->width = 6.4f;
    EXPECT_TRUE(probe->CheckTarget(1));
}

TEST_F(CheckTargetHelperTest, SomeTemplatesDrawTheirReachAtStart) {
    struct Case {
        std::string name;
        std::set<float> allowed;  // empty: any value in [lo, hi]
        float lo, hi;
    };
    const std::vector<Case> cases = {
        {"[Enemy] M1 Basic Skeleton(Clone)", {7.5f}, 0, 0},
        {"[Enemy] M13 Marksmen(Clone)", {4, 5, 6, 7, 8, 9}, 0, 0},
        {"[Enemy] M14 Sharpshooter(Clone)", {4, 5, 6, 7, 8, 9}, 0, 0},
        {"[Enemy] Robot 6(Clone)", {6, 7, 8}, 0, 0},
        {"[Enemy] M15 Archerman(Clone)", {}, 6, 7.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<float> seen;
        // Repeated so that the random values show their whole set: if six values are equally
        // likely, a given one is missed in 60 draws with a chance of about 0.00002.
        for (int i = 0; i < 60; ++i) {
            CheckTargetHelper* probe = Probe(c.name, {0, 0});
            // Set before the frame in which the probe starts, so the value read afterwards is the
            // one start left there.
            probe->detectDistance = 7.5f;
            Frames(1);
            seen.insert(probe->detectDistance);
            Destroy(probe->gameObject());
        }
        if (c.allowed.empty()) {
            EXPECT_GE(*seen.begin(), c.lo);
            EXPECT_LE(*seen.rbegin(), c.hi);
            // More than one distinct value shows that the reach is drawn and not fixed.
            EXPECT_GT(seen.size(), 1u);
        } else {
            EXPECT_EQ(seen, c.allowed);
        }
    }
}

}  // namespace
