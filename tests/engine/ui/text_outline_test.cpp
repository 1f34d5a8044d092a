// A label's outline, read back from the software renderer: a dark rim round light glyphs.

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/gfx/OffscreenRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bowhold {
namespace {

struct TextOutlineTest : ::testing::Test {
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
        RectTransform::Of(*obj)->sizeDelta = {600, 120};
        label = obj->AddComponent<Text>();
        label->text = "WALL";
        label->fontSize = 64;
        label->bold = true;
        label->alignment = TextAnchor::MiddleCenter;
        label->color = Color::white();
    }
    // Pixels of the centre area that are neither the red backdrop nor the white glyphs.
    int DarkPixels() {
        screen.Draw(rt);
        int n = 0;
        for (int y = 300; y < 420; ++y)
            for (int x = 340; x < 940; ++x) {
                const SDL_Color c = screen.PixelAt(x, y);
                n += c.r < 80 && c.g < 80 && c.b < 80;
            }
        return n;
    }
};

TEST_F(TextOutlineTest, AnOutlineRimsTheGlyphs) {
    EXPECT_EQ(DarkPixels(), 0);
    label->outline = {0, 0, 0, 1};
    EXPECT_GT(DarkPixels(), 300);
    label->text.clear();
    EXPECT_EQ(DarkPixels(), 0);
}

}  // namespace
}  // namespace bowhold
