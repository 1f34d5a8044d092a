// Which renderer a window gets: an explicit choice wins, an unknown one falls back.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/gfx/RendererChoice.h"

using bowhold::gfx::RendererChoice;

TEST(RenderSpeedRenderer, NamedChoiceWinsAndUnknownNamesFallBack) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("t", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    struct Case { const char* env; };
    for (const Case& c : {Case{"software"}, Case{"no-such-renderer"}, Case{"auto"}}) {
        // The final 1 overwrites, so each pass replaces the name the pass before it left in the
        // environment.
        setenv("BOWHOLD_RENDERER", c.env, 1);
        std::string chosen;
        SDL_Renderer* r = RendererChoice::Create(window, chosen);
        ASSERT_NE(r, nullptr) << c.env << ": " << chosen;
        EXPECT_FALSE(chosen.empty());
        // With "software" the reported text is known exactly. What the other two names lead to
        // depends on the machine's drivers, so for them a renderer and some description are
        // enough.
        if (std::string(c.env) == "software") {
            EXPECT_EQ(chosen, "SDL's software renderer (BOWHOLD_RENDERER=software)");
        }
        // SDL lets a window have one renderer at a time, so this one must go before the next case
        // creates its own.
        SDL_DestroyRenderer(r);
    }
    // The variable belongs to the whole process; left set, it would steer later tests too.
    unsetenv("BOWHOLD_RENDERER");
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(RenderSpeedRenderer, CpuRasterisersAreRecognisedByTheirGlName) {
    struct Case { const char* gl; bool cpu; };
    for (const Case& c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", true}, Case{"softpipe", true},
                          Case{"Mesa DRI Intel(R) UHD Graphics 620 (KBL GT2)", false}, Case{"AMD Radeon RX 6600 (navi23)", false},
                          Case{"", false}})
        EXPECT_EQ(RendererChoice::DrawsOnTheCpu(c.gl), c.cpu) << c.gl;
}
