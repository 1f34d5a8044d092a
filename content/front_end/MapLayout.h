#pragma once
// Where things stand on a page of the story map, shared by the page's drawing and its buttons:
// ten level stops along a winding trail, in canvas units of a 1280 x 720 page (origin bottom-left).

#include <array>

#include "engine/Math.h"

namespace bowhold::content {

inline constexpr Vector2 kMapPageSize{1280, 720};
inline constexpr int kLevelsPerWorld = 10;

// The trail's stops, from the first level of the world to the last.
const std::array<Vector2, kLevelsPerWorld>& TrailStops();

}  // namespace bowhold::content
