/*
 * Turns a RigArt into named registry entries. Each part's drawing is wrapped in a function that
 * saves the painter, sets up the part's frame, draws and restores. Legs, body, head and arm are
 * fitted from their design size to the sprite, while pelvis and weapon are only moved into place.
 */
#include "content/art/RigArt.h"

#include <algorithm>
#include <functional>

namespace bowhold::content::art {
namespace {

using Frame = std::function<void(Painter&, const ArtContext&)>;

void Register(gfx::ArtRegistry& registry, const std::string& name, const RigPart& part, Frame frame,
              float shade = 1) {
    if (!part.draw) return;
    registry.Register(
        name,
        [draw = part.draw, frame = std::move(frame), shade](Painter& p, const ArtContext& ctx) {
            p.Push();
            frame(p, ctx);
            // Darkens the tint already in force instead of replacing it; the Pop below undoes it.
            if (shade != 1) p.SetTint(Shade(p.tint(), shade));
            draw(p, ctx);
            p.Pop();
        },
        part.live, part.margin);
}

Frame Fitted(Vector2 design) {
    return [design](Painter& p, const ArtContext& ctx) { FitDesign(p, ctx, design); };
}

// Centres the hips: a sprite 0.7 wide shifts them by 0.1.
void PelvisFrame(Painter& p, const ArtContext& ctx) { p.Translate({(ctx.size.x - kPelvisSize.x) * 0.5f, 0}); }
void WeaponFrame(Painter& p, const ArtContext& ctx) { p.Translate(ctx.size * 0.5f); }

}  // namespace

RigArt Live(RigArt art) {
    for (RigPart* part : {&art.pelvis, &art.leg, &art.body, &art.head, &art.arm, &art.weapon, &art.backLeg})
        part->live = true;
    return art;
}

void RegisterRig(gfx::ArtRegistry& registry, const std::string& rig, const RigArt& art) {
    const std::string prefix = rig + ".";
    RigPart pelvis = art.pelvis, weapon = art.weapon;
    // At the present sizes, 0.4 against 0.36, the hips fit and the pelvis keeps its own setting.
    pelvis.live = pelvis.live || kPelvisSize.y < kWaistTop;
    // The weapon is drawn at true size around the hand: its texture holds the whole reach.
    const Vector2 over{std::max(0.0f, kWeaponReach.x - kWeaponSize.x * 0.5f),
                       std::max(0.0f, kWeaponReach.y - kWeaponSize.y * 0.5f)};
    // Replaces any margin the weapon came with: 0.3 - 0.1 = 0.2 at each side and 0.78 - 0.4 = 0.38
    // above and below.
    weapon.margin = {over.x, over.y, over.x, over.y};
    Register(registry, prefix + "bone_001", pelvis, PelvisFrame);
    Register(registry, prefix + "leg_left", art.leg, Fitted(kLegSize));
    // The far leg sits in the body's shadow.
    if (art.backLeg.draw) Register(registry, prefix + "leg_right", art.backLeg, Fitted(kLegSize));
    else Register(registry, prefix + "leg_right", art.leg, Fitted(kLegSize), 0.8f);
    Register(registry, prefix + "body", art.body, Fitted(kBodySize));
    Register(registry, prefix + "head", art.head, Fitted(kHeadSize));
    Register(registry, prefix + "arm", art.arm, Fitted(kArmSize));
    Register(registry, prefix + "weapon", weapon, WeaponFrame);
}

}  // namespace bowhold::content::art
