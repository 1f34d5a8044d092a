// A full-screen panel hides the pictures it covers while shown and gives back only what it hid.

#include <gtest/gtest.h>

#include "game/front_end/CoverWhileShown.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold::test {
namespace {

using CoverWhileShownTest = RuntimeFixture;

TEST_F(CoverWhileShownTest, HidesWhatItCoversAndRestoresOnlyThat) {
    GameObject* sky = Make("Sky");
    GameObject* hiddenAlready = Make("Title");
    hiddenAlready->SetActive(false);
    GameObject* panel = Make("MapUI");
    panel->SetActive(false);
    panel->AddComponent<CoverWhileShown>()->covered = {sky, hiddenAlready};

    panel->SetActive(true);
    EXPECT_FALSE(sky->activeSelf());
    panel->SetActive(false);
    EXPECT_TRUE(sky->activeSelf());
    EXPECT_FALSE(hiddenAlready->activeSelf());
}

}  // namespace
}  // namespace bowhold::test
