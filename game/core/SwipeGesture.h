#pragma once
// Reads a press-to-release movement of the pointer as one of the swipes the battlefield knows.

#include "engine/Math.h"

namespace bowhold {

class SwipeGesture {
public:
    enum class Kind { None, Right, Down, Other };

    // `delta` in screen pixels (y up). Shorter than minLength: None. Otherwise by its direction:
    // mostly rightwards is Right, mostly downwards is Down, anything else Other.
    static Kind Classify(Vector2 delta, float minLength);
};

}  // namespace bowhold
