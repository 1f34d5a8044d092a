#pragma once
// Reads a press-to-release movement of the pointer as one of the swipes the battlefield and the
// paged screens know.

#include "engine/Math.h"

namespace bowhold {

class SwipeGesture {
public:
    enum class Kind { None, Right, Down, Other };

    // `delta` in screen pixels (y up). Shorter than minLength: None. Otherwise by its direction:
    // mostly rightwards is Right, mostly downwards is Down, anything else Other.
    static Kind Classify(Vector2 delta, float minLength);
    // What a paged screen turns by: 1 for a swipe read as Right, -1 for one that would be Right
    // mirrored, 0 for anything else.
    static int Sideways(Vector2 delta, float minLength);
};

}  // namespace bowhold
