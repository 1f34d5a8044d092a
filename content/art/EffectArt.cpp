// Short effects: hit sparks, blood, explosions, smoke, impacts, frozen and poisoned enemies, the
// witch's summon and restore. Bright effects are drawn live and take only the hue of their tint,
// so their cores stay white-hot; the rest are cached and tinted whole.

#include <cmath>

#include "content/art/ArtFamilies.h"
#include "content/art/ArtKit.h"

namespace bowhold::content::art {
namespace {

// The sprite's tint as a colour to paint with; the painter then keeps only its alpha.
Color TakeHue(Painter& p, const ArtContext& ctx) {
    KeepGlow(p);
    // Alpha is fixed at 1 because the painter still applies the tint's own alpha; copying it here
    // would fade the sprite twice.
    return {ctx.tint.r, ctx.tint.g, ctx.tint.b, 1};
}

// Only SummonPuff, RestoreGlow and PoisonBubbles read the clock. The other live effects are live
// for their hue, and draw the same picture at any time.
float Time(const ArtContext& ctx) { return static_cast<float>(ctx.time); }

void HitSpark(Painter& p, const ArtContext& ctx) {
    const Color hue = TakeHue(p, ctx);
    const Vector2 c = ctx.size * 0.5f;
    const float r = std::min(ctx.size.x, ctx.size.y) * 0.5f;
    // Layers shrink from the full radius to 0.18 r while getting paler, so the white centre has to
    // come last.
    p.FillRadialGradient(c, {r, r}, WithAlpha(hue, 0.6f), WithAlpha(hue, 0));
    p.FillPolygon(StarPoints(c, r * 0.95f, r * 0.28f, 8, 12), Mix(hue, Rgb(0xffd040), 0.5f));
    p.FillPolygon(StarPoints(c, r * 0.6f, r * 0.2f, 8, 34), Lighten(hue, 0.6f));
    p.FillCircle(c, r * 0.18f, {1, 1, 1, 1});
}

void BloodPuddle(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    // Near white on purpose: this sprite is tinted whole, so the tint supplies the real colour and
    // this paint only sets light and dark.
    const Color blood = Rgb(0xf4e8e8);
    p.FillEllipse({s.x * 0.5f, s.y * 0.45f}, {s.x * 0.42f, s.y * 0.36f}, Shade(blood, 0.7f));
    // Five lobes in the same dark shade as the ellipse above merge with it into one uneven rim.
    // Their centres run from 0.15 to 0.85 of the width. Jitter gets i for the height and i + 9 for
    // the offset, so the two vary separately.
    for (int i = 0; i < 5; ++i) {
        const float x = s.x * (0.15f + 0.175f * static_cast<float>(i)), ry = s.y * (0.2f + 0.08f * Jitter(i));
        p.FillEllipse({x, s.y * 0.45f + s.y * 0.1f * Jitter(i + 9)}, {s.x * 0.12f, ry}, Shade(blood, 0.7f));
    }
    p.FillEllipse({s.x * 0.5f, s.y * 0.5f}, {s.x * 0.33f, s.y * 0.26f}, blood);
    p.FillEllipse({s.x * 0.42f, s.y * 0.62f}, {s.x * 0.1f, s.y * 0.08f}, {1, 1, 1, 0.6f});
    p.FillCircle({s.x * 0.92f, s.y * 0.4f}, s.y * 0.1f, Shade(blood, 0.7f));
}

void Explosion(Painter& p, const ArtContext& ctx) {
    const Color hue = TakeHue(p, ctx);
    const Vector2 c = ctx.size * 0.5f;
    const float r = std::min(ctx.size.x, ctx.size.y) * 0.5f;
    // Seven steps of 0.9 radians make 6.3, just over a full turn, so the smoke closes into a ring.
    // Its brown is fixed and does not follow the hue, and it goes down first so that the flame
    // covers its middle.
    for (int i = 0; i < 7; ++i) {
        const float a = static_cast<float>(i) * 0.9f;
        const Vector2 at{c.x + std::cos(a) * r * 0.55f, c.y + std::sin(a) * r * 0.5f};
        p.FillCircle(at, r * (0.34f + 0.06f * Jitter(i)), Rgb(0x5a4a48, 0.75f));
    }
    p.FillPolygon(StarPoints(c, r * 0.98f, r * 0.55f, 11, 8), WithAlpha(Shade(hue, 0.9f), 0.95f));
    // The outer stop stays at alpha 0.9 rather than fading out, so this disc blends into the star
    // by colour, from yellow to the hue.
    p.FillRadialGradient(c, {r * 0.7f, r * 0.7f}, Rgb(0xffe060), WithAlpha(hue, 0.9f));
    p.FillRadialGradient(c, {r * 0.38f, r * 0.38f}, {1, 1, 1, 1}, Rgb(0xffe890, 0.8f));
    // Six dark streaks, about 60 degrees apart, lie between 0.75 r and 0.95 r. They are drawn last
    // because the star would otherwise cover them.
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * 1.05f + 0.4f;
        const Vector2 d{std::cos(a), std::sin(a)};
        p.Line(c + d * (r * 0.75f), c + d * (r * 0.95f), r * 0.05f, Rgb(0x3a2e2a));
    }
}

void FrozenShards(Painter& p, const ArtContext& ctx) {
    const Vector2 c = ctx.size * 0.5f;
    const float r = std::min(ctx.size.x, ctx.size.y) * 0.5f;
    for (int i = 0; i < 9; ++i) {
        const float a = static_cast<float>(i) * 0.7f + 0.3f, len = r * (0.6f + 0.3f * Jitter(i));
        const Vector2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
        const Vector2 base = c + d * (r * 0.15f);
        // A long kite: two side corners 0.11 r off the axis, the tip at len, and a short tail
        // behind the base. The tail ends 0.1 r from the centre, so the 0.12 r disc drawn after the
        // loop hides where all nine meet.
        const Pts shard = {base + n * (r * 0.11f), base + d * len, base - n * (r * 0.11f), base - d * (r * 0.05f)};
        Shaded(p, shard, Rgb(0xffffff), Rgb(0x9ad0ff), 0);
        p.Polyline(shard, r * 0.025f, Rgb(0x4a88c8), true);
        p.Line(base, base + d * (len * 0.8f), r * 0.02f, {1, 1, 1, 0.8f});
    }
    p.FillCircle(c, r * 0.12f, {1, 1, 1, 0.9f});
}

void SmokePuff(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    const float r = std::min(s.x, s.y) * 0.5f;
    const Color smoke = Rgb(0xf2f2f6, 0.85f);
    // Eight steps of 0.785 radians, an eighth of a turn each, form the shaded outer ring. The
    // lighter puffs that follow sit closer in and are centred at 0.55 of the height, which leaves
    // more of the dark ring showing on the low y side.
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 0.785f;
        const Vector2 at{s.x * 0.5f + std::cos(a) * r * 0.48f, s.y * 0.5f + std::sin(a) * r * 0.4f};
        p.FillCircle(at, r * (0.3f + 0.05f * Jitter(i)), Shade(smoke, 0.75f));
    }
    for (int i = 0; i < 5; ++i) {
        const float a = static_cast<float>(i) * 1.25f + 0.5f;
        p.FillCircle({s.x * 0.5f + std::cos(a) * r * 0.3f, s.y * 0.55f + std::sin(a) * r * 0.24f}, r * 0.3f, smoke);
    }
    p.FillCircle({s.x * 0.42f, s.y * 0.62f}, r * 0.16f, {1, 1, 1, 0.6f});
}

