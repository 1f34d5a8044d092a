#pragma once
// Draws a slider's value as the fill of an image: the HUD's bars are sliders the game sets and
// images the player sees (the life bar's fill also carries the gray or real life colour).

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace bowhold {
class Image;
class Slider;
}  // namespace bowhold

namespace bowhold {

class SliderFill : public Behaviour {
public:
    Ref<Slider> slider;
    Ref<Image> fill;

    // After the game has set the bars for this frame.
    void LateUpdate() override;
};

}  // namespace bowhold
