// The game window under SDL's dummy video driver: events pushed into SDL reach the runtime.

#include "app/Window.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <array>
#include <cmath>
#include <fstream>

#include "app/GameLoop.h"
#include "engine/Runtime.h"
#include "engine/gfx/Screenshot.h"
#include "engine/gfx/SdlRenderSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/support/engine/BowholdProcess.h"

using namespace bowhold;
using namespace bowhold::app;

namespace {

// Runs the real window and runtime with no display, so input, timing and drawing can be checked on
// any machine. Hand-built SDL events go into SDL's own queue through the push helpers; Frame()
// then has the window pump that queue into the runtime before one game frame runs. The tests read
// the result from the runtime's input, clock and quit flag, or from pixels. Events must therefore
// be pushed before Frame(), or before GameLoop::Step, which pumps for itself. The plain tests at
// the end open no window that lasts and need no fixture.
struct WindowTest : ::testing::Test {
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        std::string error;
        // requireDisplay has to be false here: left at its default, Open returns null under the
        // dummy driver, as the WindowOpen test shows.
        window = Window::Open({.hidden = true, .requireDisplay = false}, error);
        ASSERT_NE(window, nullptr) << error;
    }
    // Clears the driver choice so later tests do not inherit it. The window is still open at this
    // point; it goes with the fixture, after TearDown.
    void TearDown() override { SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr); }

    // SDL returns 1 only for an event really queued; 0 means a filter dropped it. The event is
    // copied into the queue, so a local is enough. A failed ASSERT leaves this helper but not the
    // test that called it.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void PushButton(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // Filled by position: type, timestamp, window, mouse, button, state, clicks, padding, x,
        // y. The state stays 0 for presses too, so only the event type tells a press from a
        // release.
        e.button = {type, 0, SDL_GetWindowID(window->window()), 0, SDL_BUTTON_LEFT, 0, 1, 0, x, y};
        Push(e);
    }
    void PushKey(SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(window->window());
        e.key.state = SDL_PRESSED;
        e.key.repeat = repeat;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        Push(e);
    }
    // The window's events, then one frame.
    void Frame() {
        // Pumping first lets this very frame see the input, which is why the tests can ask for
        // GetKeyDown right after one Frame().
        window->PumpEvents(rt);
        rt.Frame(1.0 / 60);
    }

    Runtime rt{RuntimeOptions{0, false}};
    std::unique_ptr<Window> window;
};

TEST_F(WindowTest, PointerArrivesInLogicalPixelsFromTheBottomLeft) {
    PushButton(SDL_MOUSEBUTTONDOWN, 100, 20);
    Frame();
    EXPECT_TRUE(rt.input().GetMouseButtonDown());
    // SDL counts rows from the top and the game from the bottom: row 20 of 720 becomes 720 - 1 -
    // 20 = 699.
    EXPECT_EQ(rt.input().mousePosition(), (Vector2{100, 699}));

    // Twice the size: the renderer scales window pixels back into the 1280 x 720 it draws.
    SDL_SetWindowSize(window->window(), 2560, 1440);
    SDL_PumpEvents();
    int w = 0, h = 0;
    SDL_GetWindowSize(window->window(), &w, &h);
    // The position expected below holds only at a scale of exactly two, so stop here if the resize
    // did not take.
    ASSERT_EQ(w, 2560);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(window->window());
    motion.motion.x = 400;
    motion.motion.y = 100;
    Push(motion);
    // Queued after the motion and pumped with it, so the release's own position is the one that
    // stays. Halved it is (1000, 719), and the bottom row 719 becomes y = 0.
    PushButton(SDL_MOUSEBUTTONUP, 2000, 1438);
    Frame();
    EXPECT_TRUE(rt.input().GetMouseButtonUp());
    EXPECT_EQ(rt.input().mousePosition(), (Vector2{1000, 0}));
}

