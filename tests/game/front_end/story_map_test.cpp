// The story map: what each level button shows for the progress, how swipes and the arrows turn
// the pages (with their wrap and the short turn during which presses wait), and which page the
// map opens on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalValue.h"
#include "game/front_end/Level.h"
#include "game/front_end/MapControllerUI.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold::test {
namespace {

// Tests two parts of the map that meet in the preferences. Level buttons compare their number with
// the stored progress, and the next level to play writes its world to currentWord. The map reads
// that key when it opens and shows the page one below the world's number. Keys must therefore be
// set before BuildMap or before the map is shown again. Turning a page takes time, so a test
// settles before it reads the result.
class StoryMapTest : public RuntimeFixture {
protected:
    static constexpr int kPages = 8;

    // A map of eight 1280-wide pages, built hidden and then opened.
    void BuildMap() {
        GameObject* canvas = Make("Canvas");
        canvas->AddComponent<Canvas>();
        mapObj = Make("MapUI", canvas);
        // Hidden while its fields are filled, because opening it is what picks the page and needs
        // the strip, the dots and the particles.
        mapObj->SetActive(false);
        map = mapObj->AddComponent<MapControllerUI>();
        map->BlockLevel = RectTransform::Of(*Make("BlockLevel", mapObj));
        map->howManyBlocks = kPages;
        // The width of one page. Page p puts the strip at x = -1280 * p.
        map->step = 1280;
        for (int i = 0; i < kPages; ++i) map->Dots.push_back(Make("Dot", mapObj)->AddComponent<Image>());
        // Playing on awake is switched off, so a system that plays was started by the map for its
        // world.
        for (Ref<ParticleSystem>* system : {&map->particleSpirits, &map->particleSnow}) {
            *system = Make("particles", mapObj)->AddComponent<ParticleSystem>();
            (*system)->main.playOnAwake = false;
        }
        mapObj->SetActive(true);
        Frames(1);
    }

    // Builds the button hidden, so that it first wakes with its number, world and parts in place.
    // The caller runs a frame before reading it.
    Level* MakeLevel(int level, int world) {
        GameObject* obj = Make("Level" + std::to_string(level));
        obj->SetActive(false);
        auto* l = obj->AddComponent<Level>();
        l->level = level;
        l->world = world;
        l->myButton = obj->AddComponent<Button>();
        l->numberTxt = Make("Number", obj)->AddComponent<Text>();
        for (Ref<GameObject>* mark : {&l->imgLock, &l->imgOpen, &l->imgPass, &l->starGroup}) *mark = Make("mark", obj);
        // The stars are children of the group, so hiding the group hides them even while they are
        // active themselves.
        for (Ref<GameObject>* star : {&l->star1, &l->star2, &l->star3}) *star = Make("star", l->starGroup.get());
        obj->SetActive(true);
        return l;
    }

    int Page() const { return map->currentPos; }
    float StripX() const { return map->BlockLevel->anchoredPosition.x; }
    // Press and release fall in separate frames, so the map sees a start and an end and can
    // measure the distance between them.
    void Swipe(Vector2 from, Vector2 to) {
        rt->input().QueuePress(from);
        Frames(1);
        rt->input().QueueRelease(to);
        Frames(1);
    }
    // Long enough for a page turn to finish, after which the page and the strip agree and presses
    // count again.
    void Settle() { Advance(0.3); }
    // Takes the parents into account, and an unset reference counts as not shown.
    static bool Shown(const Ref<GameObject>& g) { return g && g->activeInHierarchy(); }
    static int StarsShown(const Level& l) {
        int n = 0;
        for (const Ref<GameObject>* s : {&l.star1, &l.star2, &l.star3}) n += Shown(*s);
        return n;
    }

