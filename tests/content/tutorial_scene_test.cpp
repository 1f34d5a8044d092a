/*
 * Plays the tutorial from its first lesson to the home menu through queued pointer events. When
 * the queue is empty and the words are on screen, Decide turns the current lesson into gestures,
 * and Act hands over one event before each frame. Gestures, clicks and pauses share that one
 * queue, so they play strictly in the order they were added. The test records the lessons it meets
 * and then checks the win, the saved values and the way home.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/ui/TutorialScene.h"
#include "engine/FindInTree.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/defence/ArcherManager.h"
#include "game/level_ui/MenuManager.h"
#include "game/level_ui/TutorialSteps.h"
#include "tests/support/game/RuntimeFixture.h"

using namespace bowhold;
using namespace bowhold::test;

namespace {

using Step = TutorialSteps::Step;

// A screen point in the open field, used for the taps that shoot and for those that wake the
// archers.
const Vector2 kField{820, 300};

// A new player working through the tutorial with the mouse, one pointer event a frame.
class TutorialSceneTest : public RuntimeFixture {
protected:
    TutorialSceneTest() {
        content::RegisterContent(*rt);
        content::CreateBootObjects();
    }

    struct Event {
        enum Kind { Press, Move, Release, Wait } kind;
        Vector2 at;
    };

    void Tap(Vector2 at) {
        events_.push_back({Event::Press, at});
        events_.push_back({Event::Release, at});
    }
    // Eight events, so eight frames: a press, six moves and a release. From x 500 to 900 the third
    // move is at 700, and the sixth is already at the end point, where the release follows.
    void Swipe(Vector2 from, Vector2 to) {
        events_.push_back({Event::Press, from});
        for (int i = 1; i <= 6; ++i) events_.push_back({Event::Move, Vector2::Lerp(from, to, i / 6.0f)});
        events_.push_back({Event::Release, to});
    }
    void Wait(int frames) {
        for (int i = 0; i < frames; ++i) events_.push_back({Event::Wait, {}});
    }
    // Only queues the tap; nothing is pressed until Act has run. It returns false and queues
    // nothing when the object is missing, has no RectTransform or is inactive, so a caller can try
    // another button.
    bool Click(const std::string& name, GameObject* within = nullptr) {
        GameObject* obj = within ? FindInTree(within, name) : GameObject::Find(name);
        const RectTransform* rect = obj ? obj->GetComponent<RectTransform>() : nullptr;
        if (!rect || !obj->activeInHierarchy()) return false;
        Tap(rect->GetScreenRect().center());
        Wait(20);
        return true;
    }

    // A Wait event matches none of the three kinds below, so its frame passes without new input.
    void Act() {
        if (events_.empty()) return;
        const Event e = events_.front();
        events_.pop_front();
        InputState& input = rt->input();
        if (e.kind == Event::Press) input.QueuePress(e.at);
        if (e.kind == Event::Move) input.QueueMove(e.at);
        if (e.kind == Event::Release) input.QueueRelease(e.at);
    }

    // The limit grows with the archers: with 3 available, 30 counted shots are still fine and the
    // 31st makes them tired. Without an ArcherManager nobody is tired.
    static bool Tired() {
        const ArcherManager* archers = ArcherManager::Instance;
        return archers && PlayerPrefs::GetInt("countShootToTired", 0) > 10 * archers->AvailableAchers;
    }

    // What the words on screen ask for.
    void Decide(Step step) {
        // Tiredness comes before the lesson. WakeArchers has no case of its own below: this double
        // tap answers it, with the second press six frames after the first.
        if (Tired()) {
            Tap(kField);
            Wait(4);
            Tap(kField);
            Wait(20);
            return;
        }
        switch (step) {
            case Step::ArrowPower: Tap(kField); Wait(8); break;
            case Step::ExtraPower: Swipe({500, 300}, {900, 300}); Wait(30); break;
            case Step::SpeedUp: Swipe({820, 500}, {820, 150}); Wait(30); break;
            // If the button is not shown yet, nothing is queued, and Decide is asked again on the
            // next frame.
            case Step::StrongerCastle: Click("ButtonStrongerCastle"); break;
            case Step::ArrowItem:
                // The item button is tried first. While it is hidden the boost button is pressed
                // instead, and a later decision tries the item again.
                if (!Click("FA_Button")) Click("buttonBoost");
                break;
            default: Wait(10); break;
        }
    }

    std::deque<Event> events_;
};

TEST_F(TutorialSceneTest, ANewPlayerLearnsEveryControlAndGoesHome) {
    // Emptied before the scene loads, so the one arrow found afterwards can only be the lent one.
    GlobalValue::SetItemFreeze(0);
    rt->LoadSceneNow(content::kTutorialScene);
    Frames(1);
    auto* guide = rt->FindObjectOfType<TutorialSteps>();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(GlobalValue::ItemFreeze(), 1) << "one freeze arrow lent for the lesson";
    Frames(1);
    const GameObject* coins = MenuManager::Instance->objCoinGetInGame.get();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->name, "CoinGetInGame");
    EXPECT_FALSE(coins->activeInHierarchy()) << "a level that pays no coins shows no counter, its icon included";

    std::vector<Step> seen;
    bool reminded = false;  // tired again in a later lesson, the words ask for the double tap
    // A limit on the runtime's clock, so a lesson that never completes ends in a failed check and
    // not an endless loop.
    const double limit = rt->time().realtimeSinceStartup + 400;
    while (rt->time().realtimeSinceStartup < limit && !MenuManager::Instance->VictotyUI->activeInHierarchy()) {
        // stepTexts[1] holds the words of the waking lesson. Seeing them while the step is already
        // past WakeArchers means the reminder has replaced the later lesson's own words.
        if (Tired() && guide->step() > Step::WakeArchers && guide->textStep->text == guide->stepTexts[1])
            reminded = true;
        if (events_.empty() && guide->objStep->activeSelf()) {
            // Repeated decisions within one lesson are recorded once, but a return to an earlier
            // lesson would be listed again and break the expected order.
            if (seen.empty() || seen.back() != guide->step()) seen.push_back(guide->step());
            Decide(guide->step());
        }
        Act();
        Frames(1);
    }
    ASSERT_TRUE(MenuManager::Instance->VictotyUI->activeInHierarchy()) << "lessons seen: " << seen.size();
    const std::vector<Step> order = {Step::ArrowPower, Step::WakeArchers,    Step::ExtraPower, Step::SpeedUp,
                                     Step::StrongerCastle, Step::ArrowItem, Step::Finish};
    EXPECT_EQ(seen, order);
    EXPECT_TRUE(reminded);
    EXPECT_EQ(GameManager::Instance->State, GameState::Success);
    EXPECT_EQ(GlobalValue::ItemFreeze(), 0) << "the lent arrow goes back";
    EXPECT_EQ(GlobalValue::LevelPass(), 2) << "the tutorial is no story level";
    GameObject* buttons = MenuManager::Instance->objVictoryButtons.get();
    // activeSelf reads the button's own switch, as the group around it may still be hidden until
    // the stars are done.
    EXPECT_FALSE(FindInTree(buttons, "ButtonNext")->activeSelf());
    EXPECT_FALSE(FindInTree(buttons, "ButtonRetry")->activeSelf()) << "a first win offers the way home only";
    Frames(2);
    EXPECT_EQ(PlayerPrefs::GetInt("TutorialSceneDone", 0), -1);

    for (int i = 0; i < 600 && !buttons->activeInHierarchy(); ++i) Frames(1);  // after the stars
    // Click refuses an inactive button, so the wait above has to come first. The search stays
    // inside the victory buttons.
    ASSERT_TRUE(Click("ButtonHome", buttons));
    // The tap is only queued so far, behind any events left from the last lesson, so Act must go
    // on running until the scene changes.
    for (int i = 0; i < 120 && rt->ActiveSceneName() != "Menu"; ++i) {
        Act();
        Frames(1);
    }
    EXPECT_EQ(rt->ActiveSceneName(), "Menu");
}

}  // namespace
