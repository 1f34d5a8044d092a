#include "content/front_end/MapLayout.h"

namespace bowhold::content {

// Two rows walked as a snake: left to right low, then right to left high, clear of the title
// and of the dots and arrows at the bottom.
const std::array<Vector2, kLevelsPerWorld>& TrailStops() {
    static const std::array<Vector2, kLevelsPerWorld> stops = {
        Vector2{190, 215}, {405, 250}, {620, 215}, {835, 250}, {1050, 215},
        Vector2{1090, 430}, {875, 465}, {660, 430}, {445, 465}, {230, 430},
    };
    return stops;
}

}  // namespace bowhold::content
