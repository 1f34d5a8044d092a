#pragma once
// The game's icon, as the desktop shows it: the fortress on its hill against a dusk sky, an arrow
// in flight. Drawn in the unit square, y up; it reads down to 16 pixels.

#include "engine/gfx/Painter.h"

namespace bowhold::content::art {

void DrawAppIcon(gfx::Painter& p);

}  // namespace bowhold::content::art
