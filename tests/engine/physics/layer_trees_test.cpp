// The queries walk per-layer trees of their own; these tests hold them to a brute-force answer taken
// from every fixture Box2D has, while colliders move, change layer, switch off and on, and go.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

#include "engine/Prefab.h"
#include "engine/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactRecorder.h"
#include "engine/physics/LayerTrees.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

using namespace bowhold;

namespace {

// The seed is fixed, so a run repeats the same scenes and queries and a failure can be reproduced.
class Lcg {
public:
    float Range(float lo, float hi) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        // The top 24 bits fit a float exactly; divided by 2^24 they give a value from 0 up to just
        // under 1.
        return lo + (hi - lo) * static_cast<float>(state_ >> 40) / static_cast<float>(1u << 24);
    }
    // The clamp keeps the result a valid index even if float rounding were to reach n.
    int Below(int n) { return std::min(n - 1, static_cast<int>(Range(0, static_cast<float>(n)))); }

private:
    uint64_t state_ = 12345;
};

bool ById(const Collider2D* a, const Collider2D* b) { return a->GetInstanceID() < b->GetInstanceID(); }

// What the queries must answer, from every fixture in the Box2D world.
class BruteForce {
public:
    // Takes a snapshot of raw fixture pointers: build it anew after anything adds or removes
    // fixtures.
    explicit BruteForce(b2World& w) {
        for (b2Body* b = w.GetBodyList(); b; b = b->GetNext())
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) fixtures_.push_back(f);
    }

    size_t fixtureCount() const { return fixtures_.size(); }

    // Box2D returns the hit as a fraction of the segment, so distance is fraction * length.
    // direction may have any length but zero. Where several fixtures belong to one collider, the
    // nearest hit is kept for it. Ties in distance go to the lower instance ID.
    std::vector<RaycastHit2D> Ray(Vector2 from, Vector2 direction, float length, uint32_t mask) const {
        const Vector2 to = from + direction / direction.magnitude() * length;
        b2RayCastInput in{{from.x, from.y}, {to.x, to.y}, 1.0f};
        std::vector<RaycastHit2D> hits;
        for (b2Fixture* f : Accepted(mask)) {
            b2RayCastOutput out;
            if (!f->RayCast(&out, in, 0)) continue;
            RaycastHit2D h;
            h.collider = ColliderOf(f);
            h.distance = out.fraction * length;
            auto same = std::find_if(hits.begin(), hits.end(), [&](auto& o) { return o.collider == h.collider; });
            if (same == hits.end()) hits.push_back(h);
            else same->distance = std::min(same->distance, h.distance);
        }
        std::sort(hits.begin(), hits.end(), [](auto& a, auto& b) {
            return a.distance != b.distance ? a.distance < b.distance : ById(a.collider, b.collider);
        });
        return hits;
    }

    // The circle's centre is already in world coordinates, so its transform is the identity.
    // Sorting comes first because unique drops only neighbouring duplicates.
    std::vector<Collider2D*> Circle(Vector2 at, float radius, uint32_t mask) const {
        b2CircleShape circle;
        circle.m_radius = radius;
        circle.m_p = {at.x, at.y};
        b2Transform identity;
        identity.SetIdentity();
        std::vector<Collider2D*> out;
        for (b2Fixture* f : Accepted(mask))
            if (b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
                out.push_back(ColliderOf(f));
        std::sort(out.begin(), out.end(), ById);
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }

private:
    // The layer is read from the game object at query time and not from the Box2D filter, so a
    // layer change that the trees missed shows up as a difference.
    std::vector<b2Fixture*> Accepted(uint32_t mask) const {
        std::vector<b2Fixture*> out;
        for (b2Fixture* f : fixtures_) {
            const Collider2D* c = ColliderOf(f);
            if (c && ((mask >> c->gameObject()->layer) & 1u)) out.push_back(f);
        }
        return out;
    }
    std::vector<b2Fixture*> fixtures_;
};

class LayerTreesTest : public ::testing::Test {
protected:
    // rt is declared above world, so it exists when the world is made from it.
    LayerTreesTest() : world(Physics2D::EnsureWorld(rt)) {}

    // Walkers with four parts on a kinematic body, lone static boxes, falling balls, one ground.
    void Populate() {
        GameObject* ground = GameObject::Create("ground");
        ground->layer = 8;
        ground->transform().SetPosition({0, -0.5f});
        ground->AddComponent<BoxCollider2D>()->size = {60, 1};
        for (int i = 0; i < 60; ++i) {
            GameObject* g = GameObject::Create("thing");
            // The same i % 3 picks layer and kind, so at first walkers are on 9, lone boxes on 10
            // and balls on 11; Mutate later mixes them.
            g->layer = 9 + i % 3;
            g->transform().SetPosition({rng.Range(-20, 20), rng.Range(0, 6)});
            if (i % 3 == 0) {
                g->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
                for (int p = 0; p < 4; ++p) {
                    GameObject* part = GameObject::Create("part", g);
                    part->layer = g->layer;
                    // The spacing equals the part height of 0.4, so the boxes stack without a gap.
                    part->transform().localPosition = {0, 0.4f * static_cast<float>(p), 0};
                    part->AddComponent<BoxCollider2D>()->size = {0.5f, 0.4f};
                }
            } else if (i % 3 == 1) {
                g->AddComponent<BoxCollider2D>()->size = {rng.Range(0.2f, 2), rng.Range(0.2f, 2)};
            } else {
                g->AddComponent<CircleCollider2D>()->radius = rng.Range(0.1f, 0.8f);
                g->AddComponent<Rigidbody2D>();
            }
            things.push_back(g);
        }
    }

