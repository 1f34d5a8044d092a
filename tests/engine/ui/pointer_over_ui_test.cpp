// Frames without a press skip the pointer's hit test until someone asks whether it is over the UI;
// the answer must still follow the pointer and the widgets from frame to frame.

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

using namespace bowhold;

namespace {

TEST(PointerOverUI, IdleFramesFollowThePointerAndTheWidgets) {
    Runtime rt;
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("panel", canvas);
    RectTransform::Of(*panel)->sizeDelta = {200, 100};
    panel->AddComponent<Image>();
    UISystem& ui = UISystem::Ensure(rt);
    const Vector2 centre{640, 360}, aside{640, 700};

    struct Step {
        const char* what;
        Vector2 pointer;
        bool panelShown;
        bool over;
    };
    const Step steps[] = {
        {"over the panel", centre, true, true},
        {"moved off it", aside, true, false},
        {"back on it", centre, true, true},
        {"the panel hidden under a still pointer", centre, false, false},
        {"shown again", centre, true, true},
    };
    for (const Step& s : steps) {
        panel->SetActive(s.panelShown);
        rt.input().QueueMove(s.pointer);
        rt.RunFrames(1);
        EXPECT_EQ(ui.IsPointerOverUI(), s.over) << s.what;
        EXPECT_EQ(ui.IsPointerOverUI(), s.over) << s.what << ", asked twice";
    }

    // A press is routed at the start of its frame, whatever changes later in that frame.
    rt.input().QueuePress(centre);
    rt.RunFrames(1);
    panel->SetActive(false);
    EXPECT_TRUE(ui.IsPointerOverUI());
    EXPECT_TRUE(ui.PressBeganOverUI());
}

}  // namespace
