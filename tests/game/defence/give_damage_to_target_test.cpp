/*
 * Checks a trigger zone that damages targets on contact. Zone builds the trigger box and walls
 * with a DamageRecorder stand in its way; advancing time lets the contacts happen and the
 * recorders list the hits. Showing the zone again arms it for a new hit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/defence/GiveDamageToTarget.h"
#include "tests/game/defence/ProjectileTestSupport.h"

using namespace bowhold;
using namespace bowhold::test;

namespace {

class GiveDamageToTargetTest : public BattlefieldFixture {
protected:
    GiveDamageToTarget* Zone(Vector2 at, Vector2 size) {
        GameObject* g = Box("DamageZone", at, size, 0);
        // Made a trigger, so the zone reports overlaps instead of pushing the walls away.
        g->GetComponent<BoxCollider2D>()->isTrigger = true;
        auto* zone = g->AddComponent<GiveDamageToTarget>();
        zone->targetLayer = 1u << kFortressLayer;
        return zone;
    }
};

TEST_F(GiveDamageToTargetTest, HurtsWhatItTouchesOncePerShowing) {
    DamageRecorder* wall = Wall(0);
    GiveDamageToTarget* zone = Zone({0.2f, 1}, {1, 1});
    // Half a second of steady overlap must still give one hit, not one per step.
    Advance(0.5);
    ASSERT_EQ(wall->hits.size(), 1u);
    EXPECT_EQ(wall->hits[0].damage, 20);
    EXPECT_EQ(wall->hits[0].instigator, zone->gameObject());
    EXPECT_NEAR(wall->hits[0].hitPoint.x, 0.2f, 1e-5f);

    zone->gameObject()->SetActive(false);
    // Two frames apart, so that hiding and showing are handled as separate events.
    Frames(2);
    zone->gameObject()->SetActive(true);
    Advance(0.1);
    EXPECT_EQ(wall->hits.size(), 2u);
}

TEST_F(GiveDamageToTargetTest, RulesOfContact) {
    struct Case {
        const char* what;
        int damage;
        bool multipleDetect;
        int targetLayer;
        size_t expectedHits;  // over two targets entering together
    };
    // Each later row changes a setting of the row before it or blocks the hit altogether through
    // the damage or the mask.
    const std::vector<Case> cases = {
        {"first target only", 20, false, kFortressLayer, 1},
        {"every target", 20, true, kFortressLayer, 2},
        {"no damage, no hit", 0, true, kFortressLayer, 0},
        {"layer not targeted", 20, true, kEnemyLayer, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DamageRecorder* a = Wall(0);
        DamageRecorder* b = Wall(0.5f);
        // Spans x from -1 to 1 and so covers both walls at the same moment.
        GiveDamageToTarget* zone = Zone({0, 1}, {2, 1});
        zone->Damage = c.damage;
        zone->multipleDetect = c.multipleDetect;
        zone->targetLayer = 1u << c.targetLayer;
        Advance(0.1);
        // Summed, because which wall is met first is not part of the rule.
        EXPECT_EQ(a->hits.size() + b->hits.size(), c.expectedHits);
        // The rows share one scene, so leftovers would take hits meant for the next row.
        for (GameObject* g : {a->gameObject(), b->gameObject(), zone->gameObject()}) Destroy(g);
        Frames(1);
    }
}

}  // namespace
