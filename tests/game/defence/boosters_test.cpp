/*
 * Drives a level's booster gauges from empty to use and checks the results on screen and in the
 * preferences. Volleys raises the levels step by step through FillSpecialBoosters, while Fill
 * jumps straight to a full gauge. A use then comes from a button click, a direct call, a message
 * by name or the volley itself. The outcome is read from the image levels, the effect objects'
 * visibility and the PlayerPrefs flags. Table tests call Reset before a row, which replaces the
 * scene, so pointers fetched earlier must be read again from the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GlobalValue.h"
#include "game/core/LevelEnemyManager.h"
#include "game/defence/ArcherManager.h"
#include "game/defence/Player_Archer.h"
#include "game/defence/SpecialBoosters.h"
#include "game/defence/TheFortrest.h"
#include "tests/game/level_ui/LevelSceneFixture.h"

using namespace bowhold;
using B = SpecialBoosters::Booster;

namespace {

// What the tests watch for one booster. The pointers own nothing: the objects belong to the scene
// and the pointers go stale when it is reloaded.
struct GaugeParts {
    Image* image = nullptr;
    Animator* anim = nullptr;
    Button* button = nullptr;
};

// A level with the booster gauges and buttons, the shooting controller (only its state: its own
// volley is not run, the tests fill the gauges volley by volley) and archer 0 tracking an enemy.
class BoostersTest : public test::LevelSceneFixture {
protected:
    BoostersTest() { Load(); }

    // The order matters: the spawner, archer and manager exist before the boosters whose behaviour
    // depends on them, and the closing frame lets the new components start before a test touches
    // them.
    void Load() {
        LoadLevel("1");
        GlobalValue::SetSpecialShieldUse(1);
        GlobalValue::SetSpecialSlowUse(1);
        GlobalValue::SetSpecialDamageUse(1);
        // TheBombNeedsAnEnemyInItsReach lowers this to 2 to get the tutorial of the early levels.
        GlobalValue::SetLevelPass(10);
        spawner = Make("LevelEnemyManager")->AddComponent<LevelEnemyManager>();
        spawner->gameObject()->SetActive(false);  // no waves to run: it would end the level at once
        // Gauges stay at 0 while this is false, so the volley tests depend on it.
        spawner->isStartEnemySpawn = true;
        archer = Make("Archer")->AddComponent<Player_Archer>();
        archer->SetEnabled(false);  // its tracker would overwrite ThereIsEnemy
        archer->ThereIsEnemy = true;
        manager = Make("ArcherManager")->AddComponent<ArcherManager>();
        manager->SetEnabled(false);
        // With a single archer in the row, its ThereIsEnemy flag alone decides whether an enemy is
        // in range.
        manager->archers = {archer};
        // Without this the shield gauge would stay at 0 although the skill gauge still fills.
        manager->isCanLoadBooster = true;
        BuildBoosters();
        Frames(1);
    }

    // Load assigns every pointer member again, so the members are valid afterwards, but a local
    // copy such as a Button* from before the call is not.
    void Reset() {
        Reload();
        Load();
    }

    void BuildBoosters() {
        GameObject* obj = Make("SpecialBoosters");
        // Inactive while the references are assigned, so that the component is fully wired when
        // the object is activated at the end.
        obj->SetActive(false);
        boosters = obj->AddComponent<SpecialBoosters>();
        const std::pair<B, const char*> names[] = {
            {B::Skill, "Skill"}, {B::Shield, "Shield"}, {B::Slow, "Slow"}, {B::Damage, "Damage"}, {B::Archer, "Archer"}};
        // The slot is the enum's value, while the assignments below use plain indices. Both agree
        // as long as Skill, Shield, Slow, Damage and Archer have the values 0 to 4; reordering the
        // enum would swap gauges here.
        for (const auto& [b, name] : names) parts[static_cast<int>(b)] = Gauge(name);
        boosters->imageBoosterSkill = parts[0].image;
        boosters->imageBoosterShield = parts[1].image;
        boosters->imageBoosterSlow = parts[2].image;
        boosters->imageBoosterDamage = parts[3].image;
        boosters->imageBoosterArcher = parts[4].image;
        boosters->animBoosterSkill = parts[0].anim;
        boosters->animBoosterShield = parts[1].anim;
        boosters->animBoosterSlow = parts[2].anim;
        boosters->animBoosterDamage = parts[3].anim;
        boosters->animBoosterArcher = parts[4].anim;
        boosters->buttonSpecialBoostBomb = parts[0].button;
        boosters->buttonSpecialBoostShield = parts[1].button;
        boosters->buttonSpecialBoostStun = parts[2].button;
        boosters->buttonSpecialBoostDamage = parts[3].button;
        boosters->buttonSpecialBoostArcher = parts[4].button;
        bomb = Hidden("BigBallCannon");
        shieldFx = Hidden("ShieldEffect");
        slowFx = Hidden("SlowEffect");
        damageFx = Hidden("DamageEffect");
        tutorial = Hidden("TutorialBomb");
        boosters->objBigBallCannon = bomb;
        boosters->objShiedlEffect = shieldFx;
        boosters->objSlowlEffect = slowFx;
        boosters->objDamagelEffect = damageFx;
        boosters->objTutorialBomb = tutorial;
        obj->SetActive(true);
    }

    // The image and the button sit on separate objects, so a test can hide a gauge without
    // touching its button.
    GaugeParts Gauge(const std::string& name) {
        GameObject* g = Make("Image" + name);
        RectTransform::Of(*g);
        GaugeParts p;
        p.image = g->AddComponent<Image>();
        p.image->SetFillAmount(0);
        p.anim = g->AddComponent<Animator>();
        // Starts disabled, so an enabled animator later shows that the full gauge switched it on.
        p.anim->SetEnabled(false);
        GameObject* b = Make("Button" + name);
        RectTransform::Of(*b);
        p.button = b->AddComponent<Button>();
        return p;
    }
    GameObject* Hidden(const char* name) {
        GameObject* g = Make(name);
        g->SetActive(false);
        return g;
    }

    GaugeParts& Part(B b) { return parts[static_cast<int>(b)]; }
    float Level(B b) { return Part(b).image->fillAmount(); }
    // Bypasses FillSpecialBoosters, so a gauge filled this way is not used automatically until the
    // next volley.
    void Fill(B b) { Part(b).image->SetFillAmount(1); }
    // One call per volley, because the tests count calls: a gauge's step is added once per call.
    // The two flags are passed on unchanged; the second lets the archer booster use itself.
    void Volleys(int n, bool isAutomatic = false, bool isAutomaticBoostArcher = false) {
        for (int i = 0; i < n; ++i) boosters->FillSpecialBoosters(1, isAutomatic, isAutomaticBoostArcher);
    }
    // Frames until `seconds` of game time have passed since `from`.
    void Until(double from, double seconds) { AdvanceTo(from, seconds); }
    // Taken right after a use, this is the base that Until measures the effect's duration from.
    double Now() const { return rt->time().time; }

    LevelEnemyManager* spawner = nullptr;
    Player_Archer* archer = nullptr;
    ArcherManager* manager = nullptr;
    SpecialBoosters* boosters = nullptr;
    // Indexed by the Booster value; go through Part rather than a literal index.
    GaugeParts parts[5];
    GameObject *bomb = nullptr, *shieldFx = nullptr, *slowFx = nullptr, *damageFx = nullptr, *tutorial = nullptr;
};

TEST_F(BoostersTest, EachGaugeFillsInItsNumberOfVolleys) {
    struct Case {
        B booster;
        int volleys;
    };
    // The shield gains 0.024 a volley, so 41 volleys give 0.984 and the 42nd passes 1 (1.008) but
    // is stored as exactly 1. The archer gauge can rest at full here because Volleys leaves its
    // automatic flag off; with the flag on, the 17th volley would empty it again.
    const Case cases[] = {{B::Skill, 42}, {B::Shield, 42}, {B::Slow, 84}, {B::Damage, 67}, {B::Archer, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.booster));
        // A volley feeds several gauges at once, so levels left by the previous row would spoil
        // this row's count.
        Reset();
        // Stopping one volley short pins the number exactly: a step that is too large fails here,
        // one that is too small fails after the last volley.
        Volleys(c.volleys - 1);
        EXPECT_LT(Level(c.booster), 1);
        EXPECT_FALSE(Part(c.booster).anim->enabled());
        Volleys(1);
        EXPECT_EQ(Level(c.booster), 1);
        EXPECT_TRUE(Part(c.booster).anim->enabled());  // the ready animation
    }
}

TEST_F(BoostersTest, WhenTheGaugesStayEmpty) {
    struct Case {
        const char* what;
        const char* flag;  // a preference set to 1, or null
        bool spawning;
        bool loadingAllowed;
        float skill, shield;  // levels after one volley
    };
    // Comparing two gauges tells a general stop from a missing-equipment stop. In the last row
    // isCanLoadBooster is off, and the skill still gains 0.024 while the shield stays at 0.
    const Case cases[] = {
        {"a normal volley", nullptr, true, true, 0.024f, 0.024f},
        {"dodge mini-game", "isMinigameDodge", true, true, 0, 0},
        {"hidden level", "isDiscoveredLevel1", true, true, 0, 0},
        {"before the waves start", nullptr, false, true, 0, 0},
        {"equipment not loaded in this level", nullptr, true, false, 0.024f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        // The row's values go in after Reset, since Load would set both the spawner's and the
        // manager's flag back to true.
        if (c.flag) PlayerPrefs::SetInt(c.flag, 1);
        spawner->isStartEnemySpawn = c.spawning;
        manager->isCanLoadBooster = c.loadingAllowed;
        Volleys(1);
        EXPECT_NEAR(Level(B::Skill), c.skill, 1e-6f);
        EXPECT_NEAR(Level(B::Shield), c.shield, 1e-6f);
    }
    Reset();
    GlobalValue::SetSpecialShieldUse(0);  // not equipped
    // More than the 42 volleys an equipped shield needs, so a level of 0 cannot be a matter of too
    // few volleys.
    Volleys(50);
    EXPECT_EQ(Level(B::Shield), 0);
}

TEST_F(BoostersTest, WithThe25IdleSettingAFullGaugeWaitsForItsButton) {
    // This is the field that the GameMode25Idle preference sets during level setup.
    manager->is50Idle = true;
    // Starts at 1 so that the 0 expected after the click proves a reset and not just the default.
    manager->clickCount = 1;
    Button* button = Part(B::Shield).button;
    Volleys(1, false, true);
    EXPECT_TRUE(button->enabled());
    EXPECT_FALSE(button->interactable);  // shown greyed while filling
    EXPECT_FALSE(button->Click());
    // Together with the first volley this makes 42, the shield's full count.
    Volleys(41, false, true);
    ASSERT_EQ(Level(B::Shield), 1);
    EXPECT_EQ(Pref("isShieldBoosterEnabled"), 0);  // not used by itself
    EXPECT_TRUE(button->interactable);

    // Goes through the wired onClick call to UseBoosterShield, so it covers the wiring as well as
    // the use itself.
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(Pref("isShieldBoosterEnabled"), 1);
    EXPECT_TRUE(Shown(shieldFx));
    EXPECT_EQ(Level(B::Shield), 0);
    EXPECT_FALSE(Part(B::Shield).anim->enabled());
    EXPECT_EQ(manager->clickCount, 0);
    // Asserted, because the next line reads element 0 of the recorded sounds.
    ASSERT_EQ(rec->Starts("BTsoundUseBoost"), 1);
    EXPECT_FLOAT_EQ(rec->Find(AudioEventKind::OneShot, "BTsoundUseBoost")[0].scale, 0.2f);

    // Without an idle setting a filling gauge's button is hidden.
    Reset();
    Volleys(1);
    EXPECT_FALSE(Part(B::Shield).button->enabled());
}

TEST_F(BoostersTest, EachEffectIsSwitchedOffByItsTimerAndANewUseRestartsIt) {
    struct Case {
        B booster;
        const char* operation;
        const char* key;
        double seconds;
    };
    const Case cases[] = {
        {B::Shield, "UseBoosterShield", "isShieldBoosterEnabled", 2.22},
        {B::Slow, "UseBoosterSlow", "isSlowBoosterEnabled", 3.5},
        {B::Damage, "UseBoosterDamage", "isDamageBoosterEnabled", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Reset();
        Fill(c.booster);
        // Sent by name, in the same way the buttons store their operation, so renaming the method
        // without changing the string fails here.
        ASSERT_EQ(boosters->gameObject()->SendMessage(c.operation), SendResult::Ok);
        const double used = Now();
        EXPECT_EQ(Pref(c.key), 1);
        // The two checks bracket the end by 0.05 s: the shield must be on at 2.17 s and off at
        // 2.27 s.
        Until(used, c.seconds - 0.05);
        EXPECT_EQ(Pref(c.key), 1);
        Until(used, c.seconds + 0.05);
        EXPECT_EQ(Pref(c.key), 0);

        Fill(c.booster);
        boosters->gameObject()->SendMessage(c.operation);
        const double first = Now();
        // One second is shorter than the shortest effect, so the second use falls inside the
        // first. For the shield the first timer would end at 2.22 s, the second at about 3.22 s.
        Until(first, 1);
        // The first use emptied the gauge, and a use is refused unless it is full.
        Fill(c.booster);
        boosters->gameObject()->SendMessage(c.operation);
        const double second = Now();
        // A leftover first timer would have cleared the flag by now, cutting the second use short.
        Until(first, c.seconds + 0.05);
        EXPECT_EQ(Pref(c.key), 1);  // the first timer was replaced
        Until(second, c.seconds + 0.05);
        EXPECT_EQ(Pref(c.key), 0);
    }
}

TEST_F(BoostersTest, AUseNeedsAnEnemyFullSpeedARunningGameAndAFullGauge) {
    struct Case {
        const char* what;
        bool enemy;
        float timeScale;
        int gameEnd;
        bool full;
        bool used;
    };
    // The first row meets the four conditions and each later row breaks exactly one, so a failure
    // names the missing check.
    const Case cases[] = {
        {"all conditions", true, 1, 0, true, true},
        {"no enemy in range", false, 1, 0, true, false},
        {"slowed game", true, 0.25f, 0, true, false},
        {"run over", true, 1, 1, true, false},
        {"gauge not full", true, 1, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        archer->ThereIsEnemy = c.enemy;
        Time::SetTimeScale(c.timeScale);
        PlayerPrefs::SetInt("isGameEnd", c.gameEnd);
        Part(B::Damage).image->SetFillAmount(c.full ? 1 : 0.99f);
        boosters->UseBoosterDamage();
        EXPECT_EQ(Pref("isDamageBoosterEnabled"), c.used ? 1 : 0);
        EXPECT_EQ(Shown(damageFx), c.used);
        EXPECT_EQ(Level(B::Damage), c.used ? 0 : Part(B::Damage).image->fillAmount());
    }
    // Slow and shield also need their gauge to be shown.
    Reset();
    Fill(B::Slow);
    Part(B::Slow).image->gameObject()->SetActive(false);
    boosters->UseBoosterSlow();
    EXPECT_EQ(Pref("isSlowBoosterEnabled"), 0);
}

TEST_F(BoostersTest, TheBombNeedsAnEnemyInItsReach) {
    // Lowered after Load set 10, because the tutorial belongs to the early levels.
    GlobalValue::SetLevelPass(2);
    Fill(B::Skill);
    PlayerPrefs::SetInt("BigBallCanExplode", 0);
    boosters->UseBoosterSkill();
    EXPECT_FALSE(Shown(bomb));
    EXPECT_EQ(Level(B::Skill), 1);  // kept full

    // Full with an enemy in reach: the early levels show the tutorial on the button.
    PlayerPrefs::SetInt("BigBallCanExplode", 1);
    // The gauge is already full; this volley is what makes the button usable and brings up the
    // tutorial.
    Volleys(1);
    EXPECT_TRUE(Part(B::Skill).button->interactable);
    EXPECT_TRUE(Shown(tutorial));
    boosters->UseBoosterSkill();
    EXPECT_TRUE(Shown(bomb));
    // The use consumes the flag, so another bomb has to wait until an enemy is in reach again.
    EXPECT_EQ(Pref("BigBallCanExplode"), 0);
    EXPECT_EQ(Level(B::Skill), 0);
    EXPECT_FALSE(Shown(tutorial));
    EXPECT_EQ(Pref("IsTutorialToBomb"), 1);
    // Unlike the shield, the bomb does not play this sound.
    EXPECT_EQ(rec->Starts("BTsoundUseBoost"), 0);
}

TEST_F(BoostersTest, WithThe100IdleSettingFullGaugesUseThemselves) {
    manager->isGameMode100Idle = true;
    PlayerPrefs::SetInt("BigBallCanExplode", 1);
    Fill(B::Damage);
    Fill(B::Skill);
    Fill(B::Shield);
    // The gauges were filled by hand, so this volley adds nothing needed for the level; it is the
    // moment at which full gauges are used.
    Volleys(1, true, true);
    EXPECT_EQ(Pref("isDamageBoosterEnabled"), 1);
    EXPECT_TRUE(Shown(bomb));
    EXPECT_EQ(Level(B::Shield), 1);  // the shield waits for the first enemy attack
    EXPECT_EQ(Pref("isShieldBoosterEnabled"), 0);
    PlayerPrefs::SetInt("useAutoShieldBoost", 1);
    Volleys(1, true, true);
    EXPECT_EQ(Pref("isShieldBoosterEnabled"), 1);
    EXPECT_EQ(Level(B::Shield), 0);
}

TEST_F(BoostersTest, TheArcherBoosterUsesItselfAndSpeedsTheVolleysUpFor3Seconds) {
    archer->ThereIsEnemy = false;  // it needs no enemy
    // One short of the 17 volleys, so the rate must still be the normal 0.2.
    Volleys(16, false, true);
    EXPECT_EQ(manager->cooldownRate, 0.2f);
    Volleys(1, false, true);
    const double used = Now();
    // The 17th volley fills the gauge and uses it in the same call, which is why the level is
    // already back at 0.
    EXPECT_EQ(manager->cooldownRate, 0.1f);
    EXPECT_EQ(Level(B::Archer), 0);
    Until(used, 2.9);
    EXPECT_EQ(manager->cooldownRate, 0.1f);
    Until(used, 3.1);
    EXPECT_EQ(manager->cooldownRate, 0.2f);
}

TEST_F(BoostersTest, TheSlowStealsLifeEveryFrameOnRealLifeUpToTheMaximum) {
    UseRealLife();
    PlayerPrefs::SetInt("lifeStealX", 3);
    fortress->maxHealth = 1000;
    fortress->currentHealth = 500;
    Fill(B::Slow);
    boosters->UseBoosterSlow();
    Frames(10);
    // 500 + 10 × 9 = 590.
    EXPECT_EQ(fortress->currentHealth, 590);  // 9 per frame
    fortress->currentHealth = 995;
    Frames(2);
    // The first frame would reach 1004, so the healing is cut off at maxHealth.
    EXPECT_EQ(fortress->currentHealth, 1000);
    // Longer than the slow's 3.5 s.
    Advance(4);  // the slow has ended
    EXPECT_FALSE(boosters->isOtherEffectBoosterSlow);
    fortress->currentHealth = 500;
    Frames(10);
    EXPECT_EQ(fortress->currentHealth, 500);

    // Gray life is not healed.
    Reset();
    fortress->currentHealth = 500;
    Fill(B::Slow);
    boosters->UseBoosterSlow();
    Frames(10);
    EXPECT_EQ(fortress->currentHealth, 500);
}

TEST_F(BoostersTest, TheSlowNoLongerHealsTheEpicCastleOnceTheLastAttackerIsOut) {
    UseRealLife();
    PlayerPrefs::SetInt("lifeStealX", 3);
    PlayerPrefs::SetInt("isPlayEpicGameMode", 1);
    spawner->totalEnemy = 10;
    // All 10 of 10 attackers have been spawned. That alone stops the healing: the same ten frames
    // would otherwise lead to 590, as in the test above.
    spawner->currentSpawn = 10;
    fortress->maxHealth = 1000;
    fortress->currentHealth = 500;
    Fill(B::Slow);
    boosters->UseBoosterSlow();
    Frames(10);
    EXPECT_EQ(fortress->currentHealth, 500);
}

TEST_F(BoostersTest, LevelStartWiresTheButtonsOnceAndSwitchesTheEffectsOff) {
    // Simulates flags left at 1 by an earlier run, which would otherwise keep effects on in the
    // new level.
    for (const char* key : {"isShieldBoosterEnabled", "isSlowBoosterEnabled", "isDamageBoosterEnabled"})
        PlayerPrefs::SetInt(key, 1);
    Fill(B::Skill);
    boosters->ResetBoosters();
    // The second call checks that wiring is not repeated; a duplicate entry would run the use
    // twice per click.
    boosters->ResetBoosters();
    for (const char* key : {"isShieldBoosterEnabled", "isSlowBoosterEnabled", "isDamageBoosterEnabled"})
        EXPECT_EQ(Pref(key), 0) << key;
    EXPECT_EQ(Level(B::Skill), 0);
    const std::pair<B, const char*> wiring[] = {{B::Skill, "UseBoosterSkill"},
                                                {B::Damage, "UseBoosterDamage"},
                                                {B::Shield, "UseBoosterShield"},
                                                {B::Slow, "UseBoosterSlow"}};
    for (const auto& [b, operation] : wiring) {
        const auto& calls = Part(b).button->onClick.calls;
        ASSERT_EQ(calls.size(), 1u) << operation;
        EXPECT_EQ(calls[0].operation, operation);
        EXPECT_EQ(calls[0].target.get(), boosters->gameObject());
    }
    // The archer booster has no click operation, as it uses itself during a volley.
    EXPECT_TRUE(Part(B::Archer).button->onClick.calls.empty());
}

}  // namespace