void Impact(Painter& p, const ArtContext& ctx) {
    const Color hue = TakeHue(p, ctx);
    const Vector2 c = ctx.size * 0.5f;
    const float r = std::min(ctx.size.x, ctx.size.y) * 0.5f;
    p.StrokeCircle(c, r * 0.8f, r * 0.1f, WithAlpha(Lighten(hue, 0.4f), 0.8f));
    // The rays span 0.35 r to 0.65 r, clear of the ring, whose inner edge is at 0.75 r. The flash
    // painted afterwards reaches 0.45 r and so overlaps their inner ends, leaving no gap at the
    // centre.
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 0.785f + 0.2f;
        const Vector2 d{std::cos(a), std::sin(a)};
        p.Line(c + d * (r * 0.35f), c + d * (r * 0.65f), r * 0.08f, hue);
    }
    p.FillRadialGradient(c, {r * 0.45f, r * 0.45f}, {1, 1, 1, 1}, WithAlpha(hue, 0));
}

void BulletBurst(Painter& p, const ArtContext& ctx) {
    const Color hue = TakeHue(p, ctx);
    const Vector2 c = ctx.size * 0.5f;
    const float r = std::min(ctx.size.x, ctx.size.y) * 0.5f;
    // The glow fills the whole radius, the star stays within 0.85 r, and the pale core covers the
    // star's middle.
    p.FillRadialGradient(c, {r, r}, WithAlpha(hue, 0.7f), WithAlpha(hue, 0));
    p.FillPolygon(StarPoints(c, r * 0.85f, r * 0.35f, 6, 0), hue);
    p.FillCircle(c, r * 0.3f, Lighten(hue, 0.8f));
}

