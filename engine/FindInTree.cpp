/*
 * Searches a tree depth first, each object before its children and siblings in order, so the
 * earliest match in that order wins.
 */
#include "engine/FindInTree.h"

#include "engine/GameObject.h"

namespace bowhold {

GameObject* FindInTree(GameObject* root, std::string_view name) {
    if (!root || root->name == name) return root;
    for (Transform* child : root->transform().children())
        if (GameObject* found = FindInTree(child->gameObject(), name)) return found;
    return nullptr;
}

}  // namespace bowhold
