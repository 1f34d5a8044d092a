/*
 * Remembers in hidden_ which covered objects were active when the panel was enabled, so that
 * OnDisable reactivates those that still exist.
 */
#include "game/front_end/CoverWhileShown.h"

namespace bowhold {

void CoverWhileShown::OnEnable() {
    hidden_.clear();
    for (const Ref<GameObject>& obj : covered) {
        GameObject* g = obj.get();
        if (!g || !g->activeSelf()) continue;
        g->SetActive(false);
        hidden_.push_back(obj);
    }
}

void CoverWhileShown::OnDisable() {
    for (const Ref<GameObject>& obj : hidden_)
        if (GameObject* g = obj.get()) g->SetActive(true);
    hidden_.clear();
}

}  // namespace bowhold
