#pragma once
// A white bold label centred on a red full-screen backdrop, drawn by the software renderer, so
// that a test can tell the glyphs' pixels from everything else.

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/gfx/OffscreenRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bowhold::test {

struct LabelOnBackdrop : ::testing::Test {
    Runtime rt;
    gfx::OffscreenRenderer screen{1280, 720};
    Text* label = nullptr;

    void SetUp() override {
        ASSERT_TRUE(screen.ok()) << screen.error();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* back = GameObject::Create("Back", canvas);
        RectTransform::Of(*back)->Stretch();
        back->AddComponent<Image>()->color = {1, 0, 0, 1};
        GameObject* obj = GameObject::Create("Label", canvas);
        label = obj->AddComponent<Text>();
        label->bold = true;
        label->alignment = TextAnchor::MiddleCenter;
        label->color = Color::white();
    }
};

}  // namespace bowhold::test