TEST_F(WindowTest, KeysFullscreenFocusAndQuit) {
    PushKey(SDLK_ESCAPE);
    PushKey(SDLK_b);
    Frame();
    EXPECT_TRUE(rt.input().GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(rt.input().GetKeyDown(KeyCode::B));

    PushKey(SDLK_F11);
    Frame();
    EXPECT_TRUE(window->fullscreen());
    // If the repeat switched as well, the two presses would cancel out and leave the window
    // fullscreen, failing the check below.
    PushKey(SDLK_RETURN, KMOD_LALT, 1);  // held down: no second switch
    PushKey(SDLK_RETURN, KMOD_LALT);
    Frame();
    EXPECT_FALSE(window->fullscreen());
    // The window keeps Alt+Return for itself; otherwise switching modes would also press Return in
    // the game.
    EXPECT_FALSE(rt.input().GetKeyDown(KeyCode::Return));

    int pauses = 0;
    window->onFocusLost = [&] { ++pauses; };
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.windowID = SDL_GetWindowID(window->window());
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    Frame();
    EXPECT_EQ(pauses, 1);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Frame();
    EXPECT_TRUE(rt.app().quitRequested);
}

TEST_F(WindowTest, LoopStepsWithAClampedRealTime) {
    GameLoop loop(*window, rt);
    loop.Step(5);  // a five-second stall
    EXPECT_FLOAT_EQ(rt.time().unscaledDeltaTime, 0.1f);
    // The 4.9 seconds cut from the stall are dropped, not carried over: this step measures just
    // its own 0.02.
    loop.Step(0.02);
    EXPECT_FLOAT_EQ(rt.time().unscaledDeltaTime, 0.02f);

    // Once the window is closed no further frame holds up the exit.
    const uint64_t frames = rt.time().frameCount;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // Step pumps events before it decides on a frame, so the quit queued above takes effect within
    // this same call.
    loop.Step(0.02);
    EXPECT_TRUE(rt.app().quitRequested);
    EXPECT_EQ(rt.time().frameCount, frames);
}

TEST_F(WindowTest, TypedTextReachesTheFocusedField) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* field = GameObject::Create("Field", canvas)->AddComponent<InputField>();
    rt.RunFrames(1);
    field->ActivateInputField();
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = SDL_GetWindowID(window->window());
    // In UTF-8 the ã takes two bytes, so the text is four bytes long; the copy is cut to the
    // event's fixed buffer and stays terminated.
    SDL_strlcpy(text.text.text, "pão", sizeof text.text.text);
    Push(text);
    // Text and key arrive in one frame and must be applied in the order queued. A backspace
    // handled first would find an empty field and leave "pão".
    PushKey(SDLK_BACKSPACE);
    Frame();
    EXPECT_EQ(field->text, "pã");
}

TEST_F(WindowTest, ScreenshotComesFromTheWindowsRendererAtTheLogicalSize) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->AddComponent<Camera>()->backgroundColor = {1, 0, 0, 1};
    rt.AddSystem<gfx::SdlRenderSystem>(window->renderer());
    // A size and shape unlike 1280 x 720, so a capture that simply took the window's size would
    // fail the checks below.
    SDL_SetWindowSize(window->window(), 800, 600);
    rt.RunFrames(1);
    test::TempDir dir;
    const std::string path = (dir.path() / "window.png").string();
    // An empty string means success; a failure returns its message, as the missing folder further
    // down shows.
    EXPECT_EQ(gfx::Screenshot(rt, path), "");
    SDL_Surface* png = IMG_Load(path.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 1280);
    EXPECT_EQ(png->h, 720);
    // The loaded PNG may have another pixel layout; this one has 32 bits per pixel, which the
    // Uint32 indexing below relies on.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGB888, 0);
    Uint8 r, g, b;
    // The centre pixel, column 640 of row 360. The width can serve as the row stride because rows
    // of four-byte pixels need no padding.
    SDL_GetRGB(static_cast<const Uint32*>(rgb->pixels)[1280 * 360 + 640], rgb->format, &r, &g, &b);
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 0);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(png);
    EXPECT_NE(gfx::Screenshot(rt, (dir.path() / "no" / "such.png").string()), "");
    rt.RunFrames(1);  // the window draws on after a capture
}

