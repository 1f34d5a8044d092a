#pragma once
// The loop of a windowed game: events, then one runtime frame with the real time it took,
// presented at the display's refresh (vsync), or paced with sleeps to the target frame rate
// when the renderer cannot wait for the display. Runs until the game asks to quit.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace bowhold {
class Runtime;
}

namespace bowhold::app {

class Window;

// Real frame times, for --frame-stats: the time from frame to frame, the part of it the game
// worked (events, simulation, drawing, present) rather than waited for the display, and the CPU
// time the whole process spent on it (renderer threads included; on a busy machine the part
// that does not count waiting for a core).
class FrameStats {
public:
    void Add(double seconds, double workSeconds = 0, double cpuSeconds = 0) {
        seconds_.push_back(static_cast<float>(seconds));
        work_.push_back(static_cast<float>(workSeconds));
        cpu_.push_back(static_cast<float>(cpuSeconds));
    }
    size_t count() const { return seconds_.size(); }
    // The p-th fraction (0..1) of the sorted frame times, in seconds; 0 when there are none.
    double Percentile(double p) const { return Percentile(seconds_, p); }
    double WorkPercentile(double p) const { return Percentile(work_, p); }
    double CpuPercentile(double p) const { return Percentile(cpu_, p); }
    void SetRenderer(std::string text) { renderer_ = std::move(text); }
    // "frames N", "median_ms X", "p99_ms Y", "work_median_ms", "work_p99_ms", "cpu_median_ms",
    // "cpu_p99_ms", one a line, then "renderer TEXT" when one was named.
    // False (and `error`) when it cannot be written.
    bool Write(const std::filesystem::path& file, std::string& error) const;

private:
    static double Percentile(const std::vector<float>& values, double p);
    std::vector<float> seconds_;
    std::vector<float> work_;
    std::vector<float> cpu_;
    std::string renderer_;
};

class GameLoop {
public:
    // A stall (a breakpoint, a dragged window) counts as this long at most, so nothing leaps.
    static constexpr double kMaxFrameSeconds = 0.1;

    GameLoop(Window& window, Runtime& runtime) : window_(window), runtime_(runtime) {}

    void Run();
    // One turn: the window's events, then a frame of `realSeconds` (clamped).
    void Step(double realSeconds);
    static double ClampDelta(double seconds);

    FrameStats& stats() { return stats_; }

private:
    // Sleeps out the rest of the frame when presenting did not wait for the display.
    void Pace(double frameStartSeconds) const;
    // The display's refresh with vsync, else the target frame rate.
    double FrameInterval() const;
    static double Now();
    static double CpuNow();

    Window& window_;
    Runtime& runtime_;
    FrameStats stats_;
};

}  // namespace bowhold::app
