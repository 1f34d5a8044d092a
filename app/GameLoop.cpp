/*
 * Runs the game turn by turn: Run measures the time since the previous turn began, Step passes
 * window events and then a clamped delta to the runtime, and Pace sleeps off the rest of the frame
 * interval. The statistics get the unclamped delta, so a stall that the simulation sees as 0.1 s
 * is still reported at full length. Quitting is a flag on the runtime's app, tested both before
 * and after a turn.
 */
#include "app/GameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>

#include "app/Window.h"
#include "engine/Runtime.h"

namespace bowhold::app {

double FrameStats::Percentile(const std::vector<float>& values, double p) {
    if (values.empty()) return 0;
    std::vector<float> sorted = values;
    // Nearest rank without interpolation: with 5 values, p = 0.5 picks index 2 and p = 0.99 rounds
    // 3.96 to index 4, the largest. The partial sort works on the copy, so the recorded order
    // stays.
    const size_t k = static_cast<size_t>(std::lround(std::clamp(p, 0.0, 1.0) * static_cast<double>(sorted.size() - 1)));
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(k), sorted.end());
    return sorted[k];
}

bool FrameStats::Write(const std::filesystem::path& file, std::string& error) const {
    std::ofstream out(file);
    out << "frames " << count() << "\nmedian_ms " << Percentile(0.5) * 1000 << "\np99_ms " << Percentile(0.99) * 1000 << "\nwork_median_ms "
        << WorkPercentile(0.5) * 1000 << "\nwork_p99_ms " << WorkPercentile(0.99) * 1000 << "\ncpu_median_ms "
        << CpuPercentile(0.5) * 1000 << "\ncpu_p99_ms " << CpuPercentile(0.99) * 1000 << '\n';
    if (!renderer_.empty()) out << "renderer " << renderer_ << '\n';
    out.close();
    // Tested after close, so a failed final flush counts as well as a failed open.
    if (!out) error = "cannot write " + file.string();
    return static_cast<bool>(out);
}

double GameLoop::CpuNow() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double GameLoop::ClampDelta(double seconds) {
    // Written as a negation so that NaN also becomes 0; std::min would let it through.
    if (!(seconds >= 0)) return 0;
    return std::min(seconds, kMaxFrameSeconds);
}

double GameLoop::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void GameLoop::Step(double realSeconds) {
    window_.PumpEvents(runtime_);
    // A closed window draws nothing more: the frame would only delay the exit.
    if (runtime_.app().quitRequested) return;
    runtime_.Frame(ClampDelta(realSeconds));
}

void GameLoop::Run() {
    // Starting one interval back gives the first frame an ordinary delta instead of almost zero.
    double last = Now() - FrameInterval();
    while (!runtime_.app().quitRequested) {
        const double start = Now(), cpuStart = CpuNow();
        const double delta = start - last;
        last = start;
        Step(delta);
        if (runtime_.app().quitRequested) break;
        // Recorded before Pace, so the sleep is not counted as work; it shows up in the next
        // turn's delta.
        stats_.Add(delta, Now() - start, CpuNow() - cpuStart);
        Pace(start);
    }
}

double GameLoop::FrameInterval() const {
    int hz = runtime_.app().targetFrameRate;
    SDL_DisplayMode mode;
    if (window_.vsync() && SDL_GetWindowDisplayMode(window_.window(), &mode) == 0 && mode.refresh_rate > 0)
        hz = mode.refresh_rate;
    return 1.0 / (hz > 0 ? hz : 60);
}

// With working vsync the present has already waited and there is nothing left to sleep; some
// drivers claim vsync and return at once, so the loop never trusts the flag alone.
void GameLoop::Pace(double frameStart) const {
    const double left = FrameInterval() - (Now() - frameStart);
    // The cast drops the fraction: 11.4 ms left sleeps for 11 ms.
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
}

}  // namespace bowhold::app
