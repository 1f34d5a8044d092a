// The shop as the scenes build it: in a level's result screen and in the home scene, pressed
// through the pointer; its texts in both languages; and the checked price file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "content/LevelData.h"
#include "content/shop/ShopCatalogue.h"
#include "content/shop/ShopData.h"
#include "content/shop/ShopPanel.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/services/GameMode.h"
#include "game/shop/ShopItemCard.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold::test {
namespace {

// Each test gets a runtime with the content registered and the boot objects made, in that order,
// before it loads a scene.
class ShopPanelTest : public RuntimeFixture {
protected:
    ShopPanelTest() {
        content::RegisterContent(*rt);
        content::CreateBootObjects();
    }
    // A press and a release at the widget's centre, as a finger would.
    void Press(const char* name) {
        // A failed ASSERT leaves Press only, not the calling test, so the checks after a missing
        // widget still run and may fail in turn.
        GameObject* widget = rt->FindShown(name);
        ASSERT_TRUE(widget) << name;
        const Vector2 at = widget->GetComponent<RectTransform>()->GetScreenRect().center();
        // Press and release are queued with a frame run after each, so the widget meets them in
        // separate frames.
        rt->input().QueuePress(at);
        Frames(1);
        rt->input().QueueRelease(at);
        Frames(1);
    }
    std::string Label(const char* object, const char* child) const {
        if (GameObject* obj = rt->FindShown(object))
            for (Transform* t : obj->transform().children())
                if (t->gameObject()->name == child) return t->gameObject()->GetComponent<Text>()->text;
        return "<none>";
    }
    void WinLevel(int level) {
        GlobalValue::levelPlaying = level;
        rt->LoadSceneNow(std::to_string(level));
        // The scene runs for 90 frames before the win is forced, since Victory needs the
        // GameManager instance of the level just loaded.
        Frames(90);
        GameManager::Instance->Victory();
        Advance(6);  // the stars and the buttons are out
    }
};

TEST_F(ShopPanelTest, AResultScreenOpensTheShopAndItsCardsBuyThroughThePointer) {
    GlobalValue::SetLevelPass(10);
    WinLevel(3);
    // Set after the win, so whatever the victory pays is overwritten and the sums below start from
    // exactly 1500.
    GlobalValue::SetSavedCoins(1500);
    Press("ButtonShop");
    Advance(0.5);
    ASSERT_TRUE(rt->FindShown("objShop"));
    // Only the first tab's cards are expected here, as no tab header has been pressed yet.
    for (const std::string& name : content::ShopCardNames()[0]) EXPECT_TRUE(rt->FindShown(name)) << name;
    EXPECT_EQ(Label("BuyArchers", "Price"), "1000");

    Press("BuyArchers");
    // 1500 less the price of 1000 leaves 500, too little for a second archer upgrade.
    EXPECT_EQ(GlobalValue::SavedCoins(), 500);
    EXPECT_EQ(GlobalValue::UpgradeArcher(), 1);
    Press("BuyArchers");  // 500 left: refused, and the notice floats
    Frames(1);
    EXPECT_EQ(GlobalValue::UpgradeArcher(), 1);
    EXPECT_TRUE(rt->FindShown("objNotEnoughCoin"));

    Press("ButtonCloseShop");
    Advance(0.5);
    EXPECT_FALSE(rt->FindShown("objShop"));
    EXPECT_TRUE(rt->FindShown("ButtonShop"));  // the result screen's buttons are back
}

TEST_F(ShopPanelTest, TheHomeScenesShopHoldsEveryCardOnItsTabs) {
    PlayerPrefs::SetInt("IsShowHistoryOfGame", 1);
    GlobalValue::SetLevelPass(100);
    rt->LoadSceneNow("Menu");
    Frames(30);
    Press("OpenShop");
    Advance(0.5);
    const auto& tabs = content::ShopCardNames();
    // The headers stand in the order of ShopCardNames, as one index picks both the header and its
    // cards. A new tab needs its header added here.
    const char* headers[] = {"upgradeBut", "specialBut", "boostBut"};
    for (size_t tab = 0; tab < tabs.size(); ++tab) {
        Press(headers[tab]);
        for (const std::string& name : tabs[tab]) {
            GameObject* card = rt->FindShown(name);
            ASSERT_TRUE(card) << name;
            EXPECT_TRUE(card->GetComponent<ShopItemCard>()) << name;
            // A card's buy button is named "Buy" plus the card's name, such as BuyDoubleArrow for
            // DoubleArrow.
            EXPECT_TRUE(rt->FindShown(("Buy" + name).c_str())) << name;
        }
    }
    // The loop leaves the last tab open and Label finds shown objects only, so this card has to be
    // on that tab.
    EXPECT_EQ(Label("DoubleArrow", "Current"), "CURRENT: 2");
    // Without rewarded videos there is no free-coins entry to press in vain.
    EXPECT_EQ(rt->FindShown("ButtonFreeCoins"), nullptr);
}

// A phrase spelled alike in both languages fails too, so a text left untranslated by copying is
// noticed.
TEST_F(ShopPanelTest, EveryShopTextHasBothLanguages) {
    for (const Phrase& p : content::AllShopPhrases()) {
        EXPECT_FALSE(std::string(p.en).empty());
        EXPECT_FALSE(std::string(p.pt).empty()) << p.en;
        EXPECT_NE(std::string(p.en), std::string(p.pt)) << p.en;
    }
}

TEST_F(ShopPanelTest, ThePriceFileIsCheckedFieldByField) {
    // Fifteen prices without braces or a closing comma; each case adds the sixteenth,
    // epicLightningWeaponPrice, or omits it. The key upgradeLongShootrice is spelled like the
    // GameMode field checked below, so the two must change together.
    const std::string prices =
        R"("doubleArrowPrice": 1, "tripleArrowPrice": 2, "poisonArrowPrice": 3, "freezeArrowPrice": 4,
        "upgradeFortressPrice": 5, "upgradeLongShootrice": 6, "upgradeArcherPrice": 7, "upgradeCannonPrice": 8,
        "specialFirePrice": 9, "specialDamagePrice": 10, "specialShieldPrice": 11, "specialSlowPrice": 12,
        "isIncreasesFirePrice": 13, "epicPoisonCloudPrice": 14, "epicFireWeaponPrice": 15)";
    struct Case {
        std::string text;
        std::string error;  // a part of the message; empty when the file is good
    };
    // In order: a complete file, a missing price, a negative price, an unknown key, and no prices
    // block at all.
    const std::vector<Case> cases = {
        {"{\"prices\": {" + prices + ", \"epicLightningWeaponPrice\": 16}, \"watchVideoAdRewarded\": 300}", ""},
        {"{\"prices\": {" + prices + "}}", "epicLightningWeaponPrice"},
        {"{\"prices\": {" + prices + ", \"epicLightningWeaponPrice\": -1}}", "epicLightningWeaponPrice"},
        {"{\"prices\": {" + prices + ", \"epicLightningWeaponPrice\": 1, \"goldPrice\": 2}}", "goldPrice"},
        {"{\"watchVideoAdRewarded\": 300}", "prices"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // A fresh GameMode for each case keeps the prices of the good file out of the later check
        // for untouched values.
        GameMode* mode = Add<GameMode>("GameMode");
        try {
            content::ParseShopData(c.text, "shop.json", *mode);
            // Reached only when parsing did not throw, so a bad file that is accepted fails here.
            EXPECT_TRUE(c.error.empty());
            EXPECT_EQ(mode->epicLightningWeaponPrice, 16);
            EXPECT_EQ(mode->upgradeLongShootrice, 6);
            EXPECT_EQ(mode->watchVideoAdRewarded, 300);
        } catch (const content::LevelDataError& e) {
            // For the good file the error is empty and find matches at position 0, so this check
            // alone would pass. The emptiness check below is what reports a good file that was
            // refused.
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("shop.json"), std::string::npos) << e.what();
            EXPECT_FALSE(c.error.empty()) << e.what();
            // The text offers 7 for this price in the cases that have prices, so 1000 shows that a
            // refused file is not applied in part.
            EXPECT_EQ(mode->upgradeArcherPrice, 1000);  // left as it was
        }
    }
}

}  // namespace
}  // namespace bowhold::test
