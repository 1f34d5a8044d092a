#pragma once
// The words of the swipe warning: when it shows, it says what the refused swipe waits for (a level
// to win, the gray wall, an enemy in range, normal speed), as the shooting control recorded it.

#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "game/defence/ArcherManager.h"

namespace bowhold {

class Text;

class SwipeWarningText : public Behaviour {
public:
    Ref<Text> label;
    std::array<std::string, kSwipeRefusals> lines;  // by SwipeRefusal; an empty one keeps the label's words

    void OnEnable() override;
    void Update() override;  // a second refused swipe while it shows changes the words

private:
    void Refresh();
};

}  // namespace bowhold
