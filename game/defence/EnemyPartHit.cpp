/*
 * Matches collider names against a small table, ignoring case, and searches up the hierarchy for
 * the enemy that owns the part.
 */
#include "game/defence/EnemyPartHit.h"

#include <array>
#include <cctype>
#include <utility>

#include "engine/GameObject.h"
#include "game/enemies/SmartEnemyGrounded.h"
#include "game/level_ui/FloatingTextManager.h"

namespace bowhold {

namespace {

constexpr std::array<std::pair<std::string_view, EnemyPartHit::Part>, 3> kParts{{
    {"body", EnemyPartHit::Part::Body},
    {"bone_001", EnemyPartHit::Part::Body},
    {"head", EnemyPartHit::Part::Head},
}};

bool EqualsLower(std::string_view name, std::string_view lower) {
    // Equal length is required before the loop indexes both views; it also keeps "body2" from
    // matching "body".
    if (name.size() != lower.size()) return false;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (size_t i = 0; i < name.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != lower[i]) return false;
    return true;
}

}  // namespace

EnemyPartHit::Part EnemyPartHit::Classify(std::string_view objectName) {
    for (const auto& [name, part] : kParts)
        if (EqualsLower(objectName, name)) return part;
    return Part::None;
}

SmartEnemyGrounded* EnemyPartHit::EnemyOf(GameObject& part) { return part.GetComponentInParent<SmartEnemyGrounded>(); }

void EnemyPartHit::ShowNumber(float value, Vector2 offset, Color color, Vector3 at, int fontSize) {
    FloatingTextManager* texts = FloatingTextManager::Instance;
    if (!texts) return;
    // The fraction is dropped, not rounded: 700.9 is shown as "700".
    texts->ShowText(std::to_string(Mathf::TruncToInt(value)), offset, color, {at.x, at.y}, fontSize);
}

}  // namespace bowhold
