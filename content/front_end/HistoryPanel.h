#pragma once
// The first-run story panel of the home scene ("objHistoryPanel"): the two paragraphs typed out,
// and the button that skips them or, once they are told, starts the game. `menu` is what it
// reveals when it goes.

namespace bowhold {
class GameObject;
}

namespace bowhold::content {

GameObject* BuildHistoryPanel(GameObject* parent, GameObject* menu);

}  // namespace bowhold::content
