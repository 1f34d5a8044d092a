/*
 * Opens the SDL window and renderer and turns SDL events into queued input for the runtime. Open
 * builds the Window in stages inside a unique_ptr, so an early return lets the destructor undo
 * just the stages that were reached. Afterwards PumpEvents drains SDL's queue through HandleEvent:
 * pointer and game keys go to the runtime's input, while typed text, backspace and submit go to
 * its UISystem if there is one.
 */
#include "app/Window.h"

#include <cstdlib>
#include <cstring>

#include "engine/Runtime.h"
#include "engine/gfx/RendererChoice.h"
#include "engine/ui/UISystem.h"

namespace bowhold::app {

namespace {

bool ShowsNothing(const char* driver) {
    return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

// Several keys may share a code, as Return and keypad Enter do. `out` is written only when a key
// matches.
bool KeyOf(SDL_Keycode sym, KeyCode& out) {
    static const std::pair<SDL_Keycode, KeyCode> table[] = {
        {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_b, KeyCode::B},
        {SDLK_SPACE, KeyCode::Space},   {SDLK_RETURN, KeyCode::Return},  {SDLK_KP_ENTER, KeyCode::Return},
        {SDLK_F11, KeyCode::F11},       {SDLK_LEFT, KeyCode::Left},      {SDLK_RIGHT, KeyCode::Right},
        {SDLK_UP, KeyCode::Up},         {SDLK_DOWN, KeyCode::Down},
    };
    for (auto& [s, k] : table)
        if (s == sym) { out = k; return true; }
    return false;
}

// Probing for a display where there is none makes the libraries print noise of their own; a
// framebuffer console can still be asked for with SDL_VIDEODRIVER=kmsdrm.
bool NoDisplayInEnvironment() {
    // An empty variable counts as unset. A named video driver is enough to pass this test, even
    // with both display variables unset.
    const auto unset = [](const char* v) { return !v || !*v; };
    return unset(SDL_GetHint(SDL_HINT_VIDEODRIVER)) && unset(std::getenv("DISPLAY")) && unset(std::getenv("WAYLAND_DISPLAY"));
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    if (options.requireDisplay && NoDisplayInEnvironment()) {
        error = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<Window> w(new Window());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Set only once the subsystem has started, so the destructor never quits one that this window
    // did not start.
    w->videoStarted_ = true;
    // Which driver SDL settled on is known only after initialisation, so this test cannot move up
    // beside the environment check.
    if (options.requireDisplay && ShowsNothing(SDL_GetCurrentVideoDriver())) {
        error = std::string("the \"") + SDL_GetCurrentVideoDriver() + "\" video driver shows nothing";
        return nullptr;
    }
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    w->window_ = SDL_CreateWindow("Bowhold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kLogicalWidth, kLogicalHeight, flags);
    if (!w->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it has to be set before any texture is
    // made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    std::string chosen;
    w->renderer_ = gfx::RendererChoice::Create(w->window_, chosen);
    if (!w->renderer_) {
        // On failure `chosen` carries the reason instead of a renderer's description.
        error = chosen;
        return nullptr;
    }
    w->rendererChoice_ = chosen;
    SDL_RendererInfo info;
    // If the query fails, vsync_ stays false and the game loop paces itself by the target frame
    // rate.
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0) w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // Besides scaling the drawing, this makes SDL report mouse events in logical pixels, which
    // ToScreen relies on.
    SDL_RenderSetLogicalSize(w->renderer_, kLogicalWidth, kLogicalHeight);
    SDL_SetWindowMinimumSize(w->window_, kLogicalWidth / 4, kLogicalHeight / 4);
    return w;
}

// Tears down in reverse order of creation, as the renderer belongs to the window and both need the
// video subsystem. Stages that Open never reached are still null or false and are skipped.
Window::~Window() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::ToggleFullscreen() {
    if (!window_) return;
    // The flag flips only when SDL reports success, so a refused switch leaves it matching the
    // window.
    if (SDL_SetWindowFullscreen(window_, fullscreen_ ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) fullscreen_ = !fullscreen_;
}

void Window::Hide() {
    if (!window_) return;
    SDL_HideWindow(window_);
    SDL_PumpEvents();  // so that the display hears of it before the game goes on
}

Vector2 Window::ToScreen(int x, int y) {
    // Flips the y axis within 0..719: the top row 0 becomes 719 and the bottom row 719 becomes 0.
    return {static_cast<float>(x), static_cast<float>(kLogicalHeight - 1 - y)};
}

void Window::PumpEvents(Runtime& runtime) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e, runtime);
}

void Window::HandleEvent(const SDL_Event& e, Runtime& runtime) {
    // The renderer has already mapped pointer positions into its logical size.
    InputState& input = runtime.input();
    switch (e.type) {
        case SDL_QUIT: runtime.app().quitRequested = true; break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) input.QueuePress(ToScreen(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) input.QueueRelease(ToScreen(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION: input.QueueMove(ToScreen(e.motion.x, e.motion.y)); break;
        case SDL_KEYDOWN: HandleKey(e.key, runtime); break;
        case SDL_TEXTINPUT:
            if (UISystem* ui = runtime.GetSystem<UISystem>()) ui->QueueText(e.text.text);
            break;
        case SDL_WINDOWEVENT:
            // The callback is optional, and calling an empty std::function would throw.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && onFocusLost) onFocusLost();
            break;
        default: break;
    }
}

void Window::HandleKey(const SDL_KeyboardEvent& key, Runtime& runtime) {
    // A held key counts once, so holding Backspace queues a single backspace.
    if (key.repeat) return;
    const SDL_Keycode sym = key.keysym.sym;
    const bool enter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;
    // Returns before the submit and the key queue below, so neither sees this Enter.
    if (enter && (key.keysym.mod & KMOD_ALT)) return ToggleFullscreen();  // not a Return for the game
    if (sym == SDLK_F11) ToggleFullscreen();
    // A plain Enter goes both ways, as a submit to the UI here and as Return to the game below.
    // Backspace has no entry in KeyOf's table, so it reaches the UI alone.
    if (UISystem* ui = runtime.GetSystem<UISystem>()) {
        if (sym == SDLK_BACKSPACE) ui->QueueBackspace();
        if (enter) ui->QueueSubmit();
    }
    if (KeyCode code{}; KeyOf(sym, code)) runtime.input().QueueKey(code);
}

}  // namespace bowhold::app
