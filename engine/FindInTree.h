#pragma once
// A search by name in one object's tree, for builders that dress a tree they just made.

#include <string_view>

namespace bowhold {

class GameObject;

// The first object with this name in root's tree, root included, shown or not; or null.
GameObject* FindInTree(GameObject* root, std::string_view name);

}  // namespace bowhold
