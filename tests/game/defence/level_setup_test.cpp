/*
 * Checks how a level scene prepares itself from its name and the stored progress, and what it
 * records when the run ends. Build creates the player's side of the scene, Load writes preferences
 * and loads the scene by name, and the setup then adjusts coin caps, mode flags, units and
 * equipment. Tests read the result from PlayerPrefs, from which objects are active and from
 * ArcherManager's fields. Progress set through GlobalValue must come after Restart, which empties
 * the store, and before Load, which uses it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/defence/ArcherManager.h"
#include "game/defence/LevelSetup.h"
#include "game/defence/Player_Archer.h"
#include "game/defence/Player_Cannon.h"
#include "tests/support/game/RuntimeFixture.h"

using namespace bowhold;
using namespace bowhold::test;

namespace {

using Prefs = std::vector<std::pair<const char*, int>>;

// A missing key reads as 0, so where absence matters the tests ask HasKey instead.
int Pref(const char* key) { return PlayerPrefs::GetInt(key, 0); }
void SetPrefs(const Prefs& prefs) {
    for (const auto& [key, value] : prefs) PlayerPrefs::SetInt(key, value);
}

std::shared_ptr<AnimatorController> ArcherController() {
    auto c = AnimatorController::Make("Archer");
    // The parameter the end of the run sets; the tests read it back with GetBool.
    c->AddBool("victory");
    c->AddState("Idle", AnimationClip::Make("Idle", 1, true));
    return c;
}

// A level scene's player side: four archers and two cannons shown, four weapons and two super
// weapons hidden, the equipment and legendary items shown. Units never track by themselves.
class LevelSetupTest : public RuntimeFixture {
protected:
    ArcherManager* Load(const std::string& sceneName, const Prefs& prefs = {}) {
        // Written before the scene loads, since the setup reads them while it starts.
        SetPrefs(prefs);
        // A scene can be loaded more than once in the same runtime, so it is registered on first
        // use; the builder runs again at each load.
        if (!rt->HasScene(sceneName)) rt->RegisterScene(sceneName, [this](Scene&) { Build(); });
        rt->LoadSceneNow(sceneName);
        Frames(1);
        return manager;
    }
    void Reload(const std::string& sceneName, const Prefs& prefs = {}) {
        // Clears the store as well as the scenes. A test that also sets GlobalValue progress calls
        // Restart and Load itself, so that the values fall between the two.
        Restart();
        Load(sceneName, prefs);
    }

    template <class U>
    U* Unit(const char* name, bool shown) {
        GameObject* g = GameObject::Create(name);
        // Visibility is set here to the opposite of what many rows expect, so the setup has to
        // change it for the row to pass.
        g->SetActive(shown);
        U* u = g->AddComponent<U>();
        u->SetEnabled(false);
        return u;
    }
    void Build() {
        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager = GameObject::Create("ArcherManager")->AddComponent<ArcherManager>();
        // Four archers make up the full row, which is the upper limit for the upgrades.
        for (int i = 0; i < 4; ++i) {
            Player_Archer* a = Unit<Player_Archer>("Archer", true);
            a->anim = a->gameObject()->AddComponent<Animator>();
            a->anim->SetController(ArcherController());
            manager->archers.push_back(a);
        }
        for (int i = 0; i < 2; ++i) manager->cannons.push_back(Unit<Player_Cannon>("Cannon", true));
        for (int i = 0; i < 4; ++i) manager->weapons.push_back(Unit<Player_Cannon>("Weapon", false));
        for (int i = 0; i < 2; ++i) manager->super_weapons.push_back(Unit<Player_Cannon>("SuperWeapon", false));
        // Items includes the equipment, so this creates objects for both lists through pointers to
        // the manager's own fields.
        for (Ref<GameObject>* obj : Items()) *obj = GameObject::Create("Item");
        // Equipment starts hidden, so an item seen active later was switched on by the setup.
        for (Ref<GameObject>* obj : Equipment()) (*obj)->SetActive(false);
    }
    // Returns addresses of fields in the current manager; ask again after a load, as the manager
    // is replaced.
    std::vector<Ref<GameObject>*> Equipment() const {
        return {&manager->objSpecialFire, &manager->objSpecialShield, &manager->objSpecialSlow,
                &manager->objSpecialDamage, &manager->objPoisonCloud, &manager->objGunFire, &manager->objGunEletric};
    }
    std::vector<Ref<GameObject>*> Items() const {
        std::vector<Ref<GameObject>*> all = Equipment();
        for (Ref<GameObject>* obj : {&manager->objImageSlow, &manager->objImageShield, &manager->objImageTpm,
                                     &manager->objButtonBoost, &manager->objButtonLife, &manager->objWeapons,
                                     &manager->objCannons})
            all.push_back(obj);
        return all;
    }

    // Weapons 0..3 in bits 0..3, super weapons 0..1 in bits 4..5.
    int WeaponsShown() const {
        // For example 0b110111 means weapons 0, 1 and 2 and both super weapons are shown, while
        // weapon 3 is hidden.
        int mask = 0;
        for (size_t i = 0; i < manager->weapons.size(); ++i)
            if (manager->weapons[i]->gameObject()->activeSelf()) mask |= 1 << i;
        for (size_t i = 0; i < manager->super_weapons.size(); ++i)
            if (manager->super_weapons[i]->gameObject()->activeSelf()) mask |= 1 << (4 + i);
        return mask;
    }
    template <class U>
    static int Shown(const std::vector<Ref<U>>& units) {
        // Counts active objects, whatever their position in the row.
        int n = 0;
        for (const Ref<U>& u : units) n += u->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    void Win() {
        // The run has to be started before it can be won.
        gm->StartGame();
        gm->Victory();
    }

    // Both are replaced by Build at each load, so they refer to the latest scene.
    GameManager* gm = nullptr;
    ArcherManager* manager = nullptr;
};

TEST_F(LevelSetupTest, EachLevelSetsItsCoinCapModeFlagsAndWeapons) {
    struct Case {
        const char* scene;
        int levelPass;
        Prefs before;
        Prefs expected;
        int weapons;
    };
    // Story caps depend on the scene and on progress: with level pass 25, scene 30 allows 400
    // coins, but scene 20, already behind the player, allows 50 and sets LessCoin. Weapons differ
    // between these two as well, three against two, so the pass alone does not decide them. In the
    // row for 707 the stored Challenge2 brings the cap down to 0, as PassedDiscoveredLevel1 does
    // for 700.
    const Case cases[] = {
        {"1", 2, {}, {{"maxCoin", 50}, {"LessCoin", 1}, {"isLevelHistoryMode", 1}, {"isShowInterstitialAd", 0}}, 0},
        {"41", 40, {}, {{"maxCoin", 500}, {"LessCoin", 0}, {"isLevelHistoryMode", 1}, {"isGetCoin50", 0}}, 0b1111},
        {"30", 25, {}, {{"maxCoin", 400}, {"isShowInterstitialAd", 1}}, 0b0111},
        {"20", 25, {}, {{"maxCoin", 50}, {"LessCoin", 1}}, 0b0011},
        {"8", 2, {}, {{"maxCoin", 300}, {"isShowInterstitialAd", 1}}, 0},
        {"55", 2, {}, {{"isGetCoin50", 1}}, 0},
        {"95", 2, {}, {{"isGetCoin50", 2}}, 0},
        {"201", 70, {}, {{"maxCoin", 500}, {"isLevelHistoryMode", 0}, {"isPlaySoundRain", 0}}, 0b1111},
        {"202", 200, {}, {{"isPlaySoundRain", 1}, {"isTutorialFinal", 1}, {"isShowInterstitialAd", 1}}, 0b111111},
        {"501", 70, {}, {{"isPlayEpicGameMode", 1}, {"isLevel501", 1}, {"isLevelHistoryMode", 0}}, 0b1111},
        {"511", 70, {}, {{"isPlayEpicGameMode", 1}, {"isLevel511", 1}, {"lifeStealX", 3}}, 0b1111},
        {"513", 70, {}, {{"isPlayLegendaryGameMode", 1}, {"isPlayEpicGameMode", 0}, {"isLevel521", 0}}, 0b1111},
        {"521", 70, {}, {{"isPlayLegendaryGameMode", 1}, {"isLevel521", 1}, {"lifeStealX", 3}}, 0b1111},
        {"705", 200, {}, {{"maxCoin", 1500}, {"isChallengeGame", 1}}, 0b110111},
        {"707", 200, {{"Challenge2", 1}}, {{"maxCoin", 0}, {"isChallengeGame", 1}}, 0b110111},
        {"713", 200, {}, {{"maxCoin", 1500}}, 0b110011},
        {"903", 200, {}, {{"maxCoin", 1000}, {"IsEnemyNoAttack", 1}, {"IsPlayNoAttack", 1}}, 0b110000},
        {"899", 2, {}, {{"maxCoin", 1000}}, 0},
        {"700", 2, {{"PassedDiscoveredLevel1", 1}}, {{"maxCoin", 0}}, 0},
        {"701", 2, {}, {{"maxCoin", 0}}, 0},
        {"703", 2, {}, {{"maxCoin", 0}}, 0},
        {"905", 2, {}, {{"maxCoin", 0}}, 0},
    };
    for (const Case& c : cases) {
        Restart();
        // After Restart, which would wipe it, and before Load, which needs it.
        GlobalValue::SetLevelPass(c.levelPass);
        Load(c.scene, c.before);
        EXPECT_EQ(manager->currentLevel, std::stoi(c.scene));
        for (const auto& [key, value] : c.expected) EXPECT_EQ(Pref(key), value) << c.scene << " " << key;
        EXPECT_EQ(WeaponsShown(), c.weapons) << c.scene;
    }
}

TEST_F(LevelSetupTest, ArchersAndCannonsFollowTheUpgradesWithinTheRow) {
    struct Case { int upgrade; Prefs mode; int shown, available; };
    // The row holds 2 + upgrade archers, kept between 2 and 4: upgrade 1 gives 3, 10 gives 4 and
    // -3 gives 2. INT_MAX must give 4 too, so the sum may not overflow. In the dodge and switch
    // modes four archers are shown, yet AvailableAchers still follows the upgrade.
    const Case cases[] = {
        {0, {}, 2, 2},       {1, {}, 3, 3},               {10, {}, 4, 4},
        {-3, {}, 2, 2},      {INT_MAX, {}, 4, 4},        {0, {{"isMinigameDodge", 1}}, 4, 2},
        {1, {{"isSwitchLevel", 1}}, 4, 3},
    };
    for (const Case& c : cases) {
        Restart();
        GlobalValue::SetUpgradeArcher(c.upgrade);
        // One cannon for the positive upgrades, none otherwise, out of the two in the scene.
        GlobalValue::SetUpgradeCannon(c.upgrade > 0 ? 1 : 0);
        Load("30", c.mode);
        EXPECT_EQ(Shown(manager->archers), c.shown) << c.upgrade;
        EXPECT_EQ(manager->AvailableAchers, c.available) << c.upgrade;
        EXPECT_EQ(Shown(manager->cannons), c.upgrade > 0 ? 1 : 0) << c.upgrade;
    }
}

TEST_F(LevelSetupTest, EquipmentIsShownWhereTheLevelAllowsIt) {
    // Slow is left out on purpose, so the test also sees an unequipped item stay hidden.
    const Prefs equipped = {{"SpecialFireUse", 1}, {"SpecialShieldUse", 1}};
    Load("30", equipped);
    EXPECT_TRUE(manager->objSpecialFire->activeSelf());
    EXPECT_TRUE(manager->objSpecialShield->activeSelf());
    EXPECT_FALSE(manager->objSpecialSlow->activeSelf());
    // The setup also records the choice as a preference, which the refused scenes below must hold
    // at 0.
    EXPECT_EQ(Pref("objSpecialFire"), 1);
    EXPECT_TRUE(manager->isCanLoadBooster);

    // Two scenes that refuse equipment although the player owns it; the boosters are blocked there
    // as well.
    for (const char* scene : {"4", "705"}) {
        Reload(scene, equipped);
        EXPECT_FALSE(manager->objSpecialFire->activeSelf()) << scene;
        EXPECT_FALSE(manager->objSpecialShield->activeSelf()) << scene;
        EXPECT_EQ(Pref("objSpecialFire"), 0) << scene;
        EXPECT_FALSE(manager->isCanLoadBooster) << scene;
    }
}

TEST_F(LevelSetupTest, IdleSettingsComeFromTheHomeScenesKeys) {
    struct Case { Prefs prefs; bool idle100, idle50, automatic; };
    // With no keys stored, both idle modes are off and automatic use is on. When both keys are 1,
    // the 100 setting wins and is50Idle stays false. A value of -1 turns the 100 setting off,
    // which lets the 25 setting through and switches automatic use off.
    const Case cases[] = {
        {{}, false, false, true},
        {{{"GameMode100Idle", 1}, {"GameMode25Idle", 1}}, true, false, true},
        {{{"GameMode100Idle", -1}, {"GameMode25Idle", 1}}, false, true, false},
    };
    for (const Case& c : cases) {
        Reload("30", c.prefs);
        EXPECT_EQ(manager->isGameMode100Idle, c.idle100);
        EXPECT_EQ(manager->is50Idle, c.idle50);
        EXPECT_EQ(manager->UseBoostAutomatic, c.automatic);
    }
}

TEST_F(LevelSetupTest, EveryRunStartsItsArcherControlsAfresh) {
    // Values as an earlier run might leave them: some must be cleared at the start of the next,
    // others must survive it.
    const Prefs leftOver = {{"IncreaseArrow", 45}, {"countShootToTired", 30}, {"isExtraPower", 1},
                            {"IsTutorialExtraPower", 1}, {"tutorialToTired", 1}, {"maxCoin", 900},
                            {"isFnishAndGoToEpicMap", 1}, {"isDamageBoosterEnabled", 1}, {"IsGotGiftCoin2", 1}};
    // The two sides of a limit: IsTutorialExtraPower is cleared at level pass 5 but kept at 6.
    for (int levelPass : {5, 6}) {
        Restart();
        GlobalValue::SetLevelPass(levelPass);
        Load("30", leftOver);
        for (const char* key : {"IncreaseArrow", "countShootToTired", "isExtraPower", "isFnishAndGoToEpicMap",
                                "isDamageBoosterEnabled"})
            EXPECT_EQ(Pref(key), 0) << key;
        EXPECT_EQ(Pref("IsTutorialExtraPower"), levelPass <= 5 ? 0 : 1);
        EXPECT_EQ(Pref("tutorialToTired"), 1);  // created only when absent
        EXPECT_EQ(Pref("IsGotGiftCoin2"), 1);
        // This key was not among the leftovers, so the setup must have created it, while the
        // stored IsGotGiftCoin2 keeps its 1.
        EXPECT_TRUE(PlayerPrefs::HasKey("IsGotGiftCoin1"));
        EXPECT_TRUE(PlayerPrefs::HasKey("IsTutorialToBomb"));
    }
}

TEST_F(LevelSetupTest, ASceneThatIsNotALevelIsLeftAsItIs) {
    // The name has to be a number as a whole: "30b" is refused and not read as 30, and neither an
    // empty name nor a lone minus sign counts as one.
    for (const char* scene : {"", "Tutorial", "30b", "-"}) {
        Restart();
        Load(scene, {{"maxCoin", 900}, {"IncreaseArrow", 45}});
        EXPECT_EQ(manager->currentLevel, 0) << scene;
        EXPECT_EQ(Pref("maxCoin"), 900) << scene;
        EXPECT_EQ(Pref("IncreaseArrow"), 45) << scene;
        // Still the full row from Build; a real level without upgrades would have reduced it to
        // two.
        EXPECT_EQ(Shown(manager->archers), 4) << scene;
    }
    int level = 7;
    // Too large for an int, whose maximum is 2147483647. The parser reports failure and leaves the
    // output untouched, so callers keep their previous value.
    EXPECT_FALSE(LevelSetup::ParseLevel("99999999999", level));
    EXPECT_EQ(level, 7);
}

// --- completion

TEST_F(LevelSetupTest, WinningALevelMarksItsMode) {
    // Each scene is paired with the key that winning it sets to 1. Challenge numbers do not match
    // scene numbers directly: 709 marks Challenge3 and 715 marks Challenge6.
    const std::pair<const char*, const char*> cases[] = {
        {"201", "finishHistoryMode"},      {"202", "finishFinalMode"}, {"503", "Epic2"},
        {"511", "EpicSpecial"},            {"515", "Legendary2"},      {"521", "LegendarySpecial"},
        {"709", "Challenge3"},             {"715", "Challenge6"},      {"905", "ChallengeHiddenLevel"},
        {"701", "PassedDiscoveredLevel1"}, {"703", "PassedDiscoveredLevel2"},
    };
    for (const auto& [scene, key] : cases) {
        Reload(scene);
        // Checked before the win, so a key created by loading the level could not pass as a reward
        // for winning.
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << scene;
        Win();
        EXPECT_EQ(Pref(key), 1) << scene;
    }
    // The dodge mini-game marks nothing, whatever the level.
    Reload("202", {{"isMinigameDodge", 1}});
    Win();
    EXPECT_FALSE(PlayerPrefs::HasKey("finishFinalMode"));
}

TEST_F(LevelSetupTest, TheLateStoryGiftsArePaidOnce) {
    struct Case { const char* scene; int coins; };
    // The neighbouring level 178 shows that the gift depends on the exact level and not on general
    // progress.
    for (const Case c : {Case{"179", 10000}, Case{"189", 10000}, Case{"199", 20000}, Case{"178", 0}}) {
        Restart();
        GlobalValue::SetLevelPass(200);
        GlobalValue::SetSavedCoins(1000);
        // Load is used rather than Reload, since Reload would clear the record that the gift was
        // paid. After two wins level 179 must stand at 11000 coins, not 21000.
        for (int run = 0; run < 2; ++run) {  // the same scene loaded again: the store is kept
            Load(c.scene);
            Win();
        }
        EXPECT_EQ(GlobalValue::SavedCoins(), 1000 + c.coins) << c.scene;
    }
    // In the dodge mini-game the win leaves the gift's marker at 0, so it stays available for the
    // real level.
    Reload("199", {{"isMinigameDodge", 1}, {"IsGotGiftCoin3", 0}});
    Win();
    EXPECT_EQ(Pref("IsGotGiftCoin3"), 0);
}

TEST_F(LevelSetupTest, TheRunsEndPosesTheArchersInPlay) {
    Load("30");
    Win();
    // Without upgrades two archers are in play, and the hidden ones must not be posed.
    for (size_t i = 0; i < manager->archers.size(); ++i)
        EXPECT_EQ(manager->archers[i]->anim->GetBool("victory"), i < 2) << i;  // two in play, two hidden

    // The epic mode ends in victory poses even when the run is lost.
    Reload("30", {{"isPlayEpicGameMode", 1}});
    gm->StartGame();
    gm->GameOver();
    // The first archer is in play and the last is hidden, which is enough to tell the two groups
    // apart.
    EXPECT_TRUE(manager->archers[0]->anim->GetBool("victory"));
    EXPECT_FALSE(manager->archers[3]->anim->GetBool("victory"));
}

// --- the legendary mode's items

TEST_F(LevelSetupTest, LegendaryItemsAreSwitchedByTheSelection) {
    // A legendary scene starts with these items cleared, even though Build left the images shown.
    Load("513");
    for (Ref<GameObject>* obj : {&manager->objImageSlow, &manager->objImageShield, &manager->objImageTpm,
                                 &manager->objPoisonCloud, &manager->objGunFire, &manager->objGunEletric})
        EXPECT_FALSE((*obj)->activeSelf());
    EXPECT_TRUE(manager->objButtonBoost->activeSelf());  // the reset leaves the buttons alone
    EXPECT_FALSE(manager->isUseBoostSlow);
    EXPECT_FALSE(manager->isUseBoostShield);
    EXPECT_FALSE(manager->isUseBoostArcher);

    // Ten positional flags, so their order matters and the compiler cannot catch a swap. The three
    // set here show the slow and Tpm images and the poison cloud. The images bring their booster
    // switches along: the Tpm image goes with isUseBoostArcher.
    manager->EnableItemsToLegendaryMode(false, false, true, false, true, true, false, false, false, false);
    EXPECT_TRUE(manager->objImageSlow->activeSelf());
    EXPECT_TRUE(manager->objImageTpm->activeSelf());
    EXPECT_TRUE(manager->objPoisonCloud->activeSelf());
    EXPECT_FALSE(manager->objImageShield->activeSelf());
    EXPECT_TRUE(manager->isUseBoostSlow);
    EXPECT_TRUE(manager->isUseBoostArcher);
    EXPECT_FALSE(manager->isUseBoostShield);

    // Here true means hide. The two flags set take away the boost button and the weapons, and the
    // life button stays because its flag is false.
    manager->DisableItemsToLegendaryMode(true, false, false, false, false, false, false, false, true, false);
    EXPECT_FALSE(manager->objButtonBoost->activeSelf());
    EXPECT_FALSE(manager->objWeapons->activeSelf());
    EXPECT_TRUE(manager->objButtonLife->activeSelf());
    EXPECT_FALSE(manager->objImageSlow->activeSelf());  // the reset inside clears every image
    EXPECT_FALSE(manager->isUseBoostSlow);
}

}  // namespace
