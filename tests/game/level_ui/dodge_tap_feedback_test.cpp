/*
 * Checks the ring that answers a tap in the dodge game. Load stores the mode flag, builds a scene
 * with a camera, a ring and the feedback component, and runs one frame; Tap then sends a press
 * through the input queue. With the flag at 1 the ring must appear, grow, fade and hide again, and
 * with 0 it must stay hidden.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level_ui/DodgeTapFeedback.h"
#include "tests/support/game/RuntimeFixture.h"

using namespace bowhold;

namespace {

class DodgeTapFeedbackTest : public test::RuntimeFixture {
protected:
    void Load(int dodge) {
        // Stored before the scene is built, so the component finds the mode from its first moment
        // on.
        PlayerPrefs::SetInt("isMinigameDodge", dodge);
        rt->RegisterScene("907", [this](Scene&) {
            GameObject* cam = GameObject::Create("Main Camera");
            cam->tag = "MainCamera";
            cam->transform().localPosition = {0, 0, -10};
            cam->AddComponent<Camera>()->orthographic = true;
            ring = GameObject::Create("DodgeRing")->AddComponent<SpriteRenderer>();
            feedback = GameObject::Create("DodgeTapFeedback")->AddComponent<DodgeTapFeedback>();
            feedback->ring = ring;
        });
        rt->LoadSceneNow("907");
        Frames(1);
    }
    void Tap() {
        // The press takes effect in the frame that follows. The release stays queued until the
        // next frame a test runs, so on return the pointer still counts as held.
        rt->input().QueuePress({640, 360});
        Frames(1);
        rt->input().QueueRelease({640, 360});
    }
    SpriteRenderer* ring = nullptr;
    DodgeTapFeedback* feedback = nullptr;
};

TEST_F(DodgeTapFeedbackTest, ATapInTheDodgeGameOpensARingThatFadesAwayAndNothingElsewhere) {
    Load(1);
    EXPECT_FALSE(ring->gameObject()->activeSelf());
    Tap();
    ASSERT_TRUE(ring->gameObject()->activeSelf());
    const float scale = ring->transform()->localScale.x;
    Frames(5);
    EXPECT_GT(ring->transform()->localScale.x, scale);
    EXPECT_LT(ring->color.a, 1);
    // Five frames have already passed, so a full ringSeconds more is sure to run beyond the ring's
    // end.
    Advance(feedback->ringSeconds);
    EXPECT_FALSE(ring->gameObject()->activeSelf());

    // The second half needs a new runtime, and Load then points ring and feedback at the new
    // scene's objects.
    Restart();
    Load(0);
    Tap();
    EXPECT_FALSE(ring->gameObject()->activeSelf());
}

}  // namespace
