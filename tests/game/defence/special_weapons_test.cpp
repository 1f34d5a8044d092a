/*
 * Runs the arrow rain, the fire and poison zones and the super guns on a small battlefield, and
 * checks when they strike, how much they deal and which number they show. The shared fixture
 * supplies a recording audio backend and an enemy that stands still and outlives the damage, so a
 * hit is read as health lost. Tests set PlayerPrefs keys and GlobalValue factors or call a weapon
 * directly, then step simulated time. Table tests call Reset for each row and build their enemy
 * and weapon anew after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/GlobalValue.h"
#include "game/defence/ArcherManager.h"
#include "game/defence/ArrowRainBtn.h"
#include "game/defence/ArrowRainController.h"
#include "game/defence/ArrowRainParticle.h"
#include "game/defence/FireCollider.h"
#include "game/defence/GunAndSpecialCollider.h"
#include "game/defence/GunAndSpecialExplode.h"
#include "game/defence/Player_Archer.h"
#include "game/enemies/SmartEnemyGrounded.h"
#include "game/level_ui/ShakeCamera.h"
#include "game/services/SoundManager.h"
#include "tests/game/defence/ProjectileTestSupport.h"

using namespace bowhold;
using namespace bowhold::test;

namespace {

// Far above the heaviest total in these tests, 16800 from two poison hits of 8400, so the enemy
// survives and its lost health equals the damage dealt.
constexpr int kSturdy = 1000000;
constexpr double kFrame = 1.0 / 60;

AudioClipPtr Clip(const char* name) { return AudioClip::FromFloat(name, std::vector<float>(441, 0.1f)); }

class SpecialWeaponsFixture : public BattlefieldFixture {
protected:
    SpecialWeaponsFixture() { Build(); }
    // Gives a table row a fresh battlefield. Rebuild must come first, because Build installs the
    // audio recorder into the current rt. Enemies and guns taken before the call belong to the
    // previous row and must be made again.
    void Reset() {
        Rebuild();
        Build();
    }
    void Build() {
        rec = &AudioSystem::InstallRecording(*rt);
        sound = Add<SoundManager>("SoundManager");
        sound->soundGunFire = Clip("soundGunFire");
        sound->soundGunEletric = Clip("soundGunEletric");
        manager = Add<ArcherManager>("ArcherManager");
        manager->SetEnabled(false);
    }

    // A still enemy with solid "body" and "head" parts, as the level's rigs have.
    TestEnemy Standing(float x) {
        TestEnemy t = Spawn("[Enemy] Dummy", x, [](SmartEnemyGrounded& e) {
            e.health = kSturdy;
            e.walkSpeed = 0;
            e.checkTarget = nullptr;
            e.controller->disableBoxColliderOnStart = true;
            // Find's result is used without a null check, so the spawned rig must have children
            // with exactly these names.
            for (const char* part : {"body", "head"})
                e.transform()->Find(part)->gameObject()->GetComponent<BoxCollider2D>()->isTrigger = false;
        });
        Frames(1);
        return t;
    }
    int Lost(const TestEnemy& t) const { return kSturdy - t.enemy->currentHealth; }

    RecordingAudioBackend* rec = nullptr;
    SoundManager* sound = nullptr;
    ArcherManager* manager = nullptr;
};

// --- arrow rain

class RecordingPart : public Behaviour, public ICanTakeDamageBodyPart {
public:
    struct Hit {
        float damage;
        Vector2 force, at;
        GameObject* instigator;
        const WeaponEffect* effect;
    };
    std::vector<Hit> hits;
    void TakeDamage(float damage, Vector2 force, Vector2 at, GameObject* instigator, const WeaponEffect* effect,
                    float, float, float) override {
        hits.push_back({damage, force, at, instigator, effect});
    }
};

using ArrowRainTest = SpecialWeaponsFixture;

// Makes an endless shower of 20 particles a second. At speed 12, a drop from a height of 6 reaches
// a target near y 1 in under half a second, well within its 3 s of life.
ParticleSystem* Rain(const char* name, Vector3 at) {
    GameObject* g = GameObject::Create(name);
    g->transform().SetPosition(at);
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->main.loop = true;
    ps->main.startSpeed = 12;
    ps->main.startLifetime = 3;
    ps->shape.angle = 0;
    ps->shape.radius = 0.01f;
    ps->shape.rotation = 180;  // straight down
    ps->emission.rateOverTime = 20;
    return ps;
}

TEST_F(ArrowRainTest, ParticlesHurtTheEnemyPartsTheyStrikeAndDieThere) {
    GameObject* enemyPart = BattlefieldFixture::Box("body", {0, 1}, {1, 1}, kEnemyLayer);
    auto* hurt = enemyPart->AddComponent<RecordingPart>();
    GameObject* crate = BattlefieldFixture::Box("crate", {4, 1}, {1, 1}, 0);
    auto* spared = crate->AddComponent<RecordingPart>();

    ParticleSystem* overEnemy = Rain("RainA", {0, 6, 0});
    // No steady rate, one burst of one particle and no looping: exactly one drop falls, which is
    // why a single hit can be demanded below.
    overEnemy->emission.rateOverTime = 0;
    overEnemy->emission.bursts = {{0, 1}};
    overEnemy->main.loop = false;
    overEnemy->gameObject()->AddComponent<ArrowRainParticle>();
    ParticleSystem* overCrate = Rain("RainB", {4, 6, 0});
    overCrate->gameObject()->AddComponent<ArrowRainParticle>();
    Advance(1);

    ASSERT_EQ(hurt->hits.size(), 1u);
    EXPECT_EQ(hurt->hits[0].damage, 10);
    EXPECT_EQ(hurt->hits[0].force, Vector2(0, 0));
    // The reported point is where the emitter stands, (0, 6), not where the particle met the box
    // near y 1.
    EXPECT_EQ(hurt->hits[0].at, Vector2(0, 6));
    EXPECT_EQ(hurt->hits[0].instigator, overEnemy->gameObject());
    EXPECT_EQ(hurt->hits[0].effect, nullptr);
    EXPECT_EQ(overEnemy->particleCount(), 0);  // died on impact instead of bouncing
    EXPECT_TRUE(spared->hits.empty());         // not on the "Enemy" layer
}

// One shot runs two overlapping waves. The first falls at once and is over by 6.6 s; the second
// starts between 2 and 2.6 s and is over by 7.6 s. isShooting holds until both have ended.
TEST_F(ArrowRainTest, OneRainAtATimeInItsTimedWavesUntilTheRunEnds) {
    ParticleSystem* begin = Rain("Begin", {0, 8, 0});
    ParticleSystem* end = Rain("End", {0, 8, 0});
    GameObject* g = Make("ArrowRainController");
    // Kept inactive until the effects and sounds are assigned, so the controller wakes with its
    // fields already set.
    g->SetActive(false);
    auto* rain = g->AddComponent<ArrowRainController>();
    rain->beginFX = begin;
    rain->endFX = end;
    rain->soundShoot = {Clip("arrowA"), Clip("arrowB")};
    g->SetActive(true);
    ArrowRainBtn* button = Add<ArrowRainBtn>("ArrowRainBtn");
    Frames(1);
    EXPECT_FALSE(begin->emission.enabled);
    EXPECT_FALSE(end->emission.enabled);

    Advance(1);
    ASSERT_EQ(button->gameObject()->SendMessage("Shoot"), SendResult::Ok);
    const float started = rain->lastTimeShot;
    EXPECT_TRUE(rain->isShooting);
    EXPECT_TRUE(begin->emission.enabled);
    Advance(2);
    rain->Shoot();  // ignored while it falls
    EXPECT_EQ(rain->lastTimeShot, started);
    EXPECT_FALSE(end->emission.enabled);
    Advance(0.6);  // 2.6 s in
    EXPECT_TRUE(end->emission.enabled);
    Advance(4);  // 6.6 s in
    EXPECT_FALSE(begin->emission.enabled);
    EXPECT_TRUE(end->emission.enabled);
    Advance(1);  // 7.6 s in
    EXPECT_FALSE(end->emission.enabled);
    EXPECT_FALSE(rain->isShooting);
    // An arrow sound about every 0.1 s while it fell.
    const int sounds = rec->Starts("arrowA") + rec->Starts("arrowB");
    // At one sound per 0.1 s, 7.6 s allows at most 76. The lower bound leaves room for a rain that
    // stops sooner and for intervals stretched to a whole frame. Both clips are summed because
    // either may play.
    EXPECT_GE(sounds, 65);
    EXPECT_LE(sounds, 76);

    rain->Shoot();
    Advance(1);
    PlayerPrefs::SetInt("isGameEnd", 1);
    Frames(1);
    EXPECT_FALSE(rain->isShooting);
    EXPECT_FALSE(begin->emission.enabled);
    rain->Shoot();
    // Goes past the 2.6 s mark by which a second wave would show, so a shot accepted after the
    // run's end would be noticed.
    Advance(3);
    EXPECT_FALSE(rain->isShooting);
    EXPECT_FALSE(end->emission.enabled);
}

// --- fire special and poison cloud

class FireZoneTest : public SpecialWeaponsFixture {
protected:
    // The 3 by 3 trigger covers both parts of an enemy standing at x 0. The name is not just a
    // label: "FireCollider" and "PoisonCollider" deal different damage.
    FireCollider* Zone(const char* name, Vector2 at = {0, 1}) {
        GameObject* g = BattlefieldFixture::Box(name, at, {3, 3}, 0);
        auto* box = g->GetComponent<BoxCollider2D>();
        box->isTrigger = true;
        auto* zone = g->AddComponent<FireCollider>();
        zone->fireCollider = box;
        return zone;
    }
};

// A strike deals 350 to each of two parts, and one text shows the sum, 700. With strikes about 1 s
// apart, the loss is still 700 at 0.9 s and 3 * 700 = 2100 at 2.5 s.
TEST_F(FireZoneTest, StrikesEachPartOfAnEnemyStandingInItAboutOnceASecond) {
    TestEnemy t = Standing(0);
    Zone("FireCollider");
    Frames(1);
    EXPECT_EQ(Lost(t), 700);  // "body" and "head", 350 each
    ASSERT_EQ(texts->texts.size(), 1u);
    EXPECT_EQ(texts->texts[0].message, "700");
    EXPECT_EQ(texts->texts[0].fontSize, 24);
    EXPECT_EQ(texts->texts[0].localOffset, t.enemy->healthBarOffset * 0.9f);
    Advance(0.9);
    EXPECT_EQ(Lost(t), 700);
    Advance(1.6);  // 2.5 s in: the zone came back twice
    EXPECT_EQ(Lost(t), 2100);
    EXPECT_EQ(texts->texts.size(), 3u);
}

// perHit is per body part, so the enemy loses twice that. Fire in a story level deals 350 * 2 * 3
// = 2100 a part, 4200 in all. In the dodge game the factors are set but do not count, and a part
// takes 1000. Poison deals 4200 a part, doubled to 8400 in a story level.
TEST_F(FireZoneTest, DamageAndShownNumberByZoneAndMode) {
    struct Case {
        const char* what;
        const char* zone;
        const char* mode;  // a flag set to 1, or null
        int fireX, fireElixirX, poisonElixirX;
        int perHit;
        // Kept apart from perHit because the text need not equal the loss: the poison rows lose
        // 16800 and 8400 but show 18000 and 9000.
        const char* shown;
    };
    const Case cases[] = {
        {"fire, story level", "FireCollider", "isLevelHistoryMode", 2, 3, 5, 2100, "4200"},
        {"fire, dodge game: no upgrades", "FireCollider", "isMinigameDodge", 2, 3, 5, 1000, "2000"},
        {"poison, story level", "PoisonCollider", "isLevelHistoryMode", 2, 3, 2, 8400, "18000"},
        {"poison, no upgrades", "PoisonCollider", nullptr, 2, 3, 2, 4200, "9000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        if (c.mode) PlayerPrefs::SetInt(c.mode, 1);
        GlobalValue::SetisIncreasesFire(c.fireX);
        GlobalValue::SetisIncreasesFireElixir(c.fireElixirX);
        GlobalValue::SetisIncreasesPoisonElixir(c.poisonElixirX);
        TestEnemy t = Standing(0);
        Zone(c.zone);
        Frames(1);
        EXPECT_EQ(Lost(t), 2 * c.perHit);
        ASSERT_EQ(texts->texts.size(), 1u);
        EXPECT_EQ(texts->texts[0].message, c.shown);
    }
}

// --- super guns

class SuperGunTest : public SpecialWeaponsFixture {
protected:
    struct Gun {
        GunAndSpecialExplode* gun;
        GunAndSpecialCollider* zone;
        GameObject* visual;
        ShakeCamera* shake;
        Player_Archer* archer;
    };
    // gunName selects the timeline and the sound, zoneName the damage factor, so a test can mix
    // them. The visual, the blast box and the camera shake start switched off, which lets a test
    // read each switching on as an event of the blast.
    Gun MakeGun(const char* gunName, const char* zoneName, int damage) {
        Gun g;
        GameObject* obj = Make(gunName);
        g.visual = Make("Visual", obj);
        g.visual->SetActive(false);
        GameObject* blast = BattlefieldFixture::Box(zoneName, {0, 1}, {3, 3}, 0, obj);
        auto* box = blast->GetComponent<BoxCollider2D>();
        box->isTrigger = true;
        box->SetEnabled(false);
        g.zone = blast->AddComponent<GunAndSpecialCollider>();
        g.zone->fireCollider = box;
        g.zone->myDamageExplode = damage;
        g.shake = Add<ShakeCamera>("Main Camera");
        g.shake->SetEnabled(false);
        g.archer = Add<Player_Archer>("Archer");
        g.archer->SetEnabled(false);  // its tracker would overwrite ThereIsEnemy
        g.archer->ThereIsEnemy = true;
        g.gun = obj->AddComponent<GunAndSpecialExplode>();
        g.gun->objGun = g.visual;
        // Gun and zone share this box: the gun switches it on to strike, and the zone switches it
        // off after the first part it hits.
        g.gun->explodeCollider = box;
        g.gun->myShakeCamera = g.shake;
        g.gun->archer = g.archer;
        return g;
    }
};

TEST_F(SuperGunTest, BlastTimelineOfEachGun) {
    struct Case {
        const char* gunName;
        double shownAt, strikeAt, readyAt;  // seconds after arming; < 0: never
        int sounds;                          // of its own clip
    };
    const Case cases[] = {
        {"GunFire", 2.25, 3.75, 8.0, 1},
        {"GunEletric", 2.0, 2.25, 4.0, 1},
        {"GunOther", -1, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gunName);
        Reset();
        Gun g = MakeGun(c.gunName, "GunFireCollider", 0);
        Frames(1);
        EXPECT_TRUE(g.gun->isExplode);  // not armed yet
        PlayerPrefs::SetInt("GunAndSpecialExplode", 1);
        Frames(1);
        PlayerPrefs::SetInt("GunAndSpecialExplode", 0);  // one blast only
        const double armed = rt->time().time;
        double shown = -1, strike = -1, ready = -1;
        bool shookWithStrike = false;
        // Samples before it steps, so t 0 is covered. "GunOther" never leaves the ready state: its
        // loop ends at once with ready 0 and the other two still at -1, as its row expects. The 9
        // s limit lies past the longest blast, 8 s.
        while (rt->time().time - armed < 9 && ready < 0) {
            const double t = rt->time().time - armed;
            if (shown < 0 && g.visual->activeInHierarchy()) shown = t;
            if (strike < 0 && g.zone->fireCollider->enabled()) {
                strike = t;
                shookWithStrike = g.shake->enabled();
            }
            if (g.gun->isExplode) ready = t;
            Frames(1);
        }
        EXPECT_NEAR(shown, c.shownAt, 2 * kFrame);
        EXPECT_NEAR(strike, c.strikeAt, 2 * kFrame);
        EXPECT_NEAR(ready, c.readyAt, 2 * kFrame);
        EXPECT_EQ(shookWithStrike, c.strikeAt > 0);
        EXPECT_FALSE(g.visual->activeInHierarchy());
        EXPECT_FALSE(g.zone->fireCollider->enabled());
        EXPECT_FALSE(g.shake->enabled());
        EXPECT_EQ(rec->Starts("soundGunFire") + rec->Starts("soundGunEletric"), c.sounds);
    }
}

// Lost health counts the strikes: 2 * 1000 for the fire gun, 1000 for the electric one. The 9 s
// wait covers a whole blast of either gun.
TEST_F(SuperGunTest, TheFireGunStrikesTwicePerBlastTheElectricGunOnce) {
    struct Case {
        const char* gunName;
        const char* zoneName;
        int strikes;
    };
    const Case cases[] = {{"GunFire", "GunFireCollider", 2}, {"GunEletric", "GunEletricCollider", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gunName);
        Reset();
        TestEnemy t = Standing(0);
        Gun g = MakeGun(c.gunName, c.zoneName, 1000);
        PlayerPrefs::SetInt("GunAndSpecialExplode", 1);
        Frames(1);
        PlayerPrefs::SetInt("GunAndSpecialExplode", 0);
        Advance(9);
        EXPECT_EQ(Lost(t), c.strikes * 1000);  // one part per switching on
        EXPECT_TRUE(g.gun->isExplode);
    }
}

TEST_F(SuperGunTest, ArmsOnlyWithAnEnemyInRangeAndTheRunGoingOn) {
    struct Case {
        const char* what;
        int inRangeKey;
        bool archerSeesEnemy;
        int gameEnd;
        bool arms;
    };
    const Case cases[] = {
        {"all conditions", 1, true, 0, true},
        {"the enemy that set the key died", 0, true, 0, false},
        {"the archer tracks nothing", 1, false, 0, false},
        {"the run is over", 1, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        Gun g = MakeGun("GunEletric", "GunEletricCollider", 0);
        g.archer->ThereIsEnemy = c.archerSeesEnemy;
        PlayerPrefs::SetInt("GunAndSpecialExplode", c.inRangeKey);
        PlayerPrefs::SetInt("isGameEnd", c.gameEnd);
        // The electric gun shows its visual at 2.0 s and is ready again at 4.0 s, so at 2.1 s an
        // armed gun has isExplode false and its visual on.
        Advance(2.1);
        EXPECT_EQ(!g.gun->isExplode, c.arms);
        EXPECT_EQ(g.visual->activeInHierarchy(), c.arms);
    }
    // Without its archer a gun does nothing at all.
    Reset();
    Gun g = MakeGun("GunFire", "GunFireCollider", 0);
    g.gun->archer = nullptr;
    PlayerPrefs::SetInt("GunAndSpecialExplode", 1);
    // An armed fire gun stays unready until 8 s, so isExplode still being true after 3 s means
    // that it did not arm.
    Advance(3);
    EXPECT_TRUE(g.gun->isExplode);
}

// The zone's name picks the factor: 1000 * 3 for fire, 1000 * 2 for electric. One part is hit, yet
// the text shows twice the loss, 6000 for 3000. The third name deals nothing and shows nothing.
TEST_F(SuperGunTest, BlastZoneDamageAndNumberByZoneName) {
    struct Case {
        const char* zoneName;
        int lost;
        const char* shown;  // null: no number
        Color color;
    };
    const Case cases[] = {
        {"GunFireCollider", 3000, "6000", Color{1, 215.0f / 255, 0, 1.0f / 255}},
        {"GunEletricCollider", 2000, "4000", Color{0, 1, 1, 1.0f / 255}},
        {"SomethingCollider", 0, nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoneName);
        Reset();
        GlobalValue::SetisIncreasesFireElixir(3);
        GlobalValue::SetisIncreasesEletricElixir(2);
        TestEnemy t = Standing(0);
        Gun g = MakeGun("GunFire", c.zoneName, 1000);
        // Switched on by hand, so the strike does not wait for the gun's timeline; the arming key
        // stays unset here.
        g.zone->fireCollider->SetEnabled(true);
        Frames(1);
        EXPECT_EQ(Lost(t), c.lost);
        EXPECT_FALSE(g.zone->fireCollider->enabled());  // off after the first part, whatever it dealt
        ASSERT_EQ(texts->texts.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_EQ(texts->texts[0].message, c.shown);
            EXPECT_EQ(texts->texts[0].color, c.color);
            EXPECT_EQ(texts->texts[0].fontSize, 26);
        }
    }
}

}  // namespace
