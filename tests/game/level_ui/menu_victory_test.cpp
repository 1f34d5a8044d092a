/*
 * Checks the screen that follows a won level: how many stars it shows, when each appears, what is
 * saved and whether an advert is played. The tests go through WinWith, which sets the fortress's
 * life, wins level 12 and notes when the screen came up. The star timings are then measured from
 * that moment. Story mode has to be switched on by its pref before the win, because without it the
 * life left plays no part.
 */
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
#include "game/services/FakeAdService.h"
#include "tests/game/level_ui/LevelSceneFixture.h"

using namespace bowhold;

namespace {

class MenuVictoryTest : public test::LevelSceneFixture {
protected:
    // Wins level 12 with the fortress's real life at `fraction`, and lets the screen finish.
    void WinWith(float fraction) {
        GlobalValue::levelPlaying = 12;
        LoadLevel("12");
        fortress->maxHealth = 1000;
        // Set after the level has loaded, since the fortress is created with the scene.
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
    // The limits are 0.4 for three stars, 0.2 for two and anything above 0 for one.
    const std::vector<Case> cases = {{1, 3}, {0.4f, 3}, {0.39f, 2}, {0.2f, 2}, {0.19f, 1}, {0.001f, 1}, {0, 0}, {-0.5f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        Reload();
        SetPref("isLevelHistoryMode", 1);
        GlobalValue::LevelStar(12, 3);  // an earlier, better result is overwritten
        WinWith(c.fraction);
        // Each star takes 0.6 s and the buttons follow about 0.7 s after the last: with three
        // stars they are hidden at 2.45 s and shown by 2.55 s. The result is saved only then, so
        // the earlier 3 still stands at the first check.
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
    // A life of 0.1 would earn one star in the story.
    WinWith(0.1f);
    Advance(2.6);
    EXPECT_EQ(StarsShown(), 3);
    EXPECT_TRUE(Shown(victoryButtons));
    EXPECT_FALSE(PlayerPrefs::HasKey("LevelStars12"));
}

TEST_F(MenuVictoryTest, InterstitialOnlyWhenAskedLoadedAndAtMostOnce) {
    struct Case {
        int asked;
        bool loaded;
        int shown;
    };
    for (const Case& c : {Case{0, true, 0}, Case{1, true, 1}, Case{1, false, 0}}) {
        SCOPED_TRACE(testing::Message() << c.asked << c.loaded);
        FakeAdService ads;
        ads.loadsAtOnce = c.loaded;
        Reload();
        SetAdService(&ads);
        rt->app().platform = RuntimePlatform::Android;
        SetPref("isShowInterstitialAd", c.asked);
        WinWith(1);
        Advance(3);
        EXPECT_EQ(ads.Count("ShowInterstitial"), c.shown);
        // Called by hand after the screen had its chance. A loaded advert that was already shown
        // must not play again, so the count stays 1.
        victory->ShowInterstitialAd();
        EXPECT_EQ(ads.Count("ShowInterstitial"), c.loaded ? 1 : 0);
        EXPECT_EQ(ads.Count("LoadInterstitial"), 1);  // nothing is retried
        SetAdService(nullptr);
    }
}

}  // namespace
