#pragma once
// A mono PCM clip at 44100 Hz, immutable once made. Clips are shared through
// std::shared_ptr<const AudioClip>: whoever plays one holds it, so a clip outlives every voice
// that is still reading it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bowhold {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    static constexpr int kFrequency = 44100;

    // Samples are -1..1; values outside are clamped when mixed.
    static AudioClipPtr FromFloat(std::string name, std::vector<float> samples);
    static AudioClipPtr FromInt16(std::string name, std::vector<int16_t> samples);

    const std::string& name() const { return name_; }
    size_t samples() const { return isFloat_ ? float_.size() : int16_.size(); }
    float length() const { return static_cast<float>(samples()) / kFrequency; }
    bool isFloat() const { return isFloat_; }
    const float* floatData() const { return float_.data(); }
    const int16_t* int16Data() const { return int16_.data(); }
    float Sample(size_t index) const;

    AudioClip(std::string name, std::vector<float> f, std::vector<int16_t> i, bool isFloat)
        : name_(std::move(name)), float_(std::move(f)), int16_(std::move(i)), isFloat_(isFloat) {}

private:
    std::string name_;
    std::vector<float> float_;
    std::vector<int16_t> int16_;
    bool isFloat_;
};

}  // namespace bowhold