    GameObject* mapObj = nullptr;
    MapControllerUI* map = nullptr;
};

TEST_F(StoryMapTest, LevelButtonsShowLockedOpenAndPassedWithTheirStars) {
    // With 12 levels passed, 13 is the next to play and 14 is still locked.
    GlobalValue::SetLevelPass(12);
    GlobalValue::LevelStar(5, 2);
    struct Case {
        int level, world;
        bool lock, open, pass, interactable;
        int stars;
    };
    const Case cases[] = {
        {13, 2, false, true, false, true, 0},  // the next to play: no stars yet
        {14, 2, true, false, false, false, 0},
        {5, 1, false, false, true, true, 2},
        {7, 1, false, false, true, true, 3},  // never stored: three
        {1, 1, false, false, true, true, 3},
    };
    for (const Case& c : cases) {
        Level* l = MakeLevel(c.level, c.world);
        Frames(1);
        EXPECT_EQ(Shown(l->imgLock), c.lock) << c.level;
        EXPECT_EQ(Shown(l->imgOpen), c.open) << c.level;
        EXPECT_EQ(Shown(l->imgPass), c.pass) << c.level;
        EXPECT_EQ(l->myButton->interactable, c.interactable) << c.level;
        EXPECT_EQ(StarsShown(*l), c.stars) << c.level;
        EXPECT_EQ(l->numberTxt->text, std::to_string(c.level));
    }
    // Checked after all the rows: the passed levels of world 1 were made later and did not
    // overwrite the world of the open level.
    EXPECT_EQ(PlayerPrefs::GetInt("currentWord", 0), 2);  // level 13's world

    GlobalValue::SetLevelPass(0);
    Level* first = MakeLevel(1, 1);
    Frames(1);
    // The first level sets its three stars even before it is passed; they show with the group.
    for (const Ref<GameObject>* star : {&first->star1, &first->star2, &first->star3}) EXPECT_TRUE((*star)->activeSelf());
    // One level past the end of the game has nothing to show, so its button switches itself off.
    Level* beyond = MakeLevel(GlobalValue::finishGameAtLevel + 1, 8);
    Frames(1);
    EXPECT_FALSE(beyond->gameObject()->activeSelf());
}

TEST_F(StoryMapTest, ButtonsRefreshInTheFrameTheProgressChanges) {
    GlobalValue::SetLevelPass(0);
    Level* l = MakeLevel(30, 3);
    Frames(1);
    // Establishes that the level was locked, so the pass mark below is a real change.
    ASSERT_TRUE(Shown(l->imgLock));
    GlobalValue::SetLevelPass(70);
    // Raising this key asks buttons that are already showing to read the progress again.
    PlayerPrefs::SetInt("isUpdateLevelUnlock", 1);
    Frames(1);
    EXPECT_TRUE(Shown(l->imgPass));
    EXPECT_EQ(PlayerPrefs::GetInt("currentWord", 0), 8);  // every story level passed: the coming-soon world
}

TEST_F(StoryMapTest, ButtonsReadTheProgressAgainWhenTheMapReopens) {
    GlobalValue::SetLevelPass(0);
    Level* l = MakeLevel(30, 3);
    Frames(1);
    l->gameObject()->SetActive(false);
    GlobalValue::SetLevelPass(40);  // changed while the map was closed: no frame saw the refresh key
    // No frame runs before the checks, so the refresh has to happen as the button is enabled.
    l->gameObject()->SetActive(true);
    EXPECT_TRUE(Shown(l->imgPass));
    EXPECT_TRUE(l->myButton->interactable);
}

TEST_F(StoryMapTest, TheMapOpensOnTheStoredWorldOrOnTheLastPageAfterTheStory) {
    PlayerPrefs::SetInt("currentWord", 3);
    BuildMap();
    EXPECT_EQ(Page(), 2);
    // World 3 is page 2, and 2 * 1280 = 2560 to the left.
    EXPECT_FLOAT_EQ(StripX(), -2560);
    // The dot of the current page is drawn larger than the others, 35 against 15.
    EXPECT_EQ(map->Dots[2]->rectTransform()->sizeDelta, (Vector2{35, 35}));
    EXPECT_EQ(map->Dots[0]->rectTransform()->sizeDelta, (Vector2{15, 15}));
    EXPECT_TRUE(map->particleSnow->isPlaying());  // a winter world
    EXPECT_FALSE(map->particleSpirits->isPlaying());

    mapObj->SetActive(false);
    // currentWord still points to an earlier page, so landing on page 7 shows that this request
    // comes first.
    PlayerPrefs::SetInt("isFnishAndGoToNextGame", 1);
    mapObj->SetActive(true);
    EXPECT_EQ(Page(), kPages - 1);
}

TEST_F(StoryMapTest, SwipesTurnPagesOnlyWhenLongAndLevelEnough) {
    // World 2 opens page 1, which leaves a page on either side to turn to.
    PlayerPrefs::SetInt("currentWord", 2);
    BuildMap();
    struct Case {
        const char* what;
        Vector2 from, to;
        int page;
    };
    // The rows share one map, so each page follows from the row before: 1, 1, then 2, then back to
    // 1. The short swipe moves 20 across. The diagonal moves 71 both ways, far enough but not
    // level enough.
    const Case cases[] = {
        {"short", {600, 300}, {580, 300}, 1},
        {"diagonal", {600, 300}, {529, 229}, 1},
        {"left: forward", {600, 300}, {400, 320}, 2},
        {"right: back", {400, 300}, {600, 290}, 1},
    };
    for (const Case& c : cases) {
        Swipe(c.from, c.to);
        // A turn under way ignores input, so the next swipe has to wait for it.
        Settle();
        EXPECT_EQ(Page(), c.page) << c.what;
    }
}

TEST_F(StoryMapTest, TheReleaseOfThePressThatOpenedTheMapIsNoSwipe) {
    PlayerPrefs::SetInt("currentWord", 1);
    // Pressed before the map exists, so the map has seen no start for the release that follows.
    // Measured from a start of 0, it would be 640 across and could pass for a long swipe.
    rt->input().QueuePress({640, 300});
    Frames(1);
    BuildMap();
    rt->input().QueueRelease({640, 300});
    Frames(1);
    Settle();
    EXPECT_EQ(Page(), 0);
}

TEST_F(StoryMapTest, TurnsWrapAtBothEndsAndWaitForTheTurnUnderWay) {
    PlayerPrefs::SetInt("currentWord", 1);
    BuildMap();
    map->Pre();
    Settle();
    EXPECT_EQ(Page(), kPages - 1);
    // Back from page 0 wraps to page 7, at -1280 * 7 = -8960.
    EXPECT_FLOAT_EQ(StripX(), -1280.0f * (kPages - 1));
    map->Next();
    Settle();
    EXPECT_EQ(Page(), 0);
    EXPECT_FLOAT_EQ(StripX(), 0);

    map->Next();
    // Two frames start the turn without finishing it.
    Frames(2);
    map->Next();  // still turning: ignored
    EXPECT_FLOAT_EQ(StripX(), 0);  // the strip moves once the screen is dark
    Settle();
    // Page 1 and not 2: the second press was dropped, not kept for later.
    EXPECT_EQ(Page(), 1);
    EXPECT_FLOAT_EQ(StripX(), -1280);
    EXPECT_TRUE(map->allowPressButton);
}

}  // namespace
}  // namespace bowhold::test
