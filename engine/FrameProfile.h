#pragma once
// Where a frame's time goes, for benchmarks: wall time in each frame phase, and in named sections
// inside them. Nothing is measured unless a profile is installed on the scheduler.

#include <array>
#include <chrono>
#include <cstdint>

namespace bowhold {

enum class FramePhase;

class FrameProfile {
public:
    enum class Section { Movers, Count };
    static constexpr size_t kPhases = 7;  // FramePhase values

    // The scheduler's phase changes: the time since the last change goes to the phase left.
    void Enter(FramePhase next) {
        const auto now = Clock::now();
        phaseNs_[static_cast<size_t>(current_)] += static_cast<uint64_t>((now - since_).count());
        since_ = now;
        current_ = static_cast<size_t>(next);
    }
    double PhaseSeconds(FramePhase phase) const { return static_cast<double>(phaseNs_[static_cast<size_t>(phase)]) * 1e-9; }
    double SectionSeconds(Section s) const { return static_cast<double>(sectionNs_[static_cast<size_t>(s)]) * 1e-9; }
    void Reset() { *this = FrameProfile(); }

    // Times one section for as long as it lives.
    class Scope {
    public:
        Scope(FrameProfile* profile, Section s) : profile_(profile), section_(static_cast<size_t>(s)) {
            if (profile_) start_ = Clock::now();
        }
        ~Scope() {
            if (profile_) profile_->sectionNs_[section_] += static_cast<uint64_t>((Clock::now() - start_).count());
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        FrameProfile* profile_;
        size_t section_;
        std::chrono::steady_clock::time_point start_;
    };

private:
    using Clock = std::chrono::steady_clock;
    std::array<uint64_t, kPhases> phaseNs_{};
    std::array<uint64_t, static_cast<size_t>(Section::Count)> sectionNs_{};
    size_t current_ = 0;
    Clock::time_point since_ = Clock::now();
};

}  // namespace bowhold
