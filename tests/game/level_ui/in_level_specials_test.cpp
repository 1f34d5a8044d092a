/*
 * Checks the special powers offered during a story level: life, archer, arrow, slow and force.
 * Each test builds a level with a given progress, lets the first frame pass, and then hurts the
 * fortress or waits until an offer's button appears. Using one special leads to the offer of the
 * next, from life to slow to force and from archer to arrow. The first time a special is offered
 * its tutorial freezes the game, and a stored preference keeps that from happening again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalValue.h"
#include "game/defence/ArcherManager.h"
#include "game/defence/TheFortrest.h"
#include "game/level_ui/InLevelSpecials.h"
#include "tests/support/game/RuntimeFixture.h"

using namespace bowhold;
using namespace bowhold::test;

namespace {

class InLevelSpecialsTest : public RuntimeFixture {
protected:
    // A story run with `levelPass` reached; nothing happens before the first frame.
    void Build(int levelPass, bool story = true) {
        GlobalValue::SetLevelPass(levelPass);
        PlayerPrefs::SetInt("isLevelHistoryMode", story ? 1 : 0);
        // Both start at -1, so the tests can tell a special not yet used from one in force, 1, and
        // one that has run out, 0.
        PlayerPrefs::SetInt("isSpecialSlow", -1);
        PlayerPrefs::SetInt("isSpecialForce", -1);
        archers = Add<ArcherManager>("ArcherManager");
        archers->objSuperSpecialSlow = Hidden("SuperSpecialSlow");
        archers->objSuperSpecialForce = Hidden("SuperSpecialForce");
        fortress = Add<TheFortrest>("TheFortrest");
        specials = Add<InLevelSpecials>("MenuManager");
        // Every slot gets its own hidden object, so a check on one cannot be met by another being
        // switched on.
        for (Ref<GameObject>* obj : {&specials->objSpecialLife, &specials->objSpecialArcher, &specials->objSpecialArow,
                                     &specials->objSpecialSlow, &specials->objSpecialForce,
                                     &specials->objTutoralUseSpecialLife, &specials->objTutoralUseSpecialArcher,
                                     &specials->objTutoralUseSpecialArow, &specials->objTutoralUseSpecialSlow,
                                     &specials->objTutoralUseSpecialForce})
            *obj = Hidden("special");
        specials->buttonPause = Add<Button>("ButtonPause");
        specials->buttonBoost = Add<Button>("buttonBoost");
    }

    GameObject* Hidden(const std::string& name) {
        GameObject* g = Make(name);
        g->SetActive(false);
        return g;
    }

    // Half life, 500 of 1000, is low enough for the life special to be offered.
    void Hurt() {
        fortress->maxHealth = 1000;
        fortress->currentHealth = 500;
    }

    static bool On(const Ref<GameObject>& obj) { return obj->activeSelf(); }
    static int Pref(const char* key) { return PlayerPrefs::GetInt(key, 0); }

    ArcherManager* archers = nullptr;
    TheFortrest* fortress = nullptr;
    InLevelSpecials* specials = nullptr;
};

TEST_F(InLevelSpecialsTest, LifeShowsAtOnceFreezesTheFirstTimeAndLeadsToSlow) {
    // 178 is enough for life and slow, but below the 190 that force needs, so the chain has to
    // stop after slow.
    Build(178);
    Frames(1);
    Hurt();
    Frames(2);
    EXPECT_TRUE(On(specials->objSpecialLife));
    Advance(0.3);
    EXPECT_TRUE(On(specials->objTutoralUseSpecialLife));
    // The tutorial freezes the level and also disables pause and boost, leaving the special itself
    // as the way on.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(specials->buttonPause->enabled());
    EXPECT_FALSE(specials->buttonBoost->enabled());

    // Using the special heals to the maximum, removes its button and tutorial, restarts time and
    // the two buttons, and stores that the tutorial has been seen.
    specials->UseSpecialLife();
    EXPECT_FLOAT_EQ(fortress->currentHealth, 1000);
    EXPECT_FALSE(On(specials->objSpecialLife));
    EXPECT_FALSE(On(specials->objTutoralUseSpecialLife));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Pref("TutoralUseSpecialLife"), 1);
    EXPECT_TRUE(specials->buttonPause->enabled());

    // The next offer comes about two seconds after the use: not yet at 1.9, there at 2.1.
    Advance(1.9);
    EXPECT_FALSE(On(specials->objSpecialSlow));
    Advance(0.2);
    EXPECT_TRUE(On(specials->objSpecialSlow));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);  // its own first-time tutorial
    specials->UseSpecialSlow();
    EXPECT_EQ(Pref("isSpecialSlow"), 1);
    EXPECT_TRUE(On(archers->objSuperSpecialSlow));
    Advance(2.1);
    EXPECT_FALSE(On(specials->objSpecialForce)) << "178 is below the force special's 190";
    // Slow lasts 30 seconds: with the 2.1 above this makes 29.9, still in force, and the next 0.2
    // takes it past the end.
    Advance(27.8);
    EXPECT_EQ(Pref("isSpecialSlow"), 1);
    Advance(0.2);
    EXPECT_EQ(Pref("isSpecialSlow"), 0);
    specials->UseSpecialLife();  // once per run
    EXPECT_FLOAT_EQ(fortress->currentHealth, 1000);
}

TEST_F(InLevelSpecialsTest, ArcherThenArrowWithoutTutorialsOnceDone) {
    // With both tutorials marked as seen, the offers show only their buttons and time keeps
    // running.
    for (const char* key : {"TutoralUseSpecialArcher", "TutoralUseSpecialArow"}) PlayerPrefs::SetInt(key, 1);
    Build(160);
    Frames(1);
    Advance(2.1);
    EXPECT_TRUE(On(specials->objSpecialArcher));
    EXPECT_FALSE(On(specials->objTutoralUseSpecialArcher));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    specials->UseSpecialArcher();
    EXPECT_EQ(Pref("isSpecialArcher"), 1);
    // The arrow special follows about two seconds after the archer special is used, the same gap
    // as between life and slow.
    Advance(2.1);
    EXPECT_TRUE(On(specials->objSpecialArow));
    specials->UseSpecialArow();
    EXPECT_EQ(Pref("isSpecialArow"), 1);
    EXPECT_FALSE(On(specials->objSpecialArow));
    specials->UseSpecialArow();  // its button is gone: nothing more
    EXPECT_FALSE(On(specials->objSpecialArow));
}

TEST_F(InLevelSpecialsTest, SpecialsNeedTheirProgressAndTheStory) {
    struct Case {
        const char* what;
        int levelPass;
        bool story;
        bool life, archer;
    };
    // Life needs 130 and archer 150, with 129 and 130 as the values just short of each. Outside
    // the story even 200 gives nothing.
    const std::vector<Case> cases = {
        {"129 reached", 129, true, false, false},
        {"130 reached", 130, true, true, false},
        {"150 reached", 150, true, true, true},
        {"outside the story", 200, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        // Marked as seen so that no first-time tutorial freezes the level in the middle of a case.
        for (const char* key : {"TutoralUseSpecialLife", "TutoralUseSpecialArcher"}) PlayerPrefs::SetInt(key, 1);
        Build(c.levelPass, c.story);
        Frames(1);
        Advance(2.1);
        EXPECT_EQ(On(specials->objSpecialArcher), c.archer);
        // The fortress is hurt only after the archer offer has been checked, because the life
        // offer replaces it.
        Hurt();
        Frames(2);
        EXPECT_EQ(On(specials->objSpecialLife), c.life);
        if (c.life) {
            EXPECT_FALSE(On(specials->objSpecialArcher)) << "the life special takes the slot";
        }
    }
}

TEST_F(InLevelSpecialsTest, ForceFollowsSlowAndLastsThirtySeconds) {
    for (const char* key : {"TutoralUseSpecialLife", "TutoralUseSpecialArcher", "TutoralUseSpecialSlow",
                            "TutoralUseSpecialForce"})
        PlayerPrefs::SetInt(key, 1);
    Build(190);
    // Without the archer offer, only the chain from life through slow to force is left to follow.
    specials->isEnableSpecialArcher = false;
    specials->iconForceInForce = Hidden("iconForceInForce");
    specials->textForceInForce = Add<Text>("Seconds");
    Frames(1);
    Hurt();
    Frames(2);
    specials->UseSpecialLife();
    Advance(2.1);
    specials->UseSpecialSlow();
    Advance(4.2);  // 2 s to the offer, 2 s more to its button
    EXPECT_TRUE(On(specials->objSpecialForce));
    // Nearly no life left, so the full bar below can only come from the force special, which heals
    // as well as strikes.
    fortress->currentHealth = 10;
    specials->UseSpecialForce();
    EXPECT_EQ(Pref("isSpecialForce"), 1);
    EXPECT_FLOAT_EQ(fortress->currentHealth, fortress->maxHealth);
    EXPECT_TRUE(On(archers->objSuperSpecialForce));
    Advance(10);
    EXPECT_TRUE(On(specials->iconForceInForce));
    // After 10 of the 30 seconds slightly less than 20 remain, and the label shows whole seconds
    // only, without the fraction.
    EXPECT_EQ(specials->textForceInForce->text, "19");
    // 30.1 seconds after the use the special is over, and its icon goes with it.
    Advance(20.1);
    EXPECT_EQ(Pref("isSpecialForce"), 0);
    EXPECT_FALSE(On(specials->iconForceInForce));
}

}  // namespace
