#pragma once
// The game window: a resizable SDL window titled "Bowhold" whose renderer draws 1280 x 720
// logical pixels, letterboxed into whatever size the window has. Its events become the
// runtime's input: pointer positions in logical pixels with the origin bottom-left, the keys
// the game knows, typed text for the focused field, and quit. F11 and Alt+Enter switch desktop
// fullscreen on and off.

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Math.h"

namespace bowhold {
class Runtime;
}

namespace bowhold::app {

struct WindowOptions {
    bool hidden = false;
    // Refuse SDL's dummy and offscreen drivers: nobody could see or close such a window.
    bool requireDisplay = true;
};

class Window {
public:
    static constexpr int kLogicalWidth = 1280;
    static constexpr int kLogicalHeight = 720;

    // Null, with `error` set to the reason, when there is no display to open it on.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Whether presenting waits for the display's refresh; without it the loop paces itself.
    bool vsync() const { return vsync_; }
    // Which renderer was chosen and why, for the log and --frame-stats.
    const std::string& rendererChoice() const { return rendererChoice_; }
    bool fullscreen() const { return fullscreen_; }
    void ToggleFullscreen();
    void Hide();

    // Hands every pending event to the runtime.
    void PumpEvents(Runtime& runtime);
    void HandleEvent(const SDL_Event& event, Runtime& runtime);
    // A position in logical pixels (origin top-left, as SDL reports it) as the game sees it.
    static Vector2 ToScreen(int logicalX, int logicalY);

    // Called when the window loses the keyboard focus; the game pauses itself there.
    std::function<void()> onFocusLost;

private:
    Window() = default;
    void HandleKey(const SDL_KeyboardEvent& key, Runtime& runtime);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    bool vsync_ = false;
    std::string rendererChoice_;
    bool fullscreen_ = false;
};

}  // namespace bowhold::app
