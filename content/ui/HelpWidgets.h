#pragma once
// Widget shapes the in-level help panels share: a modal panel over a dimmed screen, an item card
// (icon, name, a line of effect, a price and a buy button), and a pointing hand with its words.

#include <string>

#include "content/defence/HudWidgets.h"
#include "engine/Math.h"
#include "engine/ui/UIEvent.h"

namespace bowhold {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace bowhold

namespace bowhold::content {

inline constexpr Color kHelpGold{1, 0.9f, 0.5f, 1};
inline constexpr Color kHelpCream{1, 0.96f, 0.86f, 1};
inline constexpr Color kHelpStrip{0.08f, 0.08f, 0.12f, 0.85f};

Place HelpAt(Vector2 anchor, Vector2 offset, Vector2 size, Vector2 pivot = {0.5f, 0.5f});

struct Modal {
    GameObject* screen = nullptr;  // hidden; holds the pointer while shown
    GameObject* panel = nullptr;
};

// A titled panel of `size` over a dimmed screen, with a coin line whose label is returned in `coins`.
Modal MakeModal(const char* name, GameObject* parent, Vector2 size, const std::string& title, Text** coins);

struct CardLook {
    const char* icon;
    std::string title, line;
    int price;  // 0: no price line
};

// A card at `offset` in `parent`; its button is named `buttonName`, carries `caption` as its first
// child and calls `call` on its click. Returns the button.
Button* MakeCard(GameObject* parent, Vector2 offset, const CardLook& look, const std::string& buttonName,
                 const std::string& caption, UICall call);

// The pointing hand and its words, hidden. `art` names the hand's direction.
GameObject* MakePointer(const std::string& name, GameObject* parent, const Place& place, const char* art,
                        const std::string& words, Vector2 wordsOffset);

// A bool-driven animator on the widget: states `offState` (still) and `onState` (a pop-in, or a
// looping pulse), switched by the bool `parameter`.
Animator* AddToggleAnim(GameObject& widget, const char* parameter, bool loopWhenOn);

}  // namespace bowhold::content
