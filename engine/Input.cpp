/*
 * Turns queued pointer and key events into state that holds for one frame. The Queue calls only
 * append; BeginFrame moves events into the button, key and position fields and leaves the rest
 * queued for a later frame. The functions in the Input namespace read that state from the current
 * runtime and answer false for any button but 0.
 */
#include "engine/Input.h"

#include <string>

#include "engine/Runtime.h"

namespace bowhold {

// Names must match exactly, case included; on an unknown name out is left untouched.
bool ParseKeyCode(std::string_view name, KeyCode& out) {
    static const std::pair<std::string_view, KeyCode> table[] = {
        {"Escape", KeyCode::Escape}, {"B", KeyCode::B},         {"Space", KeyCode::Space},
        {"Return", KeyCode::Return}, {"F11", KeyCode::F11},     {"Left", KeyCode::Left},
        {"Right", KeyCode::Right},   {"Up", KeyCode::Up},       {"Down", KeyCode::Down},
    };
    for (auto& [n, k] : table)
        if (n == name) { out = k; return true; }
    return false;
}

void InputState::QueuePress(Vector2 p) { events_.push_back({Kind::Press, p, {}}); }
void InputState::QueueRelease(Vector2 p) { events_.push_back({Kind::Release, p, {}}); }
void InputState::QueueMove(Vector2 p) { events_.push_back({Kind::Move, p, {}}); }
void InputState::QueueKey(KeyCode k) { events_.push_back({Kind::Key, {}, k}); }

void InputState::BeginFrame() {
    // held_ is not reset here, since it must last across frames until a release is taken.
    down_ = up_ = false;
    keys_.clear();
    // Keys do not wait behind pointer events.
    std::erase_if(events_, [this](const Event& e) {
        if (e.kind != Kind::Key) return false;
        keys_.insert(e.key);
        return true;
    });
    // Take pointer events until a second button transition would fall into this frame.
    while (!events_.empty()) {
        const Event& e = events_.front();
        // The event that stops the loop stays at the front, so order is kept. With press, move and
        // release queued, this frame takes the press and the move, and the next one takes the
        // release.
        if ((e.kind == Kind::Press || e.kind == Kind::Release) && (down_ || up_)) break;
        switch (e.kind) {
            case Kind::Press:
                position_ = e.pos;
                // A press while already held only moves the pointer: it sets no new down edge and
                // does not end this frame's intake.
                if (!held_) { down_ = true; held_ = true; }
                break;
            case Kind::Release:
                position_ = e.pos;
                if (held_) { up_ = true; held_ = false; }
                break;
            case Kind::Move: position_ = e.pos; break;
            case Kind::Key: break;
        }
        events_.pop_front();
    }
}

namespace Input {
bool GetMouseButtonDown(int button) { return button == 0 && Runtime::Current().input().GetMouseButtonDown(); }
bool GetMouseButtonUp(int button) { return button == 0 && Runtime::Current().input().GetMouseButtonUp(); }
bool GetMouseButton(int button) { return button == 0 && Runtime::Current().input().GetMouseButton(); }
Vector2 mousePosition() { return Runtime::Current().input().mousePosition(); }
bool GetKeyDown(KeyCode key) { return Runtime::Current().input().GetKeyDown(key); }
}  // namespace Input

}  // namespace bowhold
