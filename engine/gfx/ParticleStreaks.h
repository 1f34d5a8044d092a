#pragma once
// A particle laid along its velocity, as runs of pixels: rows when it lies more across the screen
// than up it, else columns, so there are as few runs as can be, and a run the same as the one
// before it widens that one. The software renderer fills such runs several times faster than it
// blends the two triangles of a quad.

#include <SDL.h>

#include <vector>

#include "engine/Math.h"

namespace bowhold::gfx {

enum class StreakForm { Rect, Ellipse, Taper };  // a taper narrows from the full width at its head to a point at its tail

struct Streak {
    Vector2 center;     // renderer pixels
    Vector2 direction;  // unit, tail to head
    Vector2 half;       // half the length (along direction) and half the width, pixels
    StreakForm form = StreakForm::Rect;
};

// Appends the rects covering the pixels whose centres lie inside, within a screen of width x height.
void StreakRuns(const Streak& streak, int width, int height, std::vector<SDL_Rect>& runs);

}  // namespace bowhold::gfx
