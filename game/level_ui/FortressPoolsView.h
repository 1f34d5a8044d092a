#pragma once
// Names the fortress's pool the health bar shows (the gray wall, or the castle once strengthened)
// and shows the other pool beside it, with its numbers, so the player sees both at a glance.

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Phrase.h"

namespace bowhold {

class Image;
class Text;

class FortressPoolsView : public Behaviour {
public:
    Ref<Text> caption;       // over the health bar: the name of the pool in use
    Ref<Image> otherFill;    // the other pool's slim bar; its colour follows the pool
    Ref<Text> otherNumbers;  // the other pool's name and "current/max"
    Color grayColor, realColor;
    Phrase grayCaption, realCaption;  // the names of the two pools

    // After the fortress and the menu have changed the pools this frame.
    void LateUpdate() override;

private:
    int shownRealLife_ = -1;  // -1 before the first frame, then 0 or 1
    float shownCurrent_ = -1, shownMax_ = -1;
};

}  // namespace bowhold
