// A coin stays beside its number, drawn by the software renderer: for short and long lines, in
// both languages, the glyphs start a few pixels after the icon and the pair sits on the centre.

#include <gtest/gtest.h>

#include <string>

#include "engine/Runtime.h"
#include "engine/gfx/OffscreenRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level_ui/IconLine.h"

namespace bowhold {
namespace {

// Draws each line for real and measures the pixels, so the true width of the glyphs counts and not
// just the layout boxes.
TEST(IconLineTest, TheIconSitsBesideItsTextAndThePairIsCentred) {
    Runtime rt;
    gfx::OffscreenRenderer screen{1280, 720};
    ASSERT_TRUE(screen.ok()) << screen.error();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* row = GameObject::Create("Row", canvas);
    RectTransform::Of(*row)->sizeDelta = {480, 40};
    GameObject* iconObj = GameObject::Create("Icon", row);
    RectTransform* icon = RectTransform::Of(*iconObj);
    icon->sizeDelta = {30, 30};
    // Pure blue for the icon and pure green for the text let the scan below tell them apart by
    // colour.
    iconObj->AddComponent<Image>()->color = {0, 0, 1, 1};
    GameObject* labelObj = GameObject::Create("Label", row);
    RectTransform::Of(*labelObj)->sizeDelta = {440, 40};
    auto* label = labelObj->AddComponent<Text>();
    label->bold = true;
    label->fontSize = 24;
    label->color = {0, 1, 0, 1};

    constexpr float kGap = 8;
    for (const char* line : {"+0 coins", "+0 moedas", "+12345 coins", "+4500 moedas  \u00B7  limite do n\u00EDvel",
                             "+300 coins  \u00B7  level's cap reached", "500", "35000"}) {
        SCOPED_TRACE(line);
        SetIconLine(*icon, *label, line, kGap);
        screen.Draw(rt);
        // Each bound starts beyond the opposite edge, so the first matching pixel replaces it.
        int iconRight = -1, inkLeft = 100000, inkRight = -1, iconLeft = 100000;
        // A band of 60 rows around the middle of the 720-pixel-high screen.
        for (int y = 330; y < 390; ++y)
            for (int x = 0; x < 1280; ++x) {
                const SDL_Color c = screen.PixelAt(x, y);
                if (c.b > 200 && c.g < 60) iconLeft = std::min(iconLeft, x), iconRight = std::max(iconRight, x);
                if (c.g > 128 && c.b < 60) inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
            }
        // Without any text pixel the bounds would still hold their start values and the gap would
        // mean nothing.
        ASSERT_GE(inkRight, 0);
        // Counts the free pixels between the two: an icon ending at 600 and text starting at 609
        // leave 8.
        const int gap = inkLeft - iconRight - 1;
        EXPECT_GE(gap, 3);
        EXPECT_LE(gap, 14);
        const float middle = (iconLeft + inkRight) / 2.0f;
        // The tolerance grows with the width: a pair 200 pixels wide may be off by 0.06 * 200 + 3
        // = 15.
        EXPECT_NEAR(middle, 640, 0.06f * (inkRight - iconLeft) + 3) << "from " << iconLeft << " to " << inkRight;
    }
}

}  // namespace
}  // namespace bowhold
