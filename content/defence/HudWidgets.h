#pragma once
// The few widget shapes the level's screens are made of, laid out in the canvas's 1280 x 720
// units: a rect anchored at a point of its parent, an image, a label, a button calling a named
// operation, and a bar (a slider drawn through a fill image). Labels and button captions carry a
// dark outline, so they read over sky, wood and night-blue panels alike.

#include <string>

#include "engine/Math.h"

namespace bowhold {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace bowhold

namespace bowhold::content {

// Where a widget sits: anchor and pivot as fractions of the parent (and of itself), the offset of
// the pivot from the anchor, and the size, in canvas units.
struct Place {
    Vector2 anchor{0.5f, 0.5f};
    Vector2 offset;
    Vector2 size{100, 100};
    Vector2 pivot{0.5f, 0.5f};
};

// Anchors at the parent's corners and centre.
inline constexpr Vector2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kCentre{0.5f, 0.5f};
inline constexpr Vector2 kBottomLeft{0, 0}, kBottomRight{1, 0}, kBottom{0.5f, 0};

GameObject* MakeRect(const std::string& name, GameObject* parent, const Place& place);
// A rect covering its whole parent.
GameObject* MakeFill(const std::string& name, GameObject* parent);
Image* MakeImage(const std::string& name, GameObject* parent, const Place& place, const char* art, Color color);
Text* MakeLabel(const std::string& name, GameObject* parent, const Place& place, const std::string& text, int fontSize,
                Color color = Color::white());
// Calls `operation` on `target` when clicked; `art` is its face.
Button* MakeButton(const std::string& name, GameObject* parent, const Place& place, const char* art,
                   GameObject* target, const std::string& operation, const std::string& caption = {});

struct Bar {
    Slider* slider = nullptr;
    Image* fill = nullptr;
};

// A bar the player reads but cannot drag, from 0 to 1, empty at first.
Bar MakeBar(const std::string& name, GameObject* parent, const Place& place, Color fillColor);

// An animator on the widget's object with the states "Idle" (still) and `pulseState` (a swell
// of its scale, looping or once), for the bars' "Open" and the full gauges' ready pulse.
void AddPulse(GameObject& widget, const char* pulseState, bool loop);

}  // namespace bowhold::content
