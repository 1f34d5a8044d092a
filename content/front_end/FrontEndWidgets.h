#pragma once
// The shapes the front end's screens are made of, over the level screens' widget kit: full-screen
// panels that take every press under them, modal dialogs over a dimmed screen, and captioned
// buttons that call an operation with its argument.

#include <string>

#include "content/defence/HudWidgets.h"
#include "engine/Message.h"

namespace bowhold {
class InputField;
}

namespace bowhold::content {

inline constexpr Color kGold{1, 0.9f, 0.5f, 1};
inline constexpr Color kInkText{0.16f, 0.11f, 0.08f, 1};
inline constexpr Color kPanelBack{0.07f, 0.08f, 0.13f, 1};

// A hidden-by-default screen covering its parent; its backdrop catches presses.
GameObject* MakePanel(const std::string& name, GameObject* parent, Color back = kPanelBack);
// A dialog: the whole screen dimmed (catching presses) and a framed box of `size` in the middle.
// Returns the dialog; `box` receives the frame the contents go in.
GameObject* MakeDialog(const std::string& name, GameObject* parent, Vector2 size, GameObject*& box);
// A captioned button calling `operation` on `target` with `argument`.
Button* MakeCall(const std::string& name, GameObject* parent, const Place& place, const char* art, GameObject* target,
                 const std::string& operation, MessageArg argument, const std::string& caption);
// A one-line text field with its label.
InputField* MakeField(const std::string& name, GameObject* parent, const Place& place, int fontSize);
// A paragraph: wrapped to its rect, from the top left.
Text* MakeParagraph(const std::string& name, GameObject* parent, const Place& place, const std::string& text,
                    int fontSize, Color color);

}  // namespace bowhold::content
