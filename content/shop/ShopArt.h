#pragma once
// The shop's drawings: its board, cards, tab headers, level dots, the video button and one icon per
// item ("shop.icon_long_shot" ... "shop.icon_freeze_arrow").

#include "engine/gfx/ArtRegistry.h"

namespace bowhold::content {

void RegisterShopArt(gfx::ArtRegistry& registry);

}  // namespace bowhold::content
