// Effects that cover ground: the fire wall and poison cloud specials, the flame and lightning guns'
// blasts, and the boosters' shield dome, slowing haze and damage strike. All are drawn live (they
// move) and stand on their sprite's bottom edge.

#include <cmath>

#include "content/art/ArtFamilies.h"
#include "content/art/ArtKit.h"

namespace bowhold::content::art {
namespace {

// Narrows the clock to float once, so the sine and fmod expressions in the painters stay in float
// arithmetic.
float Time(const ArtContext& ctx) { return static_cast<float>(ctx.time); }

// A tongue of fire on a base point, swaying with time.
void Tongue(Painter& p, Vector2 base, float w, float h, float sway, Color outer, Color inner) {
    Pts lick;
    // The half turn from 180 degrees runs left to right beneath the base, so the points pushed
    // next climb the right side, reach the tip and come down the left without the outline crossing
    // itself.
    Painter::ArcPoints(base, {w, w * 0.7f}, 180, 180, 8, lick);
    lick.push_back({base.x + w * 0.4f + sway * 0.5f, base.y + h * 0.5f});
    // The tip takes the full sway and the shoulders half of it, so the flame bends while its foot
    // stays planted.
    lick.push_back({base.x + sway, base.y + h});
    lick.push_back({base.x - w * 0.5f + sway * 0.5f, base.y + h * 0.45f});
    p.FillPolygon(lick, outer);
    Pts core;
    Painter::ArcPoints(base, {w * 0.5f, w * 0.35f}, 180, 180, 6, core);
    core.push_back({base.x + sway * 0.5f, base.y + h * 0.55f});
    p.FillPolygon(core, inner);
}

void FireWall(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    const Pts glow = {{0, 0}, {s.x, 0}, {s.x, s.y}, {0, s.y}};
    p.FillLinearGradient(glow, {0, 0}, {0, s.y}, Rgb(0xff7020, 0.55f), Rgb(0xff7020, 0));
    // About 2.5 tongues per unit of width: a wall 4 wide gets 10. The floor of 4 keeps narrow
    // walls filled and n above zero for the divisions below.
    const int n = std::max(4, static_cast<int>(s.x * 2.5f));
    for (int layer = 0; layer < 2; ++layer)
        for (int i = 0; i < n; ++i) {
            // A phase of its own for each tongue, so neighbours do not rise and fall together.
            const float ph = static_cast<float>(i * 3 + layer * 7);
            // The second layer shifts by half a step to fill the gaps of the first. With width 4
            // and n 10 the back row starts at 0.2 and the front row at 0.4, whose last tongue
            // stands on the right edge.
            const float x = s.x * (static_cast<float>(i) + 0.5f + 0.5f * static_cast<float>(layer)) / static_cast<float>(n);
            // The back row swings between 0.3 and 0.8 of the sprite height, the front row between
            // 0.1 and 0.6, so the red tips stay visible behind the yellow ones.
            const float h = s.y * (0.55f + 0.25f * std::sin(Time(ctx) * 8 + ph) - 0.2f * static_cast<float>(layer));
            const float sway = 0.15f * std::sin(Time(ctx) * 5 + ph);
            Tongue(p, {x, 0.1f}, s.x / static_cast<float>(n) * 0.7f, h, sway, layer ? Rgb(0xffd040, 0.9f) : Rgb(0xff5a1a, 0.85f),
                   Rgb(0xfff2b0));
        }
}

void PoisonCloud(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    const int n = std::max(4, static_cast<int>(s.x * 1.5f));
    for (int i = 0; i < n; ++i) {
        const float x = s.x * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
        // Puff centres bob between 0.15 and 0.45 of the height, each offset by its index so the
        // cloud rolls instead of moving as one block.
        const float y = s.y * (0.3f + 0.15f * std::sin(Time(ctx) * 1.5f + static_cast<float>(i)));
        const float r = s.y * (0.3f + 0.06f * Jitter(i));
        p.FillCircle({x, y}, r, Rgb(0x6ad040, 0.35f));
        p.FillCircle({x - r * 0.2f, y + r * 0.2f}, r * 0.6f, Rgb(0xa8f070, 0.35f));
    }
    for (int i = 0; i < n * 2; ++i) {
        // Each bubble rises for 2.5 seconds and starts again. The 0.37 step spreads the starts: at
        // time zero the first four stand at 0, 0.37, 0.74 and 0.11 of the way.
        const float t = std::fmod(Time(ctx) * 0.4f + 0.37f * static_cast<float>(i), 1.0f);
        const Vector2 c{s.x * (0.5f + 0.48f * Jitter(i)), s.y * (0.05f + 0.8f * t)};
        // Alpha reaches zero just as t wraps, which hides the jump from the top back to the
        // bottom.
        p.StrokeCircle(c, s.y * 0.04f, s.y * 0.012f, Rgb(0xd8ffb0, 1 - t));
    }
}

void FireBlast(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    const Pts cone = {{0, s.y * 0.45f}, {s.x, s.y * 0.05f}, {s.x, s.y * 0.95f}, {0, s.y * 0.6f}};
    p.FillLinearGradient(cone, {0, 0}, {s.x, 0}, Rgb(0xffe070, 0.9f), Rgb(0xff5a1a, 0.15f));
    for (int i = 0; i < 9; ++i) {
        // Nine puffs spaced 0.11 apart cover nearly one full cycle, so the stream from muzzle to
        // far end has no visible gap. They grow and fade on the way, so the wrap does not show.
        const float t = std::fmod(Time(ctx) * 1.8f + 0.11f * static_cast<float>(i), 1.0f);
        const float r = s.y * (0.1f + 0.32f * t);
        p.FillCircle({s.x * t, s.y * 0.52f + r * 0.4f * Jitter(i)}, r, Rgb(0xff8a2a, 0.7f * (1 - t)));
    }
}

// Bends the straight line from a to b by pushing seven inner points sideways along its normal. The
// ends stay exact, so the bolt meets its muzzle and target, and the seed picks the shape.
void Bolt(Painter& p, Vector2 a, Vector2 b, int seed, float width, Color c) {
    Pts bolt = {a};
    const Vector2 d = b - a, n = Vector2{-d.y, d.x}.normalized();
    // The sideways push is in sprite units and does not grow with the bolt's length.
    for (int i = 1; i < 8; ++i) bolt.push_back(a + d * (static_cast<float>(i) / 8.0f) + n * (0.25f * Jitter(seed + i)));
    bolt.push_back(b);
    p.Polyline(bolt, width * 3, WithAlpha(c, 0.35f));
    p.Polyline(bolt, width, Lighten(c, 0.7f));
}

void LightningBlast(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    // Holds one bolt shape for a twentieth of a second: time 0.12 gives 2.4, cut to frame 2.
    // Seeding from the raw time would tie the shape to the frame rate.
    const int frame = static_cast<int>(Time(ctx) * 20);
    const Color arc = Rgb(0x8ad8ff);
    p.FillEllipse({s.x * 0.5f, s.y * 0.5f}, {s.x * 0.5f, s.y * 0.45f}, WithAlpha(arc, 0.12f));
    for (int k = 0; k < 3; ++k)
        Bolt(p, {0, s.y * 0.5f}, {s.x, s.y * (0.2f + 0.3f * static_cast<float>(k))}, frame * 13 + k * 5, 0.04f, arc);
}

void ShieldDome(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    const float pulse = 0.8f + 0.2f * std::sin(Time(ctx) * 3);
    Pts dome;
    Painter::ArcPoints({s.x * 0.5f, 0}, {s.x * 0.5f, s.y}, 0, 180, 32, dome);
    p.FillPolygon(dome, Rgb(0x60b8ff, 0.18f * pulse));
    for (float k : {1.0f, 0.8f}) p.StrokeArc({s.x * 0.5f, 0}, {s.x * 0.5f * k, s.y * k}, 0, 180, 0.06f, Rgb(0xb8e8ff, 0.7f * pulse));
    for (int i = 1; i < 6; ++i) {
        // Ribs at 30, 60, 90, 120 and 150 degrees. They use the same radii as the dome outline, so
        // each one ends on the rim.
        const float a = 180.0f * static_cast<float>(i) / 6.0f;
        p.Line({s.x * 0.5f, 0}, {s.x * 0.5f + s.x * 0.5f * std::cos(a * Mathf::Deg2Rad), s.y * std::sin(a * Mathf::Deg2Rad)}, 0.025f,
               Rgb(0xb8e8ff, 0.35f));
    }
    p.FillEllipse({s.x * 0.35f, s.y * 0.75f}, {s.x * 0.08f, s.y * 0.06f}, {1, 1, 1, 0.35f});
}

void SlowHaze(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    const Pts band = {{0, 0}, {s.x, 0}, {s.x, s.y}, {0, s.y}};
    p.FillLinearGradient(band, {0, 0}, {0, s.y}, Rgb(0xa8e0ff, 0.5f), Rgb(0xa8e0ff, 0));
    for (int i = 0; i < static_cast<int>(s.x * 2); ++i) {
        const float t = std::fmod(Time(ctx) * 0.25f + 0.29f * static_cast<float>(i), 1.0f);
        const Vector2 c{s.x * (0.5f + 0.49f * Jitter(i)) + 0.2f * std::sin(Time(ctx) + static_cast<float>(i)), s.y * (1 - t)};
        const float r = 0.06f + 0.03f * Jitter(i + 9);
        // Three lines through the centre at 0, 60 and 120 degrees make a flake with six arms.
        for (int k = 0; k < 3; ++k) {
            const float a = static_cast<float>(k) * Mathf::PI / 3;
            const Vector2 d{std::cos(a) * r, std::sin(a) * r};
            p.Line(c - d, c + d, 0.018f, {1, 1, 1, 0.9f * (1 - t * 0.5f)});
        }
    }
}

void DamageStrike(Painter& p, const ArtContext& ctx) {
    const Vector2 s = ctx.size;
    const Pts sky = {{0, 0}, {s.x, 0}, {s.x, s.y}, {0, s.y}};
    p.FillLinearGradient(sky, {0, s.y}, {0, 0}, Rgb(0xff3a2a, 0.35f), Rgb(0xff3a2a, 0.05f));
    // One streak per whole unit of width, so a sprite narrower than 1 shows the red wash alone.
    for (int i = 0; i < static_cast<int>(s.x); ++i) {
        const float t = std::fmod(Time(ctx) * 1.2f + 0.43f * static_cast<float>(i), 1.0f);
        const float x = s.x * (0.5f + 0.48f * Jitter(i * 3)), y = s.y * (1 - t);
        // The tail reaches 1.4 above the head, so a streak that has just started extends past the
        // top of the sprite.
        const Pts streak = {{x - 0.05f, y}, {x + 0.05f, y}, {x + 0.6f, y + 1.4f}};
        p.FillPolygon(streak, Rgb(0xffb060, 0.8f));
        p.FillCircle({x, y}, 0.09f, Rgb(0xfff0c0));
    }
}

}  // namespace

// The closing true goes with live drawing: each of these painters reads the clock, so a picture
// painted once would stand still.
void RegisterFieldEffectArt(gfx::ArtRegistry& r) {
    r.Register("fx.fire_wall", FireWall, true);
    r.Register("fx.poison_cloud", PoisonCloud, true);
    r.Register("fx.fire_blast", FireBlast, true);
    r.Register("fx.lightning_blast", LightningBlast, true);
    r.Register("fx.shield_dome", ShieldDome, true);
    r.Register("fx.slow_haze", SlowHaze, true);
    r.Register("fx.damage_strike", DamageStrike, true);
}

}  // namespace bowhold::content::art