void SummonPuff(Painter& p, const ArtContext& ctx) {
    const Color hue = TakeHue(p, ctx);
    const Vector2 s = ctx.size;
    const float spin = Time(ctx) * 90.0f;
    p.FillEllipse({s.x * 0.5f, s.y * 0.18f}, {s.x * 0.46f, s.y * 0.1f}, WithAlpha(hue, 0.35f));
    p.StrokeEllipse({s.x * 0.5f, s.y * 0.18f}, {s.x * 0.44f, s.y * 0.09f}, s.y * 0.015f, Lighten(hue, 0.5f));
    // Points are rotated first, then flattened to 0.22 of their height, then moved onto the
    // ellipse. The star therefore turns as if lying on the ground; rotating after the flattening
    // would tilt the squashed shape instead. Pop must come before the puffs, which use plain
    // sprite coordinates.
    p.Push();
    p.Translate({s.x * 0.5f, s.y * 0.18f});
    p.Scale({1, 0.22f});
    p.Rotate(spin);
    Pts pentagram;
    for (int k = 0; k < 5; ++k) {
        // Steps of 144 degrees visit every second corner of a pentagon: 90, 234, 18, 162, 306.
        // Joining them in this order and closing the line gives the five-pointed star; steps of 72
        // would draw a plain pentagon.
        const float a = (90.0f + 144.0f * static_cast<float>(k)) * Mathf::Deg2Rad;
        pentagram.push_back({s.x * 0.4f * std::cos(a), s.x * 0.4f * std::sin(a)});
    }
    p.Polyline(pentagram, s.y * 0.05f, Lighten(hue, 0.4f), true);
    p.Pop();
    for (int i = 0; i < 6; ++i) {
        const float x = s.x * (0.2f + 0.12f * static_cast<float>(i)), y = s.y * (0.35f + 0.12f * Jitter(i));
        p.FillCircle({x, y}, s.x * (0.12f + 0.03f * Jitter(i + 3)), WithAlpha(Shade(hue, 0.8f), 0.7f));
    }
    for (int i = 0; i < 5; ++i) {
        // y is each star's progress through a repeating rise, staggered by a fifth. At time 1 with
        // i = 2, 0.8 + 0.4 wraps to 0.2, giving a height of 0.38 and alpha 0.8. Alpha reaches 0
        // just as y wraps, which hides the jump back. Time must not be negative, as fmod keeps the
        // sign.
        const float y = std::fmod(Time(ctx) * 0.8f + 0.2f * static_cast<float>(i), 1.0f);
        p.FillPolygon(StarPoints({s.x * (0.25f + 0.12f * static_cast<float>(i)), s.y * (0.25f + 0.65f * y)}, s.x * 0.05f,
                                 s.x * 0.015f, 4), {1, 1, 1, 1 - y});
    }
}

void RestoreGlow(Painter& p, const ArtContext& ctx) {
    const Color hue = TakeHue(p, ctx);
    const Vector2 s = ctx.size;
    // The beam is 0.8 of the width at y = 0 and narrows to half the width at the far end, where
    // the gradient has faded to nothing.
    const Pts column = {{s.x * 0.1f, 0}, {s.x * 0.9f, 0}, {s.x * 0.75f, s.y}, {s.x * 0.25f, s.y}};
    p.FillLinearGradient(column, {0, 0}, {0, s.y}, WithAlpha(hue, 0.55f), WithAlpha(hue, 0));
    p.FillEllipse({s.x * 0.5f, s.y * 0.05f}, {s.x * 0.45f, s.y * 0.05f}, WithAlpha(Lighten(hue, 0.4f), 0.7f));
    for (int i = 0; i < 5; ++i) {
        const float t = std::fmod(Time(ctx) * 0.6f + 0.21f * static_cast<float>(i), 1.0f);
        const Vector2 c{s.x * (0.2f + 0.15f * static_cast<float>(i)), s.y * (0.1f + 0.8f * t)};
        // Half the length and half the thickness of a bar, hence the doubling below. With a width
        // of 100, each plus is two crossed bars of 14 by 5.
        const float a = s.x * 0.07f, w = s.x * 0.025f;
        // Opacity falls to 0 as t nears 1, so a plus has vanished before it restarts at a tenth of
        // the height.
        const Color plus = WithAlpha(Lighten(hue, 0.6f), 1 - t);
        p.FillRect({c.x - a, c.y - w}, {2 * a, 2 * w}, plus);
        p.FillRect({c.x - w, c.y - a}, {2 * w, 2 * a}, plus);
    }
}

