#pragma once
// What the shooting control asks of an archer's shot: how many arrows and which effect.

#include <cstdint>

namespace bowhold {

enum class ARCHER_FIRE_ARROWS : int32_t { ONE = 0, DOUBLE = 1, TRIPLE = 2 };

enum class ARCHER_ABILITY : int32_t { NONE = 0, POSION = 1, FREEZE = 2 };

}  // namespace bowhold
