#pragma once
// What the area weapons (bomb ball, fire and poison zones, gun blasts, the in-range sensor) share:
// they strike enemies only through the body colliders named "body", "bone_001" and "head"
// (compared lower-cased), hurt the enemy above the part directly, and float a number over it.

#include <string>
#include <string_view>

#include "engine/Math.h"

namespace bowhold {

class GameObject;
class SmartEnemyGrounded;

struct EnemyPartHit {
    enum class Part { None, Body, Head };  // "bone_001" counts as Body

    static Part Classify(std::string_view objectName);
    static bool IsEnemyPart(std::string_view objectName) { return Classify(objectName) != Part::None; }
    // The grounded enemy the part belongs to, or null.
    static SmartEnemyGrounded* EnemyOf(GameObject& part);
    // `value` truncated toward zero (saturating), as text over a point, when a text manager exists.
    static void ShowNumber(float value, Vector2 offset, Color color, Vector3 at, int fontSize);
};

}  // namespace bowhold