    void Mutate() {
        for (int n = 0; n < 12; ++n) {
            // The Ref gives null once its object is destroyed; such picks are skipped, so later
            // rounds tend to change fewer things.
            GameObject* g = things[static_cast<size_t>(rng.Below(static_cast<int>(things.size())))].get();
            if (!g) continue;
            switch (rng.Below(5)) {
            case 0: g->transform().SetPosition({rng.Range(-20, 20), rng.Range(0, 6)}); break;
            case 1: {
                const int layer = 9 + rng.Below(3);
                g->layer = layer;
                // A walker's parts carry the colliders and have layers of their own, so setting
                // the walker's layer alone would not move them.
                for (Transform* part : g->transform().children()) part->gameObject()->layer = layer;
                break;
            }
            case 2: g->SetActive(!g->activeSelf()); break;
            case 3:
                // Walkers have colliders on their parts, not on themselves, hence the null check.
                if (auto* c = g->GetComponent<Collider2D>()) c->SetEnabled(!c->enabled());
                break;
            default: Destroy(g); break;
            }
        }
    }

    void ExpectAgreement() {
        // Has to come first: moved transforms must reach Box2D before the fixtures are read, or
        // the truth would be taken from old positions.
        Physics2D::SyncTransforms();
        const BruteForce truth(world->b2world());
        // One tree entry per fixture. This catches a leftover or missing entry even where no
        // random query passes.
        EXPECT_EQ(static_cast<size_t>(world->queryTrees().proxyCount()), truth.fixtureCount());
        const uint32_t masks[] = {1u << 8, 1u << 9, (1u << 9) | (1u << 11), Physics2D::AllLayers};
        for (int q = 0; q < 40; ++q) {
            const uint32_t mask = masks[q % 4];
            const Vector2 from{rng.Range(-25, 25), rng.Range(-1, 7)};
            const Vector2 dir = Vector2{rng.Range(-1, 1), rng.Range(-1, 1)}.normalized();
            const float length = rng.Range(0.5f, 40);
            // A normalized direction has length 1 unless the drawn vector was about zero, which
            // Ray could not divide by.
            if (dir.magnitude() < 0.5f) continue;
            const auto expected = truth.Ray(from, dir, length, mask);
            const auto all = Physics2D::RaycastAll(from, dir, length, mask);
            // Fatal, because the loop indexes expected by the size of all.
            ASSERT_EQ(all.size(), expected.size());
            for (size_t i = 0; i < all.size(); ++i) {
                EXPECT_EQ(all[i].collider, expected[i].collider);
                EXPECT_FLOAT_EQ(all[i].distance, expected[i].distance);
            }
            const RaycastHit2D nearest = Physics2D::Raycast(from, dir, length, mask);
            EXPECT_EQ(nearest.collider, expected.empty() ? nullptr : expected.front().collider);
            const float radius = rng.Range(0.1f, 5);
            // Compares order as well as content: the expected list runs by instance ID.
            EXPECT_EQ(Physics2D::OverlapCircleAll(from, radius, mask), truth.Circle(from, radius, mask));
        }
    }

    Runtime rt;
    PhysicsWorld* world;
    Lcg rng;
    std::vector<Ref<GameObject>> things;
};

TEST_F(LayerTreesTest, QueriesAgreeWithEveryFixtureAsTheSceneChanges) {
    Populate();
    ExpectAgreement();
    for (int round = 0; round < 8; ++round) {
        Mutate();
        rt.RunFrames(3);  // destroys land, balls fall, bodies are rebuilt
        ExpectAgreement();
    }
}

// Parts stacked at one place: the nearest hit and the order of overlaps must not depend on the trees.
TEST_F(LayerTreesTest, EqualDistancesAndOverlapsComeInCreationOrder) {
    std::vector<Collider2D*> made;
    for (int i = 0; i < 6; ++i) {
        GameObject* g = GameObject::Create("stacked");
        // Alternating layers spread the stack over two trees, so a tie has to be settled across
        // trees as well as within one.
        g->layer = 9 + i % 2;
        g->transform().SetPosition({5, 0});
        made.push_back(g->AddComponent<BoxCollider2D>());
    }
    const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10, (1u << 9) | (1u << 10));
    EXPECT_EQ(hit.collider, made[0]);
    // On layer 10 alone the candidates are made[1], made[3] and made[5], of which the first was
    // created earliest.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10, 1u << 10).collider, made[1]);
    EXPECT_EQ(Physics2D::OverlapCircleAll({5, 0}, 0.1f), made);
    const auto all = Physics2D::RaycastAll({0, 0}, {1, 0}, 10);
    ASSERT_EQ(all.size(), made.size());
    for (size_t i = 0; i < made.size(); ++i) EXPECT_EQ(all[i].collider, made[i]);
}

}  // namespace