void IceBlock(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    const float line = s.x * 0.025f;
    const Pts block = {{s.x * 0.08f, 0}, {s.x * 0.92f, 0}, {s.x * 0.98f, s.y * 0.55f}, {s.x * 0.82f, s.y * 0.96f},
                       {s.x * 0.3f, s.y}, {s.x * 0.04f, s.y * 0.7f}};
    // Both stops are partly transparent, so whatever is drawn beneath the block stays visible
    // through it.
    p.FillLinearGradient(block, {0, s.y}, {0, 0}, Rgb(0xf4fbff, 0.75f), Rgb(0xa8dcff, 0.85f));
    p.Polyline(block, line, Rgb(0xffffff, 0.95f), true);
    // Three lines meet at one inner point and run to two corners and the base edge, splitting the
    // outline into facets. Their ends repeat the block's coordinates, so change them together.
    p.Line({s.x * 0.3f, s.y}, {s.x * 0.45f, s.y * 0.5f}, line * 0.8f, {1, 1, 1, 0.8f});
    p.Line({s.x * 0.45f, s.y * 0.5f}, {s.x * 0.98f, s.y * 0.55f}, line * 0.8f, {1, 1, 1, 0.6f});
    p.Line({s.x * 0.45f, s.y * 0.5f}, {s.x * 0.3f, 0}, line * 0.8f, {1, 1, 1, 0.5f});
    p.FillPolygon(Pts{{s.x * 0.12f, s.y * 0.62f}, {s.x * 0.22f, s.y * 0.9f}, {s.x * 0.28f, s.y * 0.86f}, {s.x * 0.18f, s.y * 0.6f}},
                  {1, 1, 1, 0.7f});
}

void PoisonBubbles(Painter& p, const ArtContext& ctx) {
    const Color hue = TakeHue(p, ctx);
    const Vector2 s = ctx.size;
    p.FillRadialGradient({s.x * 0.5f, s.y * 0.4f}, {s.x * 0.5f, s.y * 0.44f}, WithAlpha(hue, 0.35f), WithAlpha(hue, 0));
    for (int i = 0; i < 7; ++i) {
        // Seven steps of 0.143 add up to about 1, which spreads the bubbles evenly over the cycle.
        const float t = std::fmod(Time(ctx) * 0.5f + 0.143f * static_cast<float>(i), 1.0f);
        // Jitter is given i * 7 + 1 here and i for the radius, so a bubble's column is not tied to
        // its size. The sine adds a small sway, out of phase between bubbles.
        const float x = s.x * (0.5f + 0.32f * Jitter(i * 7 + 1) + 0.05f * std::sin(Time(ctx) * 3 + static_cast<float>(i)));
        const float r = s.x * (0.05f + 0.03f * Jitter(i));
        const Vector2 c{x, s.y * (0.1f + 0.85f * t)};
        // Body and rim keep 30 percent of their opacity at the end of the rise, while the
        // highlight fades out fully. At t = 0.5 the alphas are 0.585, 0.52 and 0.4.
        p.FillCircle(c, r, WithAlpha(hue, 0.9f * (1 - t * 0.7f)));
        p.StrokeCircle(c, r, r * 0.25f, WithAlpha(Shade(hue, 0.6f), 0.8f * (1 - t * 0.7f)));
        p.FillCircle({c.x - r * 0.35f, c.y + r * 0.35f}, r * 0.3f, {1, 1, 1, 0.8f * (1 - t)});
    }
}

}  // namespace

void RegisterEffectArt(gfx::ArtRegistry& r) {
    // True matches the painters that call TakeHue. The four without it are tinted whole and must
    // not depend on the time, because their cached picture is reused.
    r.Register("fx.hit", HitSpark, true);
    r.Register("fx.blood_puddle", BloodPuddle);
    r.Register("fx.explosion", Explosion, true);
    r.Register("fx.frozen_shards", FrozenShards);
    r.Register("fx.smoke_puff", SmokePuff);
    r.Register("fx.impact", Impact, true);
    r.Register("fx.bullet_burst", BulletBurst, true);
    r.Register("fx.summon_puff", SummonPuff, true);
    r.Register("fx.restore_glow", RestoreGlow, true);
    r.Register("fx.ice_block", IceBlock);
    r.Register("fx.poison_bubbles", PoisonBubbles, true);
}

}  // namespace bowhold::content::art
