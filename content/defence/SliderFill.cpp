/*
 * Copies the slider's normalized value into the image's fill in LateUpdate, doing nothing if
 * either is missing.
 */
#include "content/defence/SliderFill.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace bowhold::content {

void SliderFill::LateUpdate() {
    const Slider* bar = slider.get();
    Image* image = fill.get();
    if (bar && image) image->SetFillAmount(bar->normalizedValue());
}

}  // namespace bowhold::content