TEST_F(WindowTest, LetterboxBarsKeepOneColourWhateverTheScene) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->AddComponent<Camera>()->backgroundColor = {1, 0, 0, 1};
    rt.AddSystem<gfx::SdlRenderSystem>(window->renderer());
    const SDL_Color bars = gfx::FrameRenderer::kLetterboxColor;
    // The bar point must fall inside a bar. At 800 x 600 the frame shrinks to 800 x 450, leaving
    // 75 pixels above and below, so y = 10 is bar. At 1600 x 720 it keeps its size with 160 pixels
    // on each side, so x = 20 is bar.
    struct Case { int w, h, barX, barY; };
    // Taller than the frame: bars above and below; wider: at the sides.
    for (const Case& c : {Case{800, 600, 400, 10}, Case{1600, 720, 20, 360}}) {
        SDL_SetWindowSize(window->window(), c.w, c.h);
        rt.RunFrames(1);
        // Fetched anew for each case, since resizing a window invalidates the surface SDL handed
        // out before.
        SDL_Surface* shown = SDL_GetWindowSurface(window->window());
        ASSERT_NE(shown, nullptr) << SDL_GetError();
        const auto pixel = [&](int x, int y) {
            SDL_Color p{};
            // The pitch is in bytes and may include padding, so it is divided by four to step in
            // whole pixels.
            SDL_GetRGB(static_cast<const Uint32*>(shown->pixels)[y * shown->pitch / 4 + x], shown->format, &p.r, &p.g, &p.b);
            return p;
        };
        const SDL_Color bar = pixel(c.barX, c.barY), middle = pixel(c.w / 2, c.h / 2);
        EXPECT_EQ((std::array<int, 3>{bar.r, bar.g, bar.b}), (std::array<int, 3>{bars.r, bars.g, bars.b})) << c.w << "x" << c.h;
        EXPECT_EQ((std::array<int, 3>{middle.r, middle.g, middle.b}), (std::array<int, 3>{255, 0, 0})) << c.w << "x" << c.h;
    }
}

TEST(WindowOpen, RefusesDriversThatShowNothingUnlessAsked) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    std::string error;
    // Only hidden is set, so the default demand for a display applies; the error must name the
    // driver that was refused.
    EXPECT_EQ(Window::Open({.hidden = true}, error), nullptr);
    EXPECT_NE(error.find("dummy"), std::string::npos) << error;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
}

TEST(GameLoopTiming, StallsAreClampedAndStatsSummarise) {
    struct Case { double in, out; };
    // NaN compares false with everything and can slip through a plain min/max, so it has a case of
    // its own; like a negative delta it counts as no time.
    for (const Case& c : {Case{-1, 0}, Case{NAN, 0}, Case{0.016, 0.016}, Case{0.1, 0.1}, Case{5, 0.1}})
        EXPECT_DOUBLE_EQ(GameLoop::ClampDelta(c.in), c.out) << c.in;

    FrameStats stats;
    stats.SetRenderer("SDL's software renderer");
    // One sample for each millisecond from 1 to 100, so a percentile is nearly its own rank. The
    // tolerance of 1.1 ms accepts a neighbouring sample, whichever way ranks are rounded.
    for (int i = 1; i <= 100; ++i) stats.Add(i / 1000.0);
    EXPECT_NEAR(stats.Percentile(0.5), 0.050, 0.0011);
    EXPECT_NEAR(stats.Percentile(0.99), 0.099, 0.0011);
    test::TempDir dir;
    std::string error;
    ASSERT_TRUE(stats.Write(dir.path() / "frames.txt", error)) << error;
    std::ifstream in(dir.path() / "frames.txt");
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "frames 100");
    std::string last, line;
    while (std::getline(in, line)) last = line;
    // The report opens with the frame count and closes with the renderer's name, spaces and
    // apostrophe kept.
    EXPECT_EQ(last, "renderer SDL's software renderer");
    EXPECT_FALSE(stats.Write(dir.path() / "no" / "frames.txt", error));
    EXPECT_NE(error, "");
}

}  // namespace
