#pragma once
// Pointer and keys as the game sees them during one frame. Events from the window or the console
// are queued and latched at the start of a frame; a press and a release never land in one frame.

#include <deque>
#include <set>
#include <string_view>

#include "engine/Math.h"

namespace bowhold {

enum class KeyCode { Escape, B, Space, Return, F11, Left, Right, Up, Down };
bool ParseKeyCode(std::string_view name, KeyCode& out);

class InputState {
public:
    // Screen pixels, origin bottom-left.
    void QueuePress(Vector2 screen);
    void QueueRelease(Vector2 screen);
    void QueueMove(Vector2 screen);
    void QueueKey(KeyCode key);

    void BeginFrame();

    bool GetMouseButtonDown() const { return down_; }
    bool GetMouseButtonUp() const { return up_; }
    bool GetMouseButton() const { return held_; }
    Vector2 mousePosition() const { return position_; }
    bool GetKeyDown(KeyCode key) const { return keys_.count(key) != 0; }
    bool HasQueuedEvents() const { return !events_.empty(); }

private:
    enum class Kind { Press, Release, Move, Key };
    struct Event { Kind kind; Vector2 pos; KeyCode key; };
    std::deque<Event> events_;
    std::set<KeyCode> keys_;
    Vector2 position_;
    bool down_ = false, up_ = false, held_ = false;
};

// The current runtime's input.
namespace Input {
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
bool GetMouseButton(int button);
Vector2 mousePosition();
bool GetKeyDown(KeyCode key);
}  // namespace Input

}  // namespace bowhold
