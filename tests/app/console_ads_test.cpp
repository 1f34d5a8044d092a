// The console's stand-in for a phone's ad network: a full rewarded video from the home scene's
// shop, through the pointer, with nothing made before `ads phone`.

#include <gtest/gtest.h>

#include <sstream>

#include "app/Console.h"
#include "content/Content.h"
#include "game/core/GlobalValue.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold::test {
namespace {

class ConsoleAdsTest : public RuntimeFixture {
protected:
    ConsoleAdsTest() {
        content::RegisterContent(*rt);
        content::CreateBootObjects();
    }
    std::string Run(const std::string& line, bool expectOk = true) {
        out.str("");
        err.str("");
        EXPECT_EQ(console.Execute(line), expectOk) << line << "\n" << err.str();
        return out.str();
    }
    std::ostringstream out, err;
    app::Console console{*rt, out, err};
};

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
