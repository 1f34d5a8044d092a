#include "engine/gfx/ParticleStreaks.h"

#include <algorithm>
#include <cmath>

namespace bowhold::gfx {

namespace {

// Run coordinates: u along the runs, v across them, t = u minus the centre's u. A streak's along
// and across offsets are du t + dv v and du v - dv t, so each run is cut by a few linear bounds.
struct HalfPlane {
    float nt, nv, c;  // nt t + nv v <= c
};

struct RunShape {
    HalfPlane planes[4];
    int count = 0;
    bool ellipse = false;
    float a = 0, b1 = 0, c2 = 0;  // ellipse: a t^2 + (b1 v) t + (c2 v^2 - 1) <= 0
};

RunShape Shape(StreakForm form, float du, float dv, float hl, float hw) {
    RunShape s;
    if (form == StreakForm::Ellipse) {
        const float il = 1 / (hl * hl), iw = 1 / (hw * hw);
        s.ellipse = true;
        s.a = du * du * il + dv * dv * iw;
        s.b1 = 2 * du * dv * (il - iw);
        s.c2 = dv * dv * il + du * du * iw;
    } else if (form == StreakForm::Rect) {
        s.planes[0] = {du, dv, hl};     // along <= hl
        s.planes[1] = {-du, -dv, hl};   // along >= -hl
        s.planes[2] = {-dv, du, hw};    // across <= hw
        s.planes[3] = {dv, -du, hw};    // across >= -hw
        s.count = 4;
    } else {
        const float k = hw / (2 * hl);  // |across| <= k (along + hl)
        s.planes[0] = {du, dv, hl};
        s.planes[1] = {-dv - k * du, du - k * dv, k * hl};
        s.planes[2] = {dv - k * du, -du - k * dv, k * hl};
        s.count = 3;
    }
    return s;
}

// The t range of the run at v, empty when lo > hi.
bool Run(const RunShape& s, float v, float& lo, float& hi) {
    if (s.ellipse) {
        const float b = s.b1 * v, c = s.c2 * v * v - 1;
        const float disc = b * b - 4 * s.a * c;
        if (disc < 0) return false;
        const float root = std::sqrt(disc);
        lo = (-b - root) / (2 * s.a);
        hi = (-b + root) / (2 * s.a);
        return true;
    }
    lo = -1e30f, hi = 1e30f;
    for (int i = 0; i < s.count; ++i) {
        const HalfPlane& p = s.planes[i];
        const float bound = p.c - p.nv * v;
        if (std::fabs(p.nt) < 1e-7f) {
            if (bound < 0) return false;
        } else if (p.nt > 0) {
            hi = std::min(hi, bound / p.nt);
        } else {
            lo = std::max(lo, bound / p.nt);
        }
    }
    return lo <= hi;
}

void AddRun(std::vector<SDL_Rect>& runs, bool rows, int first, int length, int line) {
    if (!runs.empty()) {
        SDL_Rect& prev = runs.back();
        if (rows && prev.x == first && prev.w == length && prev.y + prev.h == line) return void(++prev.h);
        if (!rows && prev.y == first && prev.h == length && prev.x + prev.w == line) return void(++prev.w);
    }
    runs.push_back(rows ? SDL_Rect{first, line, length, 1} : SDL_Rect{line, first, 1, length});
}

}  // namespace

void StreakRuns(const Streak& s, int width, int height, std::vector<SDL_Rect>& runs) {
    const float hl = s.half.x, hw = s.half.y;
    if (!(hl > 1e-3f) || !(hw > 1e-3f)) return;
    const bool rows = std::fabs(s.direction.x) >= std::fabs(s.direction.y);
    const float cu = rows ? s.center.x : s.center.y, cv = rows ? s.center.y : s.center.x;
    const float du = rows ? s.direction.x : s.direction.y, dv = rows ? s.direction.y : s.direction.x;
    const int ulimit = rows ? width : height, vlimit = rows ? height : width;
    const RunShape shape = Shape(s.form, du, dv, hl, hw);
    const float reach = std::fabs(dv) * hl + std::fabs(du) * hw;
    const int v0 = std::max(0, static_cast<int>(std::floor(cv - reach)));
    const int v1 = std::min(vlimit, static_cast<int>(std::ceil(cv + reach)));
    for (int j = v0; j < v1; ++j) {
        float lo, hi;
        if (!Run(shape, static_cast<float>(j) + 0.5f - cv, lo, hi)) continue;
        // Pixels whose centres fall in [lo, hi).
        const int first = std::max(0, static_cast<int>(std::ceil(cu + lo - 0.5f)));
        const int last = std::min(ulimit - 1, static_cast<int>(std::ceil(cu + hi - 0.5f)) - 1);
        if (last >= first) AddRun(runs, rows, first, last - first + 1, j);
    }
}

}  // namespace bowhold::gfx
