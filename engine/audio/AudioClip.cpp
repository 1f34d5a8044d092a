#include "engine/audio/AudioClip.h"

namespace bowhold {

AudioClipPtr AudioClip::FromFloat(std::string name, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), std::vector<int16_t>{}, true);
}

AudioClipPtr AudioClip::FromInt16(std::string name, std::vector<int16_t> samples) {
    return std::make_shared<const AudioClip>(std::move(name), std::vector<float>{}, std::move(samples), false);
}

float AudioClip::Sample(size_t index) const {
    if (index >= samples()) return 0.0f;
    return isFloat_ ? float_[index] : static_cast<float>(int16_[index]) * (1.0f / 32768.0f);
}

}  // namespace bowhold
