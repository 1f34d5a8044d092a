/*
 * Fills the registry it is given by calling one registering function per family of drawings, in a
 * fixed sequence and with no state of its own. A new family declared in these headers needs its
 * own call in this list.
 */
#include "content/art/RegisterArt.h"

#include "content/art/ArtFamilies.h"
#include "content/art/ModeArt.h"
#include "content/shop/ShopArt.h"

namespace bowhold::content {

void RegisterArt(gfx::ArtRegistry& registry) {
    using namespace art;
    RegisterSoldierArt(registry);
    RegisterRangerArt(registry);
    RegisterBeastArt(registry);
    RegisterMachineArt(registry);
    RegisterGiantArt(registry);
    RegisterLordArt(registry);
    RegisterBulletArt(registry);
    RegisterEffectArt(registry);
    RegisterSceneryArt(registry);
    RegisterUiArt(registry);
    RegisterIconArt(registry);
    RegisterFortressArt(registry);
    RegisterArmouryArt(registry);
    RegisterFieldEffectArt(registry);
    RegisterModeArt(registry);
    RegisterHelpArt(registry);
    RegisterShopArt(registry);
}

}  // namespace bowhold::content
