/*
 * Hits enemies through a body part, through TakeDamage and through CheckDamagePerFrame, then
 * checks health, state, hit reaction, damage text and health bar. A body part scales the damage
 * and passes it to its enemy, while TakeDamage on the enemy takes the number as given. The scene
 * records each text shown in a list that the tests read back. Tests that loop over cases call
 * Rebuild first, so every case starts with a new enemy and an empty text list.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/CharacterBodyPart.h"
#include "game/enemies/DetectEnemyFallOut.h"
#include "game/enemies/HealthBarEnemyNew.h"
#include "game/enemies/SmartEnemyGrounded.h"
#include "tests/support/game/EnemyTestScene.h"

using namespace bowhold;
using test::TestEnemy;

namespace {

class DamageIntakeTest : public test::EnemyTestScene {
protected:
    static WeaponEffect Effect(WEAPON_EFFECT type, float poisonPerSec = 80) {
        WeaponEffect w;
        w.effectType = type;
        w.poisonDamagePerSec = poisonPerSec;
        w.freezeTime = 2;
        return w;
    }
};

TEST_F(DamageIntakeTest, ABodyPartHitCountsThreeTimesAndRecordsThePart) {
    TestEnemy t = Dummy("[Enemy] Dummy", [](SmartEnemyGrounded& e) {
        // The flash is a child of the enemy so that it can be found by name later. It is expected
        // to be inactive once Dummy returns, and the first hit turns it on.
        GameObject* flash = GameObject::Create("flash", e.gameObject());
        e.transform()->Find("body")->gameObject()->GetComponent<CharacterBodyPart>()->ownerHitFX = flash;
    });
    GameObject* flash = t.object()->transform().Find("flash")->gameObject();
    EXPECT_FALSE(flash->activeSelf());
    // From 100 health, 10 * 3 leaves 70, and the same hit on the head then leaves 40. The text
    // shows the multiplied 30.
    t.body->TakeDamage(10, {}, {0.25f, 1}, nullptr);
    EXPECT_EQ(t.enemy->currentHealth, 70);
    EXPECT_EQ(t.enemy->_bodyPart, BODYPART::BODY);
    EXPECT_EQ(t.enemy->hitPos, Vector2(0.25f, 1));
    EXPECT_TRUE(flash->activeSelf());
    t.head->TakeDamage(10, {}, {}, nullptr);
    EXPECT_EQ(t.enemy->currentHealth, 40);
    EXPECT_EQ(t.enemy->_bodyPart, BODYPART::HEAD);
    EXPECT_EQ(texts->texts.back().message, "30");
}

TEST_F(DamageIntakeTest, AWeaponEffectStartsItsStatusInsteadOfAHitReaction) {
    struct Case { WEAPON_EFFECT type; float damage; ENEMYEFFECT effect; bool flinched; ENEMYSTATE state; };
    // FREEZE and POISON replace the flinch with their status, while NORMAL and ELECTRIC flinch and
    // start none. In the last row 200 exceeds the 100 health, and death comes before any freeze.
    const Case cases[] = {
        {WEAPON_EFFECT::NORMAL, 10, ENEMYEFFECT::NONE, true, ENEMYSTATE::WALK},
        {WEAPON_EFFECT::ELECTRIC, 10, ENEMYEFFECT::NONE, true, ENEMYSTATE::WALK},
        {WEAPON_EFFECT::FREEZE, 10, ENEMYEFFECT::FREEZE, false, ENEMYSTATE::WALK},
        {WEAPON_EFFECT::POISON, 10, ENEMYEFFECT::POISON, false, ENEMYSTATE::WALK},
        {WEAPON_EFFECT::FREEZE, 200, ENEMYEFFECT::NONE, false, ENEMYSTATE::DEATH},  // a kill freezes nothing
    };
    for (const Case& c : cases) {
        Rebuild();
        TestEnemy t = Dummy();
        const WeaponEffect w = Effect(c.type);
        t.enemy->TakeDamage(c.damage, {}, {}, nullptr, BODYPART::BODY, &w);
        const int type = static_cast<int>(c.type);
        EXPECT_EQ(t.enemy->enemyEffect, c.effect) << type;
        EXPECT_EQ(t.anim->GetBool("hit"), c.flinched) << type;
        EXPECT_EQ(t.enemy->enemyState, c.state) << type;
    }
    Rebuild();
    TestEnemy frozen = Dummy();
    const WeaponEffect w = Effect(WEAPON_EFFECT::FREEZE);
    frozen.enemy->TakeDamage(10, {}, {}, nullptr, BODYPART::BODY, &w);
    // FramesUntil gives seconds here, with 5 as its limit; 0.05 allows for three frames at 60 per
    // second.
    EXPECT_NEAR(FramesUntil([&] { return frozen.enemy->enemyEffect != ENEMYEFFECT::FREEZE; }, 5), w.freezeTime, 0.05);
}

TEST_F(DamageIntakeTest, TheDamageTextShowsTheNumberInTheWeaponsColour) {
    struct Case { bool hasEffect; float poisonPerSec; int specialArcher; float damage; std::string text; Color color; };
    const float a = 1 / 255.0f;
    const Color white{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, a};
    // The effect type is NORMAL in every row, so the colour depends on the poison rate and the
    // pref. With the pref at 1, a rate of 80 gives one colour and 0 another; with the pref at 0,
    // or with no effect, the text is white. Numbers use the shortest form that reads back exactly,
    // so 30 has no decimals.
    const Case cases[] = {
        {false, 0, 0, 30, "30", white},
        {true, 80, 1, 12.5f, "12.5", {1, 215 / 255.0f, 0, a}},
        {true, 80, 0, 30, "30", white},
        {true, 0, 1, 30, "30", {1, 165 / 255.0f, 0, a}},
        {false, 0, 0, std::numeric_limits<float>::max(), "3.4028235e+38", white},
    };
    for (const Case& c : cases) {
        Rebuild();
        // Written in each case, 0 included, so no row leans on a value left by the one before.
        SetPref("isSpecialArcher", c.specialArcher);
        TestEnemy t = Dummy();
        const WeaponEffect w = Effect(WEAPON_EFFECT::NORMAL, c.poisonPerSec);
        t.enemy->TakeDamage(c.damage, {}, {}, nullptr, BODYPART::BODY, c.hasEffect ? &w : nullptr);
        ASSERT_EQ(texts->texts.size(), 1u) << c.text;
        const test::ShownText& shown = texts->texts[0];
        EXPECT_EQ(shown.message, c.text);
        EXPECT_EQ(shown.color, c.color) << c.text;
        EXPECT_EQ(shown.fontSize, 22);
        EXPECT_FLOAT_EQ(shown.localOffset.y, 0.8f * 1.5f);
        EXPECT_EQ(shown.ownerPosition, Vector2(t.object()->transform().position()));
    }
}

TEST_F(DamageIntakeTest, TheLargestFloatKillsOutrightWithoutOverflow) {
    TestEnemy t = Dummy();
    t.enemy->TakeDamage(std::numeric_limits<float>::max(), {}, {}, nullptr);
    // Converting so large a float to int is undefined in C++, so the damage has to be limited to
    // INT_MAX first. 100 - INT_MAX is -2147483547, which still fits.
    EXPECT_EQ(t.enemy->currentHealth, 100 - INT_MAX);
    EXPECT_EQ(t.enemy->enemyState, ENEMYSTATE::DEATH);
    // Now the subtraction itself would pass the bottom of the range: only 5 remain above INT_MIN,
    // so the result must stop there. The state goes back to WALK because the first hit left the
    // enemy in DEATH.
    t.enemy->currentHealth = INT_MIN + 5;
    t.enemy->enemyState = ENEMYSTATE::WALK;
    t.enemy->CheckDamagePerFrame(1e30f);
    EXPECT_EQ(t.enemy->currentHealth, INT_MIN);
}

TEST_F(DamageIntakeTest, ANoDamageHitShowsNoTextButStillReacts) {
    TestEnemy t = Dummy();
    t.enemy->TakeDamage(0, {}, {}, nullptr);
    EXPECT_TRUE(texts->texts.empty());
    EXPECT_TRUE(t.anim->GetBool("hit"));
    // The bar starts out transparent, so full alpha shows that a hit of 0 still counts as an event
    // for it.
    EXPECT_FLOAT_EQ(t.enemy->healthBar->barImage->color.a, 1);
}

TEST_F(DamageIntakeTest, FlinchingDependsOnTheTemplate) {
    struct Case { std::string name; bool flinches; };
    // The object's name alone selects the behaviour; the hit is the same in each row.
    const Case cases[] = {
        {"[Enemy] Dummy", true},
        {"[Enemy] M1 Basic Skeleton", true},
        {"[Enemy] M2 Barbarian", false},
        {"[BOSS] BOSS M11 The Skeleton King", false},
        {"[BOSS] WITCH", false},
    };
    for (const Case& c : cases) {
        Rebuild();
        TestEnemy t = Dummy(c.name);
        t.enemy->TakeDamage(1, {}, {}, nullptr);
        EXPECT_EQ(t.anim->GetBool("hit"), c.flinches) << c.name;
    }
    Rebuild();
    TestEnemy poisoned = Dummy();
    // This template does flinch, as the first row shows, so the poison already in force is what
    // holds the reaction back.
    poisoned.enemy->Poison(1, 5);
    poisoned.enemy->TakeDamage(1, {}, {}, nullptr);
    EXPECT_FALSE(poisoned.anim->GetBool("hit"));
}

TEST_F(DamageIntakeTest, TheHealthBarShowsEachChangeForASecondThenFadesOut) {
    TestEnemy t = Dummy();
    HealthBarEnemyNew* bar = t.enemy->healthBar.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->barImage->color.a, 0);  // invisible until the first change
    t.enemy->CheckDamagePerFrame(60);
    // 60 of 100 health is gone, and the bar's horizontal scale is the remaining fraction.
    EXPECT_FLOAT_EQ(bar->healthBar->localScale.x, 0.4f);
    Advance(0.95);
    EXPECT_FLOAT_EQ(bar->barImage->color.a, 1);
    EXPECT_FLOAT_EQ(bar->backgroundImage->color.a, 1);
    // 1.25 s after the change the fade has begun but is not finished.
    Advance(0.3);
    const float midFade = bar->barImage->color.a;
    EXPECT_GT(midFade, 0);
    EXPECT_LT(midFade, 1);
    // A new value in the middle of a fade restores full alpha and starts the wait again; 1.6 s
    // later the bar is gone.
    bar->UpdateValue(0.3f);
    EXPECT_FLOAT_EQ(bar->barImage->color.a, 1);
    Advance(1.6);
    EXPECT_FLOAT_EQ(bar->barImage->color.a, 0);
    EXPECT_EQ(bar->barImage->color.r, 1);  // the captured colour, faded
    // It follows its enemy at the offset, mirrored as the enemy is.
    t.object()->transform().localScale.x = -1;
    // The bar copies position and mirroring during its update, so a frame must pass before they
    // can be compared.
    Frames(1);
    EXPECT_EQ(Vector2(bar->transform()->position()), Vector2(t.object()->transform().position()) + t.enemy->healthBarOffset);
    EXPECT_LT(bar->transform()->localScale.x, 0);
    // A killing hit switches the bar's object off at once, without waiting for the fade.
    t.enemy->CheckDamagePerFrame(1000);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST_F(DamageIntakeTest, AnEnemyFallingIntoTheFallOutZoneReappearsAboveTheSpawnPoint) {
    GameObject* zone = Make("FallOut");
    zone->transform().SetPosition({-3, 1, 0});
    auto* box = zone->AddComponent<BoxCollider2D>();
    // A trigger reports the overlap without blocking the walker. The zone covers x from -3.5 to
    // -2.5, in the path of an enemy walking left from 0.
    box->isTrigger = true;
    box->size = {1, 2};
    zone->AddComponent<DetectEnemyFallOut>();
    TestEnemy t = Spawn("[Enemy] Walker", 0, [](SmartEnemyGrounded& e) { e.checkTarget = nullptr; });
    Frames(1);
    t.enemy->CheckDamagePerFrame(25);
    // The enemy starts at 0 and walks left, so only being put back at the spawn point can take it
    // past 5.
    ASSERT_GT(FramesUntil([&] { return t.object()->transform().position().x > 5; }, 3), 0);
    EXPECT_NEAR(t.object()->transform().position().x, test::kSpawnX, 0.1f);
    EXPECT_NEAR(t.object()->transform().position().y, 2, 0.1f);
    // The 25 damage is kept: the enemy is moved, not healed or replaced.
    EXPECT_EQ(t.enemy->currentHealth, 75);
    EXPECT_EQ(t.enemy->enemyState, ENEMYSTATE::WALK);
}

}  // namespace
