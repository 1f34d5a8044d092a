#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/defence/TheFortrest.h"
#include "game/level_ui/Menu_Victory.h"
#include "game/services/AdService.h"
#include "tests/game/level_ui/LevelSceneFixture.h"

using namespace bowhold;

namespace {

class LoadedInterstitial : public IAdService {
public:
    int shown = 0;
    void Initialize(std::function<void()>) override {}
    void RequestInterstitial() override {}
    void DestroyAd() override {}
    bool IsInterstitialLoaded() const override { return true; }
    void ShowInterstitial() override { ++shown; }
};

class MenuVictoryTest : public test::LevelSceneFixture {
protected:
    // Wins level 12 with the fortress's real life at `fraction`, and lets the screen finish.
    void WinWith(float fraction) {
        GlobalValue::levelPlaying = 12;
        LoadLevel("12");
        fortress->maxHealth = 1000;
        fortress->currentHealth = 1000 * fraction;
        gm->StartGame();
        gm->Victory();
        for (int i = 0; i < 180 && !Shown(victoryUI); ++i) Frames(1);
        ASSERT_TRUE(Shown(victoryUI));
        shownAt = rt->time().time;
    }
    int StarsShown() const {
        int n = 0;
        for (GameObject* s : stars) n += Shown(s);
        return n;
    }
    double shownAt = 0;
};

TEST_F(MenuVictoryTest, StoryStarsFollowTheFortresssRealLife) {
    struct Case {
        float fraction;
        int stars;
    };
    const std::vector<Case> cases = {{1, 3}, {0.4f, 3}, {0.39f, 2}, {0.2f, 2}, {0.19f, 1}, {0.001f, 1}, {0, 0}, {-0.5f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        Reload();
        SetPref("isLevelHistoryMode", 1);
        GlobalValue::LevelStar(12, 3);  // an earlier, better result is overwritten
        WinWith(c.fraction);
        AdvanceTo(shownAt, 0.6 * c.stars + 0.65);
        EXPECT_FALSE(Shown(victoryButtons));
        EXPECT_EQ(GlobalValue::LevelStar(12), 3);
        AdvanceTo(shownAt, 0.6 * c.stars + 0.75);
        EXPECT_TRUE(Shown(victoryButtons));
        EXPECT_EQ(StarsShown(), c.stars);
        EXPECT_EQ(victory->starsNumber, c.stars);
        EXPECT_EQ(GlobalValue::LevelStar(12), c.stars);
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(rec->Starts("soundStar" + std::to_string(i)), i <= c.stars ? 1 : 0);
    }
}

TEST_F(MenuVictoryTest, StarsAppearOneByOne) {
    SetPref("isLevelHistoryMode", 1);
    WinWith(1);
    EXPECT_EQ(StarsShown(), 0);
    AdvanceTo(shownAt, 0.65);
    EXPECT_TRUE(Shown(stars[0]));
    EXPECT_FALSE(Shown(stars[1]));
    AdvanceTo(shownAt, 1.25);
    EXPECT_TRUE(Shown(stars[1]));
    EXPECT_FALSE(Shown(stars[2]));
    AdvanceTo(shownAt, 1.85);
    EXPECT_EQ(StarsShown(), 3);
}

TEST_F(MenuVictoryTest, OutsideTheStoryEveryVictoryShowsThreeStarsAndSavesNone) {
    WinWith(0.1f);
    Advance(2.6);
    EXPECT_EQ(StarsShown(), 3);
    EXPECT_TRUE(Shown(victoryButtons));
    EXPECT_FALSE(PlayerPrefs::HasKey("LevelStars12"));
}

TEST_F(MenuVictoryTest, InterstitialOnlyWhenAskedAndAtMostOnce) {
    LoadedInterstitial ads;
    for (int asked : {0, 1}) {
        SCOPED_TRACE(asked);
        Reload();
        SetAdService(&ads);
        ads.shown = 0;
        SetPref("isShowInterstitialAd", asked);
        WinWith(1);
        Advance(3);
        EXPECT_EQ(ads.shown, asked);
        victory->ShowInterstitialAd();
        EXPECT_EQ(ads.shown, 1);
    }
    SetAdService(nullptr);
}

}  // namespace
