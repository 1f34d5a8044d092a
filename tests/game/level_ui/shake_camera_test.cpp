/*
 * Enables a disabled ShakeCamera twice and follows it from waiting, through shaking, to rest. The
 * scene builder puts the camera exactly on its cameraOrigin, so a shift from that point can be
 * read as shake. The second round shows that the component can start over after its shake time has
 * run down to 0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "game/level_ui/ShakeCamera.h"
#include "tests/support/game/RuntimeFixture.h"

using namespace bowhold;

namespace {

class ShakeCameraTest : public test::RuntimeFixture {
protected:
    // A disabled shake on a camera at rest, as the scene holds it until an explosion.
    ShakeCamera* MakeShake() {
        ShakeCamera* shake = nullptr;
        rt->RegisterScene("1", [&shake](Scene&) {
            GameObject* cam = GameObject::Create("Main Camera");
            cam->transform().SetPosition({1, 2, -10});
            shake = cam->AddComponent<ShakeCamera>();
            shake->cameraOrigin = {1, 2, -10};
            shake->strength = {0.4f, 0.2f, 0};
            shake->shakeTime = 0.5f;
            shake->delay = 0.25f;
            shake->SetEnabled(false);
        });
        rt->LoadSceneNow("1");
        return shake;
    }
    Vector3 At(const ShakeCamera* s) const { return s->transform()->position(); }
};

TEST_F(ShakeCameraTest, EachEnableShakesAfterItsDelayWithinTheDecayingStrengthThenRests) {
    ShakeCamera* shake = MakeShake();
    Frames(1);
    const Vector3 origin{1, 2, -10};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        shake->SetEnabled(true);
        Advance(0.2);
        EXPECT_FALSE(shake->isShaking);
        EXPECT_EQ(At(shake), origin);

        Advance(0.1);
        ASSERT_TRUE(shake->isShaking);
        bool moved = false;
        for (int i = 0; i < 10; ++i) {
            // Taken before the frame because strength shrinks as frames run; the earlier, larger
            // value is the bound for this offset.
            const Vector3 limit = shake->strength;
            Frames(1);
            const Vector3 d = At(shake) - origin;
            EXPECT_LE(std::fabs(d.x), limit.x + 1e-6f);
            EXPECT_LE(std::fabs(d.y), limit.y + 1e-6f);
            EXPECT_EQ(d.z, 0);
            moved |= d.x != 0;
        }
        EXPECT_TRUE(moved);
        // Ten steps of 0.8 would leave about 0.043 of the initial 0.4; the bound allows for nine,
        // about 0.054.
        EXPECT_LT(shake->strength.x, 0.4f * std::pow(0.8f, 9.0f));

        // Together with the time already spent shaking, this outlasts the 0.5 s shakeTime.
        Advance(0.6);
        EXPECT_FALSE(shake->isShaking);
        EXPECT_EQ(At(shake), origin);
        EXPECT_FLOAT_EQ(shake->shakeTime, 0);
        shake->SetEnabled(false);
    }
}

}  // namespace
