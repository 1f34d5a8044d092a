/*
 * Builds clips from ready samples or from a function run once on first use. Make runs under the
 * once flag in Prepare and fills the mutable members; its final release store pairs with the
 * acquire load there, so later readers see complete data without locking.
 */
#include "engine/audio/AudioClip.h"

namespace bowhold {

AudioClipPtr AudioClip::FromFloat(std::string name, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples), std::vector<int16_t>{}, true);
}

AudioClipPtr AudioClip::FromInt16(std::string name, std::vector<int16_t> samples) {
    return std::make_shared<const AudioClip>(std::move(name), std::vector<float>{}, std::move(samples), false);
}

AudioClipPtr AudioClip::Deferred(std::string name, size_t samples, std::function<std::vector<int16_t>()> make) {
    // With nothing to call, the clip is silence of the requested length.
    if (!make) return FromInt16(std::move(name), std::vector<int16_t>(samples, 0));
    return std::make_shared<const AudioClip>(std::move(name), samples, std::move(make));
}

AudioClipPtr AudioClip::OnFirstUse(std::function<AudioClipPtr()> make) {
    if (!make) return FromInt16("", {});
    return std::make_shared<const AudioClip>(std::move(make));
}

void AudioClip::Make() const {
    if (whole_) {
        const AudioClipPtr made = makeWhole_();
        if (made) {
            // The made clip may be deferred itself, so its samples are produced before being
            // copied. A null result leaves this clip empty and unnamed.
            made->Prepare();
            name_ = made->name_;
            float_ = made->float_;
            int16_ = made->int16_;
            isFloat_ = made->isFloat_;
            length_ = made->length_;
        }
    } else {
        int16_ = makeSamples_();
        int16_.resize(length_, 0);
    }
    ready_.store(true, std::memory_order_release);
}

float AudioClip::Sample(size_t index) const {
    if (index >= samples()) return 0.0f;
    Prepare();
    // Scales 16-bit samples to -1..1: 16384 gives 0.5 and -32768 gives -1.
    return isFloat_ ? float_[index] : static_cast<float>(int16_[index]) * (1.0f / 32768.0f);
}

}  // namespace bowhold
