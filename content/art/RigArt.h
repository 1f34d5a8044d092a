#pragma once
// The drawings of one enemy rig: a part for each bone sprite the rig carries ("skeleton.head",
// "skeleton.leg_left", ...). Legs, body, head and arm are drawn in the frame of the rig's sprite
// sizes below and follow a resized sprite. The pelvis is drawn from its sprite's bottom edge and the
// weapon around the hand, both at true size, so a larger sprite only gives them room. Characters
// face left.

#include <string>
#include <utility>

#include "content/art/ArtKit.h"

namespace bowhold::content::art {

// Sprite sizes of the rig's bones, world units at scale 1, and where the rig pins them.
inline constexpr Vector2 kPelvisSize{0.5f, 0.4f};  // "bone_001": bottom edge 0.25 below the hip
inline constexpr Vector2 kLegSize{0.18f, 0.75f};   // pivot top centre, 0.2 below the hip
inline constexpr Vector2 kBodySize{0.6f, 0.75f};   // pivot bottom centre, 0.1 above the hip
inline constexpr Vector2 kHeadSize{0.5f, 0.5f};    // pivot centre
inline constexpr Vector2 kArmSize{0.16f, 0.6f};    // pivot top centre, at the shoulder
inline constexpr Vector2 kWeaponSize{0.2f, 0.8f};  // pivot centre, in the hand

// The body starts this far above the pelvis's bottom edge: hips drawn up to here meet it.
inline constexpr float kWaistTop = 0.36f;
// What a weapon may fill around the hand: x from -half.x (ahead) to half.x, y from -half.y (down
// the arm, where blades and heads go) to half.y.
inline constexpr Vector2 kWeaponReach{0.3f, 0.78f};
// Where the shoulder and the neck sit in the body sprite's frame.
inline constexpr Vector2 kShoulder{0.08f, 0.6f};
inline constexpr Vector2 kNeck{0.3f, 0.75f};

struct RigPart {
    RigPart() = default;
    RigPart(gfx::ArtFunction draw, bool live = false, gfx::ArtMargin margin = {})
        : draw(std::move(draw)), live(live), margin(margin) {}

    gfx::ArtFunction draw;
    // Drawn afresh each frame instead of from a cached texture: for parts that move by themselves,
    // glow whatever the tint, or reach outside their sprite's rect.
    bool live = false;
    // Room the part takes beyond its sprite's rect, so that it can still be cached.
    gfx::ArtMargin margin;
};

struct RigArt {
    RigPart pelvis, leg, body, head, arm, weapon;
    RigPart backLeg;  // when empty, the leg drawn a shade darker
};

// The same parts, every one drawn live: for bosses, of which a scene holds a few.
RigArt Live(RigArt art);

// Registers "<rig>.bone_001", "<rig>.leg_left", "<rig>.leg_right", "<rig>.body", "<rig>.head",
// "<rig>.arm" and "<rig>.weapon". Empty parts are not registered. The pelvis is drawn live while its
// sprite is too small to hold the hips; the weapon is cached with a margin that holds its reach.
void RegisterRig(gfx::ArtRegistry& registry, const std::string& rig, const RigArt& art);

}  // namespace bowhold::content::art
