#pragma once
// Body pieces shared by the rigs that walk on two legs, in the frames of RigArt's sprite sizes:
// legs hang from the hip at the top of their sprite, arms from the shoulder at the top of theirs,
// a torso stands on the bottom of the body sprite, and weapons are drawn around the hand at (0, 0).

#include "content/art/RigArt.h"

namespace bowhold::content::art {

// A leg in trousers with a boot.
void TrouserLeg(Painter& p, Color trouser, Color boot);
// A thin leg of bone with knee and foot bones.
void BoneLeg(Painter& p, Color bone);
// A plated leg: cuisse, knee cop, greave, sabaton.
void PlateLeg(Painter& p, Color steel, Color under);

// An arm in a sleeve, the hand showing at its end.
void SleeveArm(Painter& p, Color sleeve, Color skin, float thickness = 1);
void BoneArm(Painter& p, Color bone);
void PlateArm(Painter& p, Color steel, Color glove);

// A torso: shoulders `top` wide and waist `waist` wide (shares of the body sprite), filled.
Pts TorsoPoints(float top = 0.78f, float waist = 0.56f, float height = 0.72f);
void Torso(Painter& p, Color fill, float top = 0.78f, float waist = 0.56f);
// A belt across the waist with a buckle up front.
void Belt(Painter& p, Color strap, Color buckle, float y = 0.08f);
// Hips under the torso, reaching up over the gap to the body.
void Hips(Painter& p, Color fill, float width = 0.38f);
// A fist closed around the grip of a weapon.
void Fist(Painter& p, Color skin, Vector2 at = {0, 0});
// A round head.
void HeadBall(Painter& p, Color skin, Vector2 c = {0.25f, 0.24f}, float r = 0.19f);
// An eye looking ahead (left): white, pupil, lid line.
void Eye(Painter& p, Vector2 c, float r, Color iris = kInk);
// Eyes glowing out of a shadow; drawn live, they keep their own colour whatever the tint.
void GlowEyes(Painter& p, Vector2 a, Vector2 b, float r, Color glow);

}  // namespace bowhold::content::art
