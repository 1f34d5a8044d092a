// Labels that do not fit their rect shrink to fit, read back from the software renderer: the glyphs
// of a long caption stay inside its button, and a label that fits keeps its size.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/RectTransform.h"
#include "tests/support/engine/LabelOnBackdrop.h"

namespace bowhold {
namespace {

struct Ink {
    int left = 100000, right = -1, top = 100000, bottom = -1;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

struct TextFitTest : test::LabelOnBackdrop {
    void Set(const std::string& text, Vector2 size, int fontSize) {
        label->text = text;
        label->fontSize = fontSize;
        RectTransform::Of(*label->gameObject())->sizeDelta = size;
    }
    // Where the glyphs landed: the pixels that are far from the red backdrop.
    Ink Draw() {
        screen.Draw(rt);
        Ink ink;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x) {
                const SDL_Color c = screen.PixelAt(x, y);
                if (c.g < 128) continue;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        return ink;
    }
};

TEST_F(TextFitTest, ALongCaptionShrinksIntoItsButtonAndOnlyThen) {
    struct Case {
        const char* text;
        Vector2 size;
        int fontSize;
        bool shrinks;
    } cases[] = {
        {"OK", {160, 60}, 24, false},
        {"MOEDAS GRÁTIS AGORA", {160, 60}, 24, true},           // two lines would overflow the height
        {"ESTRATÉGIA", {100, 60}, 30, true},                     // one word wider than the button
        {"Um texto longo que cabe em tres linhas", {300, 120}, 24, false},  // wraps and fits as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Set(c.text, c.size, c.fontSize);
        label->bestFit = false;
        const Ink asSet = Draw();
        label->bestFit = true;
        const Ink fitted = Draw();
        const int left = static_cast<int>(640 - c.size.x / 2), right = static_cast<int>(640 + c.size.x / 2);
        const int top = static_cast<int>(360 - c.size.y / 2), bottom = static_cast<int>(360 + c.size.y / 2);
        EXPECT_GE(fitted.left, left);
        EXPECT_LE(fitted.right, right);
        EXPECT_GE(fitted.top, top);
        EXPECT_LE(fitted.bottom, bottom);
        if (c.shrinks) {
            EXPECT_TRUE(asSet.left < left || asSet.right > right || asSet.top < top || asSet.bottom > bottom);
        } else {
            EXPECT_EQ(fitted.width(), asSet.width());
            EXPECT_EQ(fitted.height(), asSet.height());
        }
    }
}

TEST_F(TextFitTest, ShrinkingStopsAtTheMinimumSizeAndFollowsTheText) {
    Set("A CAPTION FAR TOO LONG FOR ANY SMALL BUTTON", {80, 30}, 24);
    label->minFontSize = 20;
    const Ink atMinimum = Draw();
    label->minFontSize = 8;
    const Ink smaller = Draw();
    EXPECT_LT(smaller.height(), atMinimum.height());
    // A new text is measured again: the memo of the last fit does not stick to the old one.
    Set("OK", {80, 30}, 24);
    const Ink ok = Draw();
    label->bestFit = false;
    EXPECT_EQ(ok.height(), Draw().height());
}

}  // namespace
}  // namespace bowhold
