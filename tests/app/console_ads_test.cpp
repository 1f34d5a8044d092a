// The console's stand-in for a phone's ad network: a full rewarded video from the home scene's
// shop, through the pointer, with nothing made before `ads phone`.

#include <gtest/gtest.h>

#include <sstream>

#include "app/Console.h"
#include "content/Content.h"
#include "game/core/GlobalValue.h"
#include "tests/support/app/ConsoleFixture.h"

namespace bowhold::test {
namespace {

using ConsoleAdsTest = ConsoleFixture;

TEST_F(ConsoleAdsTest, APhonesRewardedVideoFromTheHomeScenesShop) {
    Run("ads load", false);
    EXPECT_NE(err.str().find("ads phone"), std::string::npos);
    Run("frames 2");
    Run("ads phone");  // after GameMode's start: it makes its video now
    Run("prefs set IsShowHistoryOfGame int 1");
    Run("load Menu");
    Run("advance 1");
    Run("click OpenShop");
    Run("advance 1");
    Run("ads earn", false);  // nothing on screen yet
    Run("ads load");
    Run("click ButtonFreeCoins");
    Run("frames 2");
    Run("click buttonAdRewarded");
    const int before = GlobalValue::SavedCoins();
    Run("ads earn");
    Run("ads close");
    Run("frames 2");
    EXPECT_EQ(GlobalValue::SavedCoins(), before + 500);
    EXPECT_EQ(Run("widgets objRewarded").find("+500") != std::string::npos, true) << out.str();
    const std::string log = Run("ads log");
    EXPECT_NE(log.find("ads: ShowRewarded"), std::string::npos) << log;
    EXPECT_EQ(log.find("analytics:"), std::string::npos) << log;
}

}  // namespace
}  // namespace bowhold::test
