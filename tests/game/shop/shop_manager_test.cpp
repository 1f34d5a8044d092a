/*
 * Drives the shop panel as a player would: switching tabs, swiping between pages, asking for free
 * coins and meeting locked tabs. Tests of the manager call BuildShop first, which wires a hidden
 * panel, and then Open, which shows it and runs a frame. Input is queued on the runtime and takes
 * effect in the next frame. ShownPage and ActiveHeader boil the scene down to an index each, so a
 * test can check that page and header agree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GlobalValue.h"
#include "game/shop/LockShopTab.h"
#include "game/shop/NotEnoughCoins.h"
#include "game/shop/ShopManager.h"
#include "tests/game/shop/ShopTestScene.h"

using namespace bowhold;

namespace {

class ShopManagerTest : public test::ShopTestScene {
protected:
    // A hidden shop panel holding the manager, three pages and their headers; Open shows it.
    void BuildShop() {
        shop = Make("ShopUI");
        // Stays hidden until Open, so the manager first becomes active with its pages, pictures
        // and headers already assigned.
        shop->SetActive(false);
        manager = Make("ShopManager", shop)->AddComponent<ShopManager>();
        for (const char* name : {"Upgrades", "Specials", "Boosts"}) pages.push_back(Make(name, shop));
        manager->shopPanels = {pages[0], pages[1], pages[2]};
        manager->buttonActiveImage = on;
        manager->buttonInActiveImage = off;
        manager->upgradeBut = Make("upgradeBut", shop)->AddComponent<Image>();
        manager->specialBut = Make("specialBut", shop)->AddComponent<Image>();
        manager->boostBut = Make("boostBut", shop)->AddComponent<Image>();
    }
    void Open() {
        shop->SetActive(true);
        Frames(1);
    }
    // Gives the index of the one page that is on, -1 when none is and -2 when several are: with
    // pages 0 and 2 on, the value goes -1, 0, -2. It reads each page's own flag, so hiding the
    // whole shop does not change the answer.
    int ShownPage() const {
        int shown = -1;
        for (size_t i = 0; i < pages.size(); ++i)
            if (pages[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
    // Which header shows the active picture; -1 for none, -2 for more than one.
    int ActiveHeader() const {
        const Image* headers[] = {manager->upgradeBut.get(), manager->specialBut.get(), manager->boostBut.get()};
        int active = -1;
        for (int i = 0; i < 3; ++i)
            if (headers[i]->sprite == on) active = active == -1 ? i : -2;
        return active;
    }
    // Press and release go into separate frames, so the manager sees a drag begin before it sees
    // it end.
    void Drag(Vector2 from, Vector2 to) {
        rt->input().QueuePress(from);
        Frames(1);
        rt->input().QueueRelease(to);
        Frames(1);
    }

    // Two distinct objects, because ActiveHeader recognises the active picture by its pointer.
    SpritePtr on = std::make_shared<Sprite>(), off = std::make_shared<Sprite>();
    GameObject* shop = nullptr;
    ShopManager* manager = nullptr;
    std::vector<GameObject*> pages;
};

TEST_F(ShopManagerTest, OpensOnTheFirstTabAndHeadersFollowTheShownPage) {
    BuildShop();
    Open();
    EXPECT_EQ(ShownPage(), 0);
    EXPECT_EQ(ActiveHeader(), 0);
    // The default of -1 proves that opening wrote a 0, which a missing key could not.
    EXPECT_EQ(PlayerPrefs::GetInt("isMyGetFreeCoin", -1), 0);

    // Goes by method name, so the name the manager answers to is tested too.
    manager->gameObject()->SendMessage("SwichPanel", pages[2]);
    EXPECT_EQ(ShownPage(), 2);
    EXPECT_EQ(ActiveHeader(), 2);
    EXPECT_EQ(manager->indexPanels, 2);
    manager->SwichPanel(Make("NotAPage"));  // ignored, but still clicks
    EXPECT_EQ(ShownPage(), 2);
    // One click for each of the two SwichPanel calls, and none for opening the shop.
    EXPECT_EQ(rec->Starts("soundClick"), 2);
    // No header has this index, so every one must end up with the inactive picture.
    manager->SetActiveBut(7);
    EXPECT_EQ(ActiveHeader(), -1);
}

TEST_F(ShopManagerTest, HorizontalSwipesTurnThePagesRoundAndOthersDoNothing) {
    BuildShop();
    Open();
    struct Case {
        const char* name;
        Vector2 from, to;
        int page;
    };
    // From the first page; the pages wrap round at both ends.
    const std::vector<Case> cases = {
        {"right from the first: the last", {800, 360}, {600, 360}, 2},
        {"left from the last: the first", {800, 360}, {600, 360}, 0},
        {"left again: the next", {800, 360}, {600, 380}, 1},
        {"too short", {800, 360}, {760, 360}, 1},
        {"diagonal", {800, 360}, {700, 460}, 1},
        {"right: back to the first", {600, 360}, {800, 360}, 0},
    };
    // This row's points run leftwards, so they are swapped to give a swipe to the right; from page
    // 0 that wraps back to page 2.
    Drag(cases[0].to, cases[0].from);  // a swipe to the right
    EXPECT_EQ(ShownPage(), 2) << cases[0].name;
    // Each row starts from the page the row before it left, so their order matters: 2, 0, 1, 1, 1,
    // 0. A drift of 20 over 200 across still turns the page, while 40 across, or 100 across with
    // 100 down, does not.
    for (size_t i = 1; i < cases.size(); ++i) {
        Drag(cases[i].from, cases[i].to);
        EXPECT_EQ(ShownPage(), cases[i].page) << cases[i].name;
        EXPECT_EQ(ActiveHeader(), ShownPage()) << cases[i].name;
    }
    EXPECT_EQ(rec->Starts("soundClick"), 0);  // swipes make no click
}

TEST_F(ShopManagerTest, TheReleaseOfThePressThatOpenedTheShopTurnsNoPage) {
    BuildShop();
    Open();
    shop->SetActive(false);
    rt->input().QueuePress({200, 100});  // pressed on the result screen's shop button
    Frames(1);
    shop->SetActive(true);
    // It ends 700 to the right and only 10 down, which would wrap to the last page if the manager
    // took the earlier press as the start of a swipe. The shop was hidden for that press, so it
    // must not count.
    rt->input().QueueRelease({900, 110});
    Frames(1);
    EXPECT_EQ(ShownPage(), 0);
}

TEST_F(ShopManagerTest, FreeCoinEntriesActOnlyOnAPhone) {
    for (const bool android : {false, true}) {
        SCOPED_TRACE(android ? "android" : "desktop");
        Rebuild();
        if (android) rt->app().platform = RuntimePlatform::Android;
        // The list still holds the objects of the previous pass, and BuildShop appends; without
        // this the manager would be given the old pages at 0 to 2.
        pages.clear();
        BuildShop();
        GameObject* holder = Make("NotEnoughCoins", shop);
        auto* dialog = holder->AddComponent<NotEnoughCoins>();
        dialog->Panel = Make("Panel", holder);
        Open();
        // The panel was made visible, so opening the shop must have hidden it; otherwise the
        // checks after the calls would prove nothing.
        ASSERT_FALSE(dialog->Panel->activeSelf());
        manager->MyGetFreeCoin();
        manager->OpenGetCoin(nullptr);
        EXPECT_EQ(dialog->Panel->activeSelf(), android);
        EXPECT_EQ(PlayerPrefs::GetInt("isLoadAdVideo", 0), android ? 1 : 0);
        // The counts cover both calls together, so on a phone just one of them may click.
        EXPECT_EQ(rec->Starts("soundClick"), android ? 1 : 0);
        EXPECT_EQ(rec->Starts("soundNotEnoughCoin"), android ? 1 : 0);
        rt->input().QueueKey(KeyCode::Escape);
        Frames(1);
        EXPECT_FALSE(dialog->Panel->activeSelf());
    }
}

TEST_F(ShopManagerTest, TabsOpenAtLevelsSevenFiftySevenAndNinetySeven) {
    struct Case {
        int reached;
        bool boosts, specials, epic;
    };
    // The rows sit in pairs on either side of each limit: 6 and 7, 56 and 57, 96 and 97.
    const Case cases[] = {{0, false, false, false}, {6, false, false, false},  {7, true, false, false},
                          {56, true, false, false}, {57, true, true, false},   {96, true, true, false},
                          {97, true, true, true},   {201, true, true, true}};
    GameObject* panel = Make("ShopUI");
    panel->SetActive(false);
    auto* locks = panel->AddComponent<LockShopTab>();
    locks->objInfoToLockBoost = Make("LockBoost", panel);
    locks->objInfoToLockSpecial = Make("LockSpecial", panel);
    locks->objInfoToLockEpic = Make("LockEpic", panel);
    // Two buttons per tab, so that handling just the first of a list fails.
    for (int i = 0; i < 2; ++i) {
        locks->objButtonsToHideBoost.emplace_back(Make("BuyBoost", panel));
        locks->objButtonsToHideSpecial.emplace_back(Make("BuySpecial", panel));
        locks->objButtonsToHideEpic.emplace_back(Make("BuyEpic", panel));
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reached);
        GlobalValue::SetLevelPass(c.reached);
        // No frame runs before the checks, so the locks have to be set by the act of showing.
        panel->SetActive(true);  // checked each time the shop is shown
        EXPECT_EQ(locks->objInfoToLockBoost->activeSelf(), !c.boosts);
        EXPECT_EQ(locks->objInfoToLockSpecial->activeSelf(), !c.specials);
        EXPECT_EQ(locks->objInfoToLockEpic->activeSelf(), !c.epic);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(locks->objButtonsToHideBoost[i]->activeSelf(), c.boosts);
            EXPECT_EQ(locks->objButtonsToHideSpecial[i]->activeSelf(), c.specials);
            EXPECT_EQ(locks->objButtonsToHideEpic[i]->activeSelf(), c.epic);
        }
        // Hidden again so that the next row's SetActive(true) is a real change.
        panel->SetActive(false);
    }
}

}  // namespace
