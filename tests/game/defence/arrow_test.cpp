/*
 * Flies arrows and special balls into enemies, walls and a fortress in a stepped scene, then
 * checks damage, sticking, effects, sounds and floating texts. Launch builds a projectile from a
 * template and hands it the shared weapon effect; Frames advances the scene until the outcome can
 * be read. The object's name selects the behaviour, so "[PLAYER] Arrow" and names such as "b3" all
 * come from one template. Tables whose rows fly a projectile call Fresh for each row, because
 * leftover enemies, texts or recorded sounds would spoil the counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GlobalValue.h"
#include "game/core/LevelEnemyManager.h"
#include "game/core/SpawnSystemHelper.h"
#include "game/defence/ArrowProjectile.h"
#include "game/defence/SimpleProjectile.h"
#include "game/defence/SpecialCannonBall.h"
#include "game/defence/TheFortrest.h"
#include "game/enemies/CharacterBodyPart.h"
#include "game/enemies/ICanTakeDamageBodyPart.h"
#include "game/enemies/SmartEnemyGrounded.h"
#include "game/services/SoundManager.h"
#include "tests/support/game/EnemyTestScene.h"

using namespace bowhold;
using namespace bowhold::test;

namespace {

constexpr int kPartLayer = 11;  // enemy body parts; the enemies' own boxes stay on "Enemy"
constexpr int kWallLayer = 12;
// Bits 11 and 12, so 2048 + 4096 = 6144. The enemies' own boxes are outside the mask, so an arrow
// meets the body parts unless a test replaces its LayerCollision.
constexpr uint32_t kArrowMask = (1u << kPartLayer) | (1u << kWallLayer);
constexpr float kFrame = 1.0f / 60;


// A body-part collider without an enemy, recording what it is dealt.
class PartRecorder : public Behaviour, public ICanTakeDamageBodyPart {
public:
    // One entry per call in order of arrival, so a test can check both how often the part was hit
    // and for how much.
    std::vector<float> hits;
    void TakeDamage(float damage, Vector2, Vector2, GameObject*, const WeaponEffect*, float, float, float) override {
        hits.push_back(damage);
    }
};

// Owns the prefabs, clip and sprite that the templates point to, while everything living in the
// scene is put there by Furnish and replaced by Fresh.
class ArrowScene : public EnemyTestScene {
protected:
    ArrowScene()
        : impact("Impact", [] { return GameObject::Create("Impact"); }),
          puddle("Puddle", [] { return GameObject::Create("Puddle"); }) {
        Furnish();
    }

    // Fills a scene that has just been built. It runs from the constructor and again after each
    // Rebuild, so anything a test needs in every scene belongs here.
    void Furnish() {
        rec = &AudioSystem::InstallRecording(*rt);
        Add<SoundManager>("SoundManager");
        Add<SpawnSystemHelper>("SpawnSystemHelper");
        SpawnSystemHelper::PreloadObject(&impact, 4);
        SpawnSystemHelper::PreloadObject(&puddle, 4);
        effect = std::make_shared<WeaponEffect>();
        // Equal ends turn the random range into a fixed 10, which is why a plain arrow takes
        // exactly 30 from an enemy's body in the tests below.
        effect->normalDamageMin = effect->normalDamageMax = 10;
    }
    // Rebuild must come first, since Furnish installs the recorder and managers into the runtime
    // it finds. The weapon effect is new as well, so damage set for one table row does not reach
    // the next.
    void Fresh() {
        Rebuild();
        Furnish();
    }

    // Returns a reference into the deque. It stays valid when later templates are appended, which
    // a vector would not promise.
    const Prefab& ArrowTemplate(const std::string& name) {
        const Prefab* fx = &impact;
        AudioClipPtr sound = hitSound;
        SpritePtr blood = bloodSprite;
        // The factory runs later, at Instantiate, so it captures copies of these locals and of the
        // name instead of reaching through the fixture.
        return templates.emplace_back(name, [=] {
            GameObject* g = GameObject::Create(name);
            auto* arrow = g->AddComponent<ArrowProjectile>();
            arrow->rig = g->AddComponent<Rigidbody2D>();
            arrow->LayerCollision = kArrowMask;
            arrow->DestroyEffect = fx;
            arrow->soundHitEnemy = sound;
            arrow->hitImageBlood = blood;
            arrow->arrowImage = g->AddComponent<SpriteRenderer>();
            // The tip lies 0.4 ahead of the arrow's origin. An arrow whose tip rests on a face at
            // x -0.5 therefore has its origin at -0.9, the number the sticking tests expect.
            GameObject::Create("head", g)->transform().localPosition = {0.4f, 0, 0};
            // Must stay the second child: the flame test looks it up as GetChild(1). It starts
            // inactive, so finding it active proves the arrow switched it on.
            GameObject::Create("flame", g)->SetActive(false);
            return g;
        });
    }
    // An arrow launched from `at` without gravity.
    ArrowProjectile* Launch(const std::string& name, Vector2 at, Vector2 velocity = {20, 0}) {
        GameObject* g = Instantiate(ArrowTemplate(name), Vector3(at.x, at.y, 0));
        auto* arrow = g->GetComponent<ArrowProjectile>();
        // The effect is shared, not copied, so a test can still change the damage after launch. No
        // frame has run when this returns, which leaves callers time to adjust the mask or flags
        // before the first step.
        arrow->Init(velocity, 0, effect);
        return arrow;
    }
    // An enemy that stays at x, with body and head moved to the layer arrows look for. Without
    // that move the default mask would let arrows pass through it.
    TestEnemy Standing(const std::string& name, float x, int health = 100) {
        TestEnemy t = Spawn(name, x, [health](SmartEnemyGrounded& e) {
            e.walkSpeed = 0;
            e.health = health;
        });
        t.body->gameObject()->layer = kPartLayer;
        t.head->gameObject()->layer = kPartLayer;
        return t;
    }
    // One unit wide and centred on x, so its left face is at x - 0.5, the same distance as the
    // body of an enemy standing there.
    GameObject* Wall(float x) {
        GameObject* g = Make("Wall");
        g->layer = kWallLayer;
        g->transform().SetPosition({x, 1, 0});
        g->AddComponent<BoxCollider2D>()->size = {1, 4};
        return g;
    }
    // Frames until the arrow is gone (hidden or released), at most `limit` seconds.
    double SecondsUntilGone(const Ref<ArrowProjectile>& arrow, double limit) {
        // Counts scene time from this call, not from the launch or the hit, in steps of one frame.
        // An arrow that never goes yields about `limit`, so callers pass a limit well above the
        // time they expect.
        const double start = rt->time().time;
        while (arrow && arrow->gameObject()->activeInHierarchy() && rt->time().time - start < limit) Frames(1);
        return rt->time().time - start;
    }
    // Counts active copies only; the preloaded ones waiting hidden in the pool have the same name
    // and must not be taken for effects on show.
    int ShownImpacts() const {
        int n = 0;
        for (GameObject* o : rt->activeScene().Objects())
            if (o->name == "Impact(Clone)" && o->activeInHierarchy()) ++n;
        return n;
    }
    int HitSounds() const { return rec->Count(AudioEventKind::OneShot, "hit"); }

    Prefab impact, puddle;
    // A deque because ArrowTemplate hands out references to its elements while more are being
    // added.
    std::deque<Prefab> templates;
    AudioClipPtr hitSound = AudioClip::FromFloat("hit", std::vector<float>(441, 0.1f));
    SpritePtr bloodSprite = Sprite::Make("blood", {1, 0.2f});
    std::shared_ptr<WeaponEffect> effect;
    RecordingAudioBackend* rec = nullptr;
};

// --- hits

TEST_F(ArrowScene, ABodyPartHitDealsTheShootersCurrentRangeTimesThreeAndSticksForFourSeconds) {
    // The tip starts at -3.6 and the body's face is at -0.5: 3.1 units at 20 per second take about
    // 0.16 s, or 10 frames, so the 15 frames below are enough to land.
    TestEnemy e = Standing("Skeleton", 0);
    e.enemy->bloodPuddleFX = &puddle;  // it bleeds
    Ref<ArrowProjectile> arrow = Launch("[PLAYER] Arrow", {-4, 0.7f});
    // Raised from 10 to 20 after launch. The loss of 60 shows that the arrow reads the range when
    // it hits; a value fixed at launch would cost only 30.
    effect->normalDamageMin = effect->normalDamageMax = 20;  // seen by the arrow in flight
    Frames(15);
    ASSERT_TRUE(arrow->isHit);
    EXPECT_EQ(e.enemy->currentHealth, 100 - 3 * 20);
    EXPECT_EQ(arrow->transform()->parent(), &e.body->gameObject()->transform()) << "stuck in the part";
    EXPECT_NEAR(arrow->transform()->Find("head")->position().x, -0.5f, 0.02f) << "the tip sits on the surface";
    // The bloody sprite follows from the puddle effect set on this enemy; the next test leaves
    // that unset and expects a different sprite.
    EXPECT_EQ(arrow->arrowImage->sprite, bloodSprite);
    // The impact effect is held back while the arrow is stuck and appears when it leaves.
    EXPECT_EQ(ShownImpacts(), 0);

    const double stuck = SecondsUntilGone(arrow, 6);
    // The clock starts after the 15 frames of flight and sticking, so the measured time falls
    // short by the part already spent stuck. The tolerance covers all 15 frames plus one for the
    // frame-sized steps, about 0.27 s.
    EXPECT_NEAR(stuck, ArrowProjectile::kStuckInEnemySeconds, 15 * kFrame + kFrame);
    EXPECT_EQ(ShownImpacts(), 1);
    EXPECT_EQ(HitSounds(), 1);
}

TEST_F(ArrowScene, APartHoldsAtMostAFewArrowsAndTheOldestGoesFirst) {
    // Enough health to outlive every arrow; a dying enemy would disturb the count of stuck ones.
    TestEnemy e = Standing("Skeleton", 0, 100000);
    std::vector<Ref<ArrowProjectile>> arrows;
    // Two arrows above the cap, so exactly the first two, indexes 0 and 1, have to make room.
    for (int i = 0; i < ArrowProjectile::kMaxStuckPerPart + 2; ++i) {
        arrows.emplace_back(Launch("[PLAYER] Arrow", {-4, 0.7f}));
        Frames(15);
        ASSERT_TRUE(arrows.back()->isHit);
    }
    const auto stuck = [&](const Ref<ArrowProjectile>& a) {
        // The reference is tested first because a removed arrow may already be destroyed; a hidden
        // one, or one no longer attached to the body, does not count as stuck either.
        return a && a->gameObject()->activeInHierarchy() && a->transform()->parent() == &e.body->gameObject()->transform();
    };
    for (size_t i = 0; i < arrows.size(); ++i)
        EXPECT_EQ(stuck(arrows[i]), i >= 2) << "arrow " << i;
    // Three times 10 per arrow, including the two that were pushed out: making room must not
    // cancel damage already dealt.
    EXPECT_EQ(e.enemy->currentHealth, 100000 - 30 * static_cast<int>(arrows.size())) << "every arrow dealt its hit";
    EXPECT_NE(arrows.back()->arrowImage->sprite, bloodSprite) << "an enemy that sheds no blood leaves the arrow clean";
}

TEST_F(ArrowScene, WhatTakesDamageAsAWholeGetsTheLargestHitAndTheArrowGoesAtOnce) {
    Ref<ArrowProjectile> arrow = Launch("[PLAYER] Arrow", {kFortressFaceX + 4, 3}, {-20, 0});
    // Replaces the template's mask before any frame runs, so the flight looks for the fortress
    // only.
    arrow->LayerCollision = fortressMask;
    Frames(15);
    ASSERT_EQ(fortress->hits.size(), 1u);
    EXPECT_EQ(fortress->hits[0], std::numeric_limits<float>::max());
    EXPECT_FALSE(arrow && arrow->gameObject()->activeInHierarchy());
    EXPECT_EQ(ShownImpacts(), 1);

    // An enemy struck on its own box, not on a body part, dies of it.
    TestEnemy e = Spawn("Skeleton", 3, [](SmartEnemyGrounded& s) { s.walkSpeed = 0; });
    arrow = Launch("[PLAYER] Arrow", {0, 1});
    // The mask now holds the enemy's own layer alone, and the next two lines take body and head
    // off that layer. The only thing left to strike is the whole enemy's box.
    arrow->LayerCollision = 1u << kEnemyLayer;
    e.body->gameObject()->layer = kPartLayer;
    e.head->gameObject()->layer = kPartLayer;
    Frames(15);
    EXPECT_EQ(e.enemy->enemyState, ENEMYSTATE::DEATH);
    // The largest float is far beyond int, so health ends close to the lowest int, -2147483648.
    // The bound leaves 648 of room for the starting health and for how the limit is reached.
    EXPECT_LE(e.enemy->currentHealth, -2147483000);
}

TEST_F(ArrowScene, AnEnemyThatWalksOntoTheArrowBetweenFramesIsHit) {
    TestEnemy e = Standing("Skeleton", 4);
    // Zero velocity means the arrow covers no path of its own, so the hit can only come from
    // noticing what has moved onto it.
    Ref<ArrowProjectile> arrow = Launch("[PLAYER] Arrow", {0, 0.7f}, {0, 0});
    Frames(2);
    // Jumps from 4 to 0.2 between frames. The body then spans about -0.3 to 0.7, which covers both
    // the arrow's origin at 0 and its tip at 0.4.
    e.object()->transform().SetPosition({0.2f, 0.01f, 0});
    Frames(2);
    EXPECT_TRUE(arrow && arrow->isHit);
    EXPECT_EQ(e.enemy->currentHealth, 70);
}

TEST_F(ArrowScene, AHardenedFireballFliesOnWhileTheArrowDisappears) {
    for (const char* name : {"[ENEMY] Fireball", "[ENEMY] Bullet"}) {
        Fresh();
        Prefab bullet(name, [name] {
            GameObject* g = GameObject::Create(name);
            // On the wall layer because that is in the arrow's mask; on another layer the two
            // would pass each other.
            g->layer = kWallLayer;
            g->AddComponent<CircleCollider2D>()->radius = 0.3f;
            // Keeps the shot at x 2, so the meeting point does not depend on its own flight.
            g->AddComponent<SimpleProjectile>()->Speed = 0;
            return g;
        });
        GameObject* shot = Instantiate(bullet, Vector3(2, 1, 0));
        Ref<ArrowProjectile> arrow = Launch("[PLAYER] Arrow", {-2, 1});
        Frames(15);
        EXPECT_FALSE(arrow && arrow->gameObject()->activeInHierarchy()) << name;
        // Both shots are built alike, so the name alone decides which one survives the meeting.
        EXPECT_EQ(shot->activeInHierarchy(), std::string(name) == "[ENEMY] Fireball") << name;
    }
}

TEST_F(ArrowScene, TheArcherSpecialAddsTheFlameOnlyToTheArchersArrow) {
    struct Case {
        const char* name;
        int special, elixir;
        float damage;
        bool flame;
    };
    // The flame adds 500 per elixir step to the base 5: step 1 gives 505, step 2 gives 1005. Row
    // three lacks the special and row four is not the archer's arrow, so both stay at 5 despite
    // elixir 2.
    const std::vector<Case> cases{
        {"[PLAYER] Arrow", 1, 2, 1005, true},
        {"[PLAYER] Arrow", 1, 1, 505, true},
        {"[PLAYER] Arrow", 0, 2, 5, false},
        {"b2", 1, 2, 5, false},
    };
    for (const Case& c : cases) {
        Fresh();
        SetPref("isSpecialArcher", c.special);
        GlobalValue::SetisIncreasesFireElixir(c.elixir);
        effect->normalDamageMin = 5;
        // Any roll between 5 and 5.9 is cut to 5, which makes the expected sums exact.
        effect->normalDamageMax = 5.9f;  // the integer part counts
        GameObject* part = Make("body");
        part->layer = kPartLayer;
        part->transform().SetPosition({2, 1, 0});
        part->AddComponent<BoxCollider2D>()->isTrigger = true;
        // The recorder is dealt the plain 5, not 15: the tripling seen on an enemy's body does not
        // show up here.
        auto* recorder = part->AddComponent<PartRecorder>();
        ArrowProjectile* arrow = Launch(c.name, {-2, 1});
        Frames(15);
        ASSERT_EQ(recorder->hits.size(), 1u) << c.name;
        EXPECT_FLOAT_EQ(recorder->hits[0], c.damage) << c.name << " special " << c.special;
        EXPECT_FLOAT_EQ(arrow->damageExtraArowFlame, c.damage - 5);
        EXPECT_EQ(arrow->transform()->GetChild(1)->gameObject()->activeSelf(), c.flame);
    }
}

TEST_F(ArrowScene, TheFirstChildOfThePartTellsHowTheArrowSits) {
    struct Case {
        const char* mark;
        bool hiddenAtOnce;
    };
    // The empty mark stands for a part with no child at all, the baseline for the other rows.
    for (const Case& c : std::vector<Case>{{"Eye", false}, {"Stone", false}, {"Zeus", true}, {"", false}}) {
        Fresh();
        TestEnemy e = Standing("Skeleton", 0);
        if (*c.mark) Make(c.mark, e.body->gameObject());
        Ref<ArrowProjectile> arrow = Launch("[PLAYER] Arrow", {-4, 0.7f});
        Frames(15);
        EXPECT_EQ(e.enemy->currentHealth, 70) << c.mark;
        if (c.hiddenAtOnce) {
            EXPECT_FALSE(arrow && arrow->gameObject()->activeInHierarchy());
            // Five seconds, longer than an arrow stays stuck in an enemy, so an effect or sound
            // that was merely delayed would be caught.
            Frames(300);
            EXPECT_EQ(ShownImpacts(), 0) << "no effect";
            EXPECT_EQ(HitSounds(), 0) << "no sound";
            continue;
        }
        ASSERT_TRUE(arrow) << c.mark;
        EXPECT_EQ(arrow->transform()->parent(), &e.body->gameObject()->transform()) << c.mark;
        const Vector3 local = arrow->transform()->localPosition;
        // The part's box spans x -0.5..0.5 from its centre; the tip stops on its left face.
        if (std::string(c.mark) == "Eye") {
            // With an eye the x is set outright while the height varies within a band, hence an
            // exact check for one and a range for the other.
            EXPECT_FLOAT_EQ(local.x, -0.3f);
            EXPECT_GE(local.y, -0.05f);
            EXPECT_LE(local.y, 0.09f);
        } else if (std::string(c.mark) == "Stone") {
            // A quarter unit deeper than the plain case: -0.9 + 0.25 = -0.65.
            EXPECT_NEAR(local.x, -0.9f + 0.25f, 0.02f);
        } else {
            EXPECT_NEAR(local.x, -0.9f, 0.02f);
        }
    }
}

// --- special balls

TEST_F(ArrowScene, SpecialBallsDealTheirExtraDamageByModeAndMultiplier) {
    struct Case {
        const char* name;
        bool upgrades;
        int weapons, elixir;
        int extra;
        Color color;
        int size;
    };
    // The first balls scale with the weapon multiplier, but only when upgrades apply: b2 deals 200
    // without them and 200 * 3 = 600 with them. b6 scales with the elixir even when they are off:
    // 60000 * 2 = 120000. The plain arrow in the last row adds nothing.
    const std::vector<Case> cases{
        {"b2", false, 3, 1, 200, Color::FromBytes(0, 255, 255, 1), 24},
        {"b2", true, 3, 1, 600, Color::FromBytes(0, 255, 255, 1), 24},
        {"b4", true, 2, 1, 400, Color::FromBytes(255, 0, 255, 1), 24},
        {"b3", true, 2, 1, 200, Color::FromBytes(255, 0, 0, 1), 24},  // no fortress: nothing to heal
        {"b5", true, 3, 3, 30000, Color::FromBytes(255, 165, 0, 1), 26},
        {"b6", false, 3, 2, 120000, Color::FromBytes(0, 255, 255, 1), 26},
        {"b6", true, 3, 1, 60000, Color::FromBytes(0, 255, 255, 1), 26},
        {"[PLAYER] Arrow", true, 3, 3, 0, {}, 0},
    };
    for (const Case& c : cases) {
        Fresh();
        SetPref("isLevelHistoryMode", c.upgrades ? 1 : 0);
        GlobalValue::SetisIncreasesWeapons(c.weapons);
        GlobalValue::SetisIncreasesEletricElixir(c.elixir);
        // With no damage of its own the projectile costs the enemy only the extra, so the loss can
        // be compared directly.
        effect->normalDamageMin = effect->normalDamageMax = 0;
        // Has to exceed the largest extra, 120000, so that every row leaves a living enemy to
        // read.
        TestEnemy e = Standing("Skeleton", 0, 1000000);
        Launch(c.name, {-4, 0.7f});
        Frames(15);
        EXPECT_EQ(e.enemy->currentHealth, 1000000 - c.extra) << c.name << (c.upgrades ? " upgraded" : "");
        if (c.extra == 0) {
            EXPECT_TRUE(texts->texts.empty());
            continue;
        }
        ASSERT_EQ(texts->texts.size(), 1u) << c.name;
        const ShownText& t = texts->texts[0];
        EXPECT_EQ(t.message, std::to_string(c.extra));
        EXPECT_EQ(t.color, c.color);
        EXPECT_EQ(t.fontSize, c.size);
        EXPECT_EQ(t.localOffset, e.enemy->healthBarOffset);
        EXPECT_FLOAT_EQ(t.ownerPosition.x, e.object()->transform().position().x);
    }
}

TEST_F(ArrowScene, B1SlowsAWalkingEnemyOnceThenDamagesIt) {
    SetPref("isLevelHistoryMode", 1);
    GlobalValue::SetisIncreasesWeapons(2);
    effect->normalDamageMin = effect->normalDamageMax = 0;
    // Unlike the enemies from Standing this one keeps its walking speed, because b1 slows only an
    // enemy that is moving forward.
    TestEnemy e = Spawn("Skeleton", 2, [](SmartEnemyGrounded& s) { s.health = 10000; });
    e.body->gameObject()->layer = kPartLayer;
    Frames(5);
    ASSERT_LT(e.enemy->targetVelocityX, 0);
    Launch("b1", {-3, 0.7f});
    Frames(25);
    EXPECT_FLOAT_EQ(e.enemy->multipleSpeed, 0.5f);
    // The slowing takes the place of the damage; a ball does one or the other.
    EXPECT_EQ(e.enemy->currentHealth, 10000);
    ASSERT_EQ(texts->texts.size(), 1u);
    EXPECT_EQ(texts->texts[0].message, "SLOW");
    EXPECT_EQ(texts->texts[0].color, Color::FromBytes(0, 255, 0, 1));

    // The enemy has walked on in the meantime, so the second ball starts from its present
    // position. At half speed it cannot be slowed again, and the ball deals 300 instead.
    const float x = e.object()->transform().position().x;
    Launch("b1", {x - 4, 0.7f});
    Frames(25);
    EXPECT_EQ(e.enemy->currentHealth, 10000 - 300);
    EXPECT_EQ(texts->texts.back().message, "300");
}

TEST_F(ArrowScene, WhoB1CanSlow) {
    const std::vector<std::string> immune{
        "[Enemy] E2 (22)", "[Enemy] M2 Barbarian", "[Enemy] M3 Heavy Warrior", "[Enemy] M4 Leight Warrior",
        "[BOSS] BOSS M5 Nightmare Rider", "[Enemy] M7 Evil Mage", "[Enemy] M8 Mysterious Mage",
        "[BOSS] BOSS M9 Undead Summoner", "[BOSS] BOSS M9 Undead Summoner_2", "[BOSS] BOSS M10 The Grim Reaper",
        "[BOSS] BOSS M11 The Skeleton King", "[Enemy] M12 Kamikaze Bomber", "[Enemy] M13 Marksmen",
        "[Enemy] M14 Sharpshooter", "[BOSS] WITCH", "[Enemy] Robot 2", "[Enemy] Robot 3", "[Enemy] Robot 4",
        "[Enemy] Robot 5", "[Enemy] Robot 6", "[Enemy] Robot 7", "[Enemy] Robot 8", "[Enemy] Robot 9",
        "[Enemy] Robot 10"};
    struct Case {
        std::string name;
        float velocityX, speed;
        bool slowed;
    };
    std::vector<Case> cases;
    // Each immune name gets the velocity and speed at which an ordinary enemy would be slowed, so
    // a refusal can only come from the name.
    for (const std::string& n : immune) cases.push_back({n, -3, 1, false});
    cases.push_back({"[Enemy] Robot 1", -3, 1, true});
    // This row and the next three probe the other conditions on an ordinary enemy: speed 0.6 may
    // still be slowed, 0.5 may not, and standing still or moving right rules it out.
    cases.push_back({"[Enemy] M1 Skeleton", -3, 0.6f, true});
    cases.push_back({"[Enemy] M1 Skeleton", -3, 0.5f, false});
    cases.push_back({"[Enemy] M1 Skeleton", 0, 1, false});
    cases.push_back({"[Enemy] M1 Skeleton", 3, 1, false});
    float x = -6;
    for (const Case& c : cases) {
        TestEnemy t = Spawn(c.name, x += 0.5f);
        // Set by hand and queried without running a frame, so the enemy's own scripts get no
        // chance to overwrite the values.
        t.enemy->targetVelocityX = c.velocityX;
        t.enemy->multipleSpeed = c.speed;
        EXPECT_EQ(SpecialCannonBall::CanBeSlowed(*t.enemy), c.slowed)
            << c.name << " at " << c.velocityX << " x " << c.speed;
    }
    // The table above expects Robot 10 to be refused, so CanBeSlowed must do that by a check other
    // than this list.
    EXPECT_FALSE(SpecialCannonBall::IsSlowImmune("[Enemy] Robot 10(Clone)")) << "not listed, refused apart";
    EXPECT_FALSE(SpecialCannonBall::IsSlowImmune("[Enemy] Robot 2")) << "copies only";
}

TEST_F(ArrowScene, B3StealsLifeWhileTheFortressIsHurt) {
    struct Case {
        float current, max;
        int lifeStealX;
        float healed;
        int extra;
    };
    // Healing is 100 times lifeStealX, capped at the maximum: 200 + 2 * 100 = 400, while 450 + 300
    // stops at 500. A full castle turns the ball into 100 damage. With a factor of 0 nothing is
    // healed, yet the ball still counts as stealing and deals no damage.
    const std::vector<Case> cases{
        {500, 500, 3, 500, 100},
        {200, 500, 0, 200, 0},
        {200, 500, 2, 400, 0},
        {450, 500, 3, 500, 0},
    };
    for (const Case& c : cases) {
        Fresh();
        SetPref("lifeStealX", c.lifeStealX);
        auto* castle = Add<TheFortrest>("TheFortrest");
        // Lets the castle start up first; the health values are written afterwards so that its
        // start cannot replace them.
        Frames(1);
        castle->maxHealth = c.max;
        castle->currentHealth = c.current;
        effect->normalDamageMin = effect->normalDamageMax = 0;
        TestEnemy e = Standing("Skeleton", 0, 1000);
        Launch("b3", {-4, 0.7f});
        Frames(15);
        // Works because c refers to the element inside the vector; with a copy the subtraction
        // would be meaningless.
        const int row = static_cast<int>(&c - cases.data());
        EXPECT_FLOAT_EQ(castle->currentHealth, c.healed) << "row " << row;
        EXPECT_EQ(e.enemy->currentHealth, 1000 - c.extra) << "row " << row;
        ASSERT_EQ(texts->texts.size(), 1u);
        EXPECT_EQ(texts->texts[0].message, c.extra ? "100" : "STEAL") << "row " << row;
    }
}

// The epic castle is the attackers' target: once the last of them is out, stealing heals it no more.
TEST_F(ArrowScene, B3StopsHealingTheEpicCastleOnceTheLastAttackerIsOut) {
    struct Case {
        int epic, spawned;
        float healed;
    };
    // Healing gives 200 + 3 * 100 = 500. In epic mode that still holds with 9 of 10 attackers out,
    // and stops at 10 of 10.
    const std::vector<Case> cases{{0, 10, 500}, {1, 9, 500}, {1, 10, 200}};
    for (const Case& c : cases) {
        Fresh();
        SetPref("lifeStealX", 3);
        SetPref("isPlayEpicGameMode", c.epic);
        auto* castle = Add<TheFortrest>("TheFortrest");
        auto* spawner = Add<LevelEnemyManager>("LevelEnemyManager");
        Frames(1);
        spawner->totalEnemy = 10;
        spawner->currentSpawn = c.spawned;
        castle->maxHealth = 500;
        castle->currentHealth = 200;
        effect->normalDamageMin = effect->normalDamageMax = 0;
        TestEnemy e = Standing("Skeleton", 0, 1000);
        Launch("b3", {-4, 0.7f});
        Frames(15);
        const int row = static_cast<int>(&c - cases.data());
        EXPECT_FLOAT_EQ(castle->currentHealth, c.healed) << "row " << row;
        // Even the row without healing deals no damage: the castle is still hurt, so the ball does
        // not fall back to its extra damage.
        EXPECT_EQ(e.enemy->currentHealth, 1000) << "row " << row;
    }
}

// --- flight and disappearing

TEST_F(ArrowScene, TheArrowTurnsAlongItsPath) {
    GameObject* g = Instantiate(ArrowTemplate("[PLAYER] Arrow"), Vector3(0, 10, 0));
    auto* arrow = g->GetComponent<ArrowProjectile>();
    // Starts at 45 degrees and with gravity, which Launch would switch off.
    arrow->Init({10, 10}, 3.5f, effect);
    Frames(20);
    const Vector2 v = arrow->rig->velocity();
    const float along = std::atan2(v.y, v.x) * Mathf::Rad2Deg;
    // Makes sure the path has really bent; otherwise an arrow that never turned would pass the
    // next check.
    EXPECT_LT(along, 40);
    // DeltaAngle compares across the wrap, since 352 and -8 degrees are the same direction.
    EXPECT_NEAR(Mathf::DeltaAngle(g->transform().eulerAngles().z, along), 0, 3);
}

TEST_F(ArrowScene, DisappearingTimesByWhatWasHit) {
    struct Case {
        const char* what;
        bool destroyWhenContact;
        double seconds;
    };
    const std::vector<Case> cases{
        {"nothing", false, 3}, {"wall", false, 3}, {"enemy", false, 4}, {"wall", true, 0}, {"enemy", true, 0},
    };
    for (const Case& c : cases) {
        Fresh();
        const std::string what = c.what;
        if (what == "wall") Wall(0);
        if (what == "enemy") Standing("Skeleton", 0);
        Ref<ArrowProjectile> arrow = Launch("[PLAYER] Arrow", {-4, 0.7f});
        arrow->destroyWhenContact = c.destroyWhenContact;
        // Only a hit restarts the wait. With nothing in the way the three seconds run from launch,
        // so no flight time is added.
        const double hitAfter = what == "nothing" ? 0 : 0.2;  // about 3.1 units at 20 u/s
        const double gone = SecondsUntilGone(arrow, 8);
        EXPECT_NEAR(gone, hitAfter + c.seconds, 0.1) << what << (c.destroyWhenContact ? " at once" : "");
        EXPECT_EQ(ShownImpacts(), 1) << what;
        EXPECT_EQ(HitSounds(), 1) << what;
        if (what == "wall" && arrow) {
            EXPECT_EQ(arrow->transform()->parent()->gameObject()->name, "Wall");
        }
    }
}

TEST_F(ArrowScene, AnArrowShotDownGoesAtOnceAndOnlyOnce) {
    // High above everything and motionless, so only the two calls below can end it.
    Ref<ArrowProjectile> arrow = Launch("[PLAYER] Arrow", {0, 20}, {0, 0});
    Frames(1);
    arrow->TakeDamage(10, {}, {}, nullptr);
    // Comes before any frame has run, while the arrow may still exist; a single effect and a
    // single sound show that the second call was ignored.
    arrow->TakeDamage(10, {}, {}, nullptr);
    Frames(1);
    EXPECT_FALSE(arrow && arrow->gameObject()->activeInHierarchy());
    EXPECT_EQ(ShownImpacts(), 1);
    EXPECT_EQ(HitSounds(), 1);
}

}  // namespace
