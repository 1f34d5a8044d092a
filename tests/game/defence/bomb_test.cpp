/*
 * Launches the big cannon ball at standing enemies and walks enemies' bodies into a range sensor,
 * checking damage, texts, sounds and stored keys. Showing the hidden ball is what launches it;
 * after its burst it hides and returns to rest, so the same object can be launched again. The
 * contact table calls the collision handler by hand instead of waiting for a flight. The sensor
 * tests reuse the same fixture and read the result from two PlayerPrefs keys, which the sensor
 * sets and an enemy's death clears.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GlobalValue.h"
#include "game/defence/ArcherManager.h"
#include "game/defence/BigBallCanExplode.h"
#include "game/defence/BigBallCannon.h"
#include "game/enemies/CharacterBodyPart.h"
#include "game/enemies/SmartEnemyGrounded.h"
#include "game/services/SoundManager.h"
#include "tests/game/defence/ProjectileTestSupport.h"

using namespace bowhold;
using namespace bowhold::test;

namespace {

// More than any test takes away by ball, so enemies survive and Lost can measure from this
// starting value.
constexpr int kSturdy = 100000;

// The name matters more than the samples, since the recorder counts starts by clip name.
AudioClipPtr Clip(const char* name) { return AudioClip::FromFloat(name, std::vector<float>(441, 0.1f)); }

// Enemies that stand still, with solid body parts as the level's rigs have.
class BombFixture : public BattlefieldFixture {
protected:
    BombFixture() : rec(&AudioSystem::InstallRecording(*rt)) {
        sound = Add<SoundManager>("SoundManager");
        sound->soundBomb = Clip("soundBomb");
        sound->soundExplosion = Clip("soundExplosion");
        archers = Add<ArcherManager>("ArcherManager");
        archers->SetEnabled(false);  // only its Instance and flags are needed
        explosion = &MakePrefab("Explosion");
        SpawnSystemHelper::PreloadObject(explosion, 2);
    }

    // Solid parts let the ball collide with them; the sensor tests pass false to turn the parts
    // into triggers.
    TestEnemy Standing(float x, bool solidParts = true) {
        TestEnemy t = Spawn("[Enemy] Dummy", x, [solidParts](SmartEnemyGrounded& e) {
            e.health = kSturdy;
            e.walkSpeed = 0;
            e.checkTarget = nullptr;
            e.controller->disableBoxColliderOnStart = true;
            for (const char* part : {"body", "head"})
                e.transform()->Find(part)->gameObject()->GetComponent<BoxCollider2D>()->isTrigger = !solidParts;
        });
        // One frame lets the enemy start up with the settings above before a test relies on it.
        Frames(1);
        return t;
    }

    // Hidden at rest, as the scene keeps it until the bomb booster shows it.
    BigBallCannon* Ball(Vector3 at) {
        GameObject* g = Make("BigBallCannon");
        // Hidden before the components are added, so the launch waits until a test activates the
        // object and its effect is already assigned.
        g->SetActive(false);
        g->transform().SetPosition(at);
        // Kinematic at rest, so gravity leaves it in place; the launch has to lift this for the
        // ball to fly.
        g->AddComponent<Rigidbody2D>()->SetIsKinematic(true);
        g->AddComponent<CircleCollider2D>()->radius = 0.3f;
        auto* ball = g->AddComponent<BigBallCannon>();
        ball->objExplosionEffect = explosion;
        return ball;
    }

    int Lost(const TestEnemy& t) const { return kSturdy - t.enemy->currentHealth; }

    RecordingAudioBackend* rec;
    SoundManager* sound = nullptr;
    ArcherManager* archers = nullptr;
    const Prefab* explosion = nullptr;
};

using BigBallCannonTest = BombFixture;

TEST_F(BigBallCannonTest, LaunchedIntoEmptySpaceItBurstsOnceAfterItsDelayAndIsBackAtRest) {
    BigBallCannon* ball = Ball({4, 3, 0});
    GameObject* g = ball->gameObject();
    g->SetActive(true);
    Frames(1);
    EXPECT_EQ(rec->Starts("soundBomb"), 1);
    EXPECT_FALSE(ball->rig->isKinematic());
    // With the frame before it this makes about 0.32 s, still in flight; the next 0.1 s passes the
    // delay. The burst is thus pinned between roughly 0.32 and 0.42 s.
    Advance(0.3);
    ASSERT_TRUE(g->activeInHierarchy());
    const Vector3 flying = g->transform().position();
    EXPECT_LT(flying.x, 4);  // pushed along its own -x after the turn
    Advance(0.1);

    EXPECT_FALSE(g->activeInHierarchy());
    EXPECT_EQ(rec->Starts("soundExplosion"), 1);
    EXPECT_EQ(Shown("Explosion(Clone)"), 1);
    // Body type, position, rotation and timer flag must all be back as they were, or the next
    // launch would start from the wrong state.
    EXPECT_TRUE(ball->rig->isKinematic());
    EXPECT_EQ(g->transform().position(), Vector3(4, 3, 0));
    EXPECT_EQ(g->transform().eulerAngles(), Vector3(0, 0, 0));
    EXPECT_FALSE(ball->isTimeToAutoExplosion);
    // A further second catches a timer left running, which would sound a second explosion.
    Advance(1);
    EXPECT_EQ(rec->Starts("soundExplosion"), 1);
}

TEST_F(BigBallCannonTest, StrikesTheFirstEnemyInItsPathOnlyAndShowsTheDamageOnce) {
    TestEnemy first = Standing(1);
    // Further along the same path, since the ball comes from x 4.5 towards -x. It stays unhurt
    // only if the burst affects the enemy touched and not its surroundings.
    TestEnemy behind = Standing(-0.5f);
    BigBallCannon* ball = Ball({4.5f, 2, 0});
    ball->gameObject()->SetActive(true);
    Advance(0.5);

    EXPECT_EQ(Lost(first), 500);
    EXPECT_EQ(Lost(behind), 0);
    EXPECT_FALSE(ball->gameObject()->activeInHierarchy());
    EXPECT_EQ(rec->Starts("soundExplosion"), 1);
    ASSERT_EQ(texts->texts.size(), 1u);
    EXPECT_EQ(texts->texts[0].message, "500");
    EXPECT_EQ(texts->texts[0].fontSize, 26);
    EXPECT_EQ(texts->texts[0].localOffset, first.enemy->healthBarOffset * 0.9f);

    // A second launch is a fresh one: it strikes and shows again.
    ball->gameObject()->SetActive(true);
    Advance(0.5);
    // Another 500, which needs the once-per-launch guard to be cleared when the ball goes back to
    // rest.
    EXPECT_EQ(Lost(first), 1000);
    EXPECT_EQ(texts->texts.size(), 2u);
    EXPECT_EQ(rec->Starts("soundExplosion"), 2);
}

// The contact rules, by the name of what the ball touched.
TEST_F(BigBallCannonTest, WhatItStrikesAndHowHard) {
    struct Case {
        const char* what;
        const char* part;  // renamed body part that is touched
        const char* mode;  // a flag that makes upgrades apply, or null
        int bombX;
        int lost;
        bool explodes;
    };
    // The base is 500, multiplied by the bomb upgrade only if a mode flag is set: 500 * 3 = 1500
    // and 500 * 2 = 1000, but 500 in the bone row despite its upgrade of 3.
    const Case cases[] = {
        {"head, story level, bomb upgrade", "head", "isLevelHistoryMode", 3, 1500, true},
        {"upper-case body, upgrades apply", "Body", "isDiscoveredLevel2", 2, 1000, true},
        {"bone, no upgrades: the upgrade is ignored", "bone_001", nullptr, 3, 500, true},
        {"anything else only bounces", "arm", "isLevelHistoryMode", 3, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rebuild();
        // Only this manager is put back after the rebuild; the rows check health, texts and the
        // ball itself, not sounds.
        archers = Add<ArcherManager>("ArcherManager");
        if (c.mode) PlayerPrefs::SetInt(c.mode, 1);
        GlobalValue::SetisIncreasesBomb(c.bombX);
        TestEnemy t = Standing(0);
        GameObject* part = t.body->gameObject();
        // Renamed before the contact because the rule goes by the name of the object touched.
        part->name = c.part;
        BigBallCannon* ball = Ball({3, 3, 0});
        // The launch has to come first, as the contacts below are meant for a ball in flight; no
        // frame runs, so physics adds none of its own.
        ball->gameObject()->SetActive(true);
        Collision2D hit;
        hit.collider = part->GetComponent<BoxCollider2D>();
        ball->OnCollisionEnter2D(hit);
        ball->OnCollisionEnter2D(hit);  // a second contact in the same step changes nothing
        EXPECT_EQ(Lost(t), c.explodes ? c.lost : 0);
        EXPECT_EQ(ball->gameObject()->activeInHierarchy(), !c.explodes);
        ASSERT_EQ(texts->texts.size(), c.explodes ? 1u : 0u);
        if (c.explodes) {
            EXPECT_EQ(texts->texts[0].message, std::to_string(c.lost));
        }
    }
}

// --- the enemy-in-range sensor

class SensorTest : public BombFixture {
protected:
    SensorTest() {
        // Centred at x 2 and 4 wide, so it covers x 0 to 4: enemies at 1 and 2 are inside, the one
        // at 8 is not.
        GameObject* area = Box("BigBallCanExplode", {2, 1}, {4, 4}, 0);
        auto* box = area->GetComponent<BoxCollider2D>();
        box->isTrigger = true;
        sensor = area->AddComponent<BigBallCanExplode>();
        sensor->myCollider = box;
    }
    // The default of -1 keeps a missing key from passing as 0, and both keys must agree.
    bool Keys(int v) const {
        return PlayerPrefs::GetInt("BigBallCanExplode", -1) == v && PlayerPrefs::GetInt("GunAndSpecialExplode", -1) == v;
    }
    BigBallCanExplode* sensor = nullptr;
};

TEST_F(SensorTest, AnEnemyBodyInsideSetsBothKeysAndIsReportedAgainAfterEachPause) {
    PlayerPrefs::SetInt("BigBallCanExplode", 0);
    PlayerPrefs::SetInt("GunAndSpecialExplode", 0);
    Standing(8, false);
    Advance(0.5);
    EXPECT_TRUE(Keys(0));

    Standing(1, false);
    Frames(2);
    EXPECT_TRUE(Keys(1));
    EXPECT_FALSE(sensor->myCollider->enabled());  // resting

    // Cleared by hand, as an unrelated enemy death would: the enemy still inside is reported again.
    PlayerPrefs::SetInt("BigBallCanExplode", 0);
    PlayerPrefs::SetInt("GunAndSpecialExplode", 0);
    // Still resting after 0.8 s, awake again by 1.1 s: this brackets the pause at about one
    // second.
    Advance(0.8);
    EXPECT_TRUE(Keys(0));
    Advance(0.3);
    EXPECT_TRUE(Keys(1));
}

TEST_F(SensorTest, AfterTheEnemyInRangeDiesTheKeysStayClearUntilAnotherBodyArrives) {
    TestEnemy inside = Standing(1, false);
    Frames(2);
    ASSERT_TRUE(Keys(1));
    // Twice the starting health, so this one call is sure to kill.
    inside.enemy->CheckDamagePerFrame(2.0f * kSturdy);
    Frames(1);
    EXPECT_TRUE(Keys(0));
    // Longer than a pause, so the sensor has had time to wake and would have reported a body still
    // counted as inside.
    Advance(2);
    EXPECT_TRUE(Keys(0));

    Standing(2, false);
    // Covers a whole pause, wherever in its cycle the sensor was when the second enemy arrived.
    Advance(1.2);
    EXPECT_TRUE(Keys(1));
}

TEST_F(SensorTest, StopsItsPauseForGoodWhenTheRunEnds) {
    Standing(1, false);
    Frames(2);
    ASSERT_FALSE(sensor->myCollider->enabled());
    // Set while the sensor rests. If the pause were still running, the two seconds below would
    // bring the collider back.
    PlayerPrefs::SetInt("isGameEnd", 1);
    Frames(1);
    Advance(2);
    EXPECT_FALSE(sensor->isCanStopOnce);
    EXPECT_FALSE(sensor->myCollider->enabled());
}

}  // namespace
