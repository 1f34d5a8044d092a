#pragma once
// A mono PCM clip at 44100 Hz, immutable once made. Clips are shared through
// std::shared_ptr<const AudioClip>: whoever plays one holds it, so a clip outlives every voice
// that is still reading it.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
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
    // A clip of a known length whose samples are made the first time they are read (a long
    // piece of music nobody may hear: a game without a sound device only needs its length).
    // Whoever reads them first makes them; anyone else reading meanwhile waits. Made samples
    // are cut or padded with silence to `samples`.
    static AudioClipPtr Deferred(std::string name, size_t samples, std::function<std::vector<int16_t>()> make);
    // A clip made whole, name and length included, the first time anything of it is asked for:
    // a sound nobody plays costs nothing.
    static AudioClipPtr OnFirstUse(std::function<AudioClipPtr()> make);

    const std::string& name() const {
        if (whole_) Prepare();
        return name_;
    }
    size_t samples() const {
        if (whole_) Prepare();
        return length_;
    }
    float length() const { return static_cast<float>(samples()) / kFrequency; }
    bool isFloat() const {
        if (whole_) Prepare();
        return isFloat_;
    }
    const float* floatData() const { Prepare(); return float_.data(); }
    const int16_t* int16Data() const { Prepare(); return int16_.data(); }
    float Sample(size_t index) const;
    // Makes a deferred clip now (a sound device does, before a voice reaches its thread).
    void Prepare() const {
        if (deferred() && !ready_.load(std::memory_order_acquire)) std::call_once(made_, [this] { Make(); });
    }
    // The samples are in memory (always, but for a deferred clip nobody has read yet).
    bool ready() const { return !deferred() || ready_.load(std::memory_order_acquire); }

    AudioClip(std::string name, std::vector<float> f, std::vector<int16_t> i, bool isFloat)
        : name_(std::move(name)), float_(std::move(f)), int16_(std::move(i)), isFloat_(isFloat),
          length_(isFloat_ ? float_.size() : int16_.size()) {}
    AudioClip(std::string name, size_t samples, std::function<std::vector<int16_t>()> make)
        : name_(std::move(name)), isFloat_(false), length_(samples), makeSamples_(std::move(make)) {}
    explicit AudioClip(std::function<AudioClipPtr()> make) : whole_(true), makeWhole_(std::move(make)) {}

private:
    bool deferred() const { return whole_ || makeSamples_; }
    void Make() const;

    mutable std::string name_;
    mutable std::vector<float> float_;
    mutable std::vector<int16_t> int16_;
    mutable bool isFloat_ = false;
    mutable size_t length_ = 0;
    const bool whole_ = false;  // name and length are made too
    std::function<std::vector<int16_t>()> makeSamples_;
    std::function<AudioClipPtr()> makeWhole_;
    mutable std::once_flag made_;
    mutable std::atomic<bool> ready_{false};
};

}  // namespace bowhold
