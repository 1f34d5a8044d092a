// A label's outline, read back from the software renderer: a dark rim round light glyphs.

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "tests/support/engine/LabelOnBackdrop.h"

namespace bowhold {
namespace {

struct TextOutlineTest : test::LabelOnBackdrop {
    void SetUp() override {
        LabelOnBackdrop::SetUp();
        if (HasFatalFailure()) return;
        RectTransform::Of(*label->gameObject())->sizeDelta = {600, 120};
        label->text = "WALL";
        label->fontSize = 64;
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
