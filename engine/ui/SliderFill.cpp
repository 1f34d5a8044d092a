/*
 * Copies the slider's normalized value to the image's fill while both references are set.
 */
#include "engine/ui/SliderFill.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace bowhold {

void SliderFill::LateUpdate() {
    const Slider* bar = slider.get();
    Image* image = fill.get();
    if (bar && image) image->SetFillAmount(bar->normalizedValue());
}

}  // namespace bowhold
