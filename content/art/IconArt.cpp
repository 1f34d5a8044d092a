// Icons, drawn in the square of their sprite: the boosters' symbols and the faces of the round
// buttons. Round buttons carry their own badge; plain glyphs are outlined to read on any backdrop.

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/art/ArtFamilies.h"
#include "content/art/ArtKit.h"

namespace bowhold::content::art {
namespace {

constexpr Color kGold = Rgb(0xf7c63e);
constexpr Color kNight = Rgb(0x27345a);
constexpr Color kSteel = Rgb(0xdfe4ec);
constexpr Color kWhite = Rgb(0xffffff);

constexpr float kEdge = 0.05f;  // outline of a glyph, in icon squares

void Pause(Painter& p, const ArtContext&) {
    RoundBack(p, kNight);
    for (float x : {0.34f, 0.56f}) Box(p, {x, 0.3f}, {0.1f, 0.4f}, 0.03f, kWhite, kEdge * 0.6f);
}

void Castle(Painter& p, const ArtContext&) {
    RoundBack(p, Rgb(0x3a7a3a));
    Shape(p, {{0.28f, 0.24f}, {0.72f, 0.24f}, {0.72f, 0.62f}, {0.64f, 0.62f}, {0.64f, 0.56f}, {0.56f, 0.56f}, {0.56f, 0.62f},
              {0.44f, 0.62f}, {0.44f, 0.56f}, {0.36f, 0.56f}, {0.36f, 0.62f}, {0.28f, 0.62f}},
          kSteel, kEdge * 0.6f);
    Shape(p, {{0.45f, 0.24f}, {0.55f, 0.24f}, {0.55f, 0.38f}, {0.5f, 0.42f}, {0.45f, 0.38f}}, Rgb(0x5a3a22), 0);
    p.FillRect({0.66f, 0.7f}, {0.18f, 0.05f}, kGold);
    p.FillRect({0.725f, 0.635f}, {0.05f, 0.18f}, kGold);
}

void Rain(Painter& p, const ArtContext&) {
    RoundBack(p, Rgb(0x5a3a8a));
    for (int i = 0; i < 3; ++i) {
        const Vector2 tail{0.3f + 0.16f * static_cast<float>(i), 0.74f}, head{0.22f + 0.16f * static_cast<float>(i), 0.3f};
        p.Line(tail, head, 0.04f, Rgb(0xf4e0b0));
        Shape(p, {head + Vector2{-0.01f, -0.06f}, head + Vector2{-0.06f, 0.04f}, head + Vector2{0.05f, 0.03f}}, kSteel, kEdge * 0.4f);
    }
}

void Chevron(Painter& p, float x, Color c) {
    Shape(p, {{x, 0.25f}, {x + 0.12f, 0.25f}, {x + 0.3f, 0.5f}, {x + 0.12f, 0.75f}, {x, 0.75f}, {x + 0.18f, 0.5f}}, c, kEdge);
}

void SwipeRight(Painter& p, const ArtContext&) {
    Chevron(p, 0.12f, Shade(kWhite, 0.8f));
    Chevron(p, 0.42f, kWhite);
}

void ArrowPower(Painter& p, const ArtContext&) {
    p.FillRadialGradient({0.5f, 0.55f}, {0.45f, 0.45f}, Rgb(0xfff0a0, 0.7f), Rgb(0xfff0a0, 0));
    p.Line({0.5f, 0.12f}, {0.5f, 0.66f}, 0.1f + 2 * kEdge * 0.5f, kInk);
    p.Line({0.5f, 0.12f}, {0.5f, 0.66f}, 0.1f, Rgb(0xe8c08a));
    Shape(p, {{0.5f, 0.92f}, {0.28f, 0.6f}, {0.72f, 0.6f}}, kGold, kEdge * 0.6f);
    for (float dx : {-1.0f, 1.0f}) Shape(p, {{0.5f, 0.2f}, {0.5f + dx * 0.16f, 0.08f}, {0.5f + dx * 0.16f, 0.26f}, {0.5f, 0.34f}},
                                         Rgb(0xe05a48), kEdge * 0.4f);
}

void BoltGlyph(Painter& p, Color c) {
    Shape(p, {{0.58f, 0.94f}, {0.24f, 0.46f}, {0.46f, 0.46f}, {0.38f, 0.06f}, {0.76f, 0.56f}, {0.54f, 0.56f}}, c, kEdge);
}

void Tired(Painter& p, const ArtContext&) { BoltGlyph(p, kWhite); }
void Bolt(Painter& p, const ArtContext&) { BoltGlyph(p, kGold); }

void BombIcon(Painter& p, const ArtContext&) {
    art::Ball(p, {0.45f, 0.42f}, 0.32f, Rgb(0x34343e), kEdge * 0.7f);
    p.FillRect({0.38f, 0.7f}, {0.14f, 0.07f}, Rgb(0x6a6e78));
    CurveLine(p, {0.45f, 0.76f}, {0.5f, 0.88f}, {0.64f, 0.84f}, 0.04f, Rgb(0xd8c090));
    p.FillPolygon(StarPoints({0.68f, 0.86f}, 0.12f, 0.05f, 6), Rgb(0xffd040));
    p.FillCircle({0.68f, 0.86f}, 0.035f, kWhite);
}

void ShieldGlyph(Painter& p, Color face) {
    const Pts shield = {{0.5f, 0.08f}, {0.8f, 0.3f}, {0.84f, 0.8f}, {0.5f, 0.9f}, {0.16f, 0.8f}, {0.2f, 0.3f}};
    Shape(p, shield, kSteel, kEdge);
    const Pts inner = {{0.5f, 0.16f}, {0.73f, 0.34f}, {0.76f, 0.75f}, {0.5f, 0.82f}, {0.24f, 0.75f}, {0.27f, 0.34f}};
    Shaded(p, inner, Lighten(face, 0.3f), Shade(face, 0.75f), 0);
    p.FillPolygon(StarPoints({0.5f, 0.52f}, 0.16f, 0.07f, 5), kGold);
}

void ShieldIcon(Painter& p, const ArtContext&) { ShieldGlyph(p, Rgb(0x3a78d8)); }

void Snowflake(Painter& p, const ArtContext&) {
    const Color ice = Rgb(0xa8e8ff);
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < 3; ++k) {
            const float a = static_cast<float>(k) * Mathf::PI / 3 + Mathf::PI / 2;
            const Vector2 d{std::cos(a) * 0.4f, std::sin(a) * 0.4f};
            const Vector2 c{0.5f, 0.5f};
            p.Line(c - d, c + d, pass ? 0.07f : 0.07f + 2 * kEdge * 0.6f, pass ? ice : kInk);
            for (float t : {0.65f, -0.65f}) {
                const Vector2 at = c + d * t, n = Vector2{-d.y, d.x} * 0.35f;
                p.Line(at, at + d * 0.3f * (t > 0 ? 1.0f : -1.0f) + n, pass ? 0.05f : 0.05f + kEdge * 0.6f, pass ? ice : kInk);
                p.Line(at, at + d * 0.3f * (t > 0 ? 1.0f : -1.0f) - n, pass ? 0.05f : 0.05f + kEdge * 0.6f, pass ? ice : kInk);
            }
        }
    p.FillCircle({0.5f, 0.5f}, 0.07f, kWhite);
}

void Damage(Painter& p, const ArtContext&) {
    p.FillRadialGradient({0.5f, 0.5f}, {0.46f, 0.46f}, Rgb(0xff5a3a, 0.6f), Rgb(0xff5a3a, 0));
    for (float side : {-1.0f, 1.0f}) {
        p.Push();
        p.Translate({0.5f, 0.5f});
        p.Rotate(side * 40);
        Shape(p, {{-0.05f, -0.1f}, {0.05f, -0.1f}, {0.05f, 0.3f}, {0.0f, 0.4f}, {-0.05f, 0.3f}}, kSteel, kEdge * 0.6f);
        Box(p, {-0.14f, -0.14f}, {0.28f, 0.06f}, 0.02f, kGold, kEdge * 0.5f);
        Box(p, {-0.03f, -0.32f}, {0.06f, 0.18f}, 0.02f, Rgb(0x8a3a2a), kEdge * 0.5f);
        p.Pop();
    }
}

void Archer(Painter& p, const ArtContext&) {
    const Pts limb = Curve({0.66f, 0.9f}, {0.06f, 0.5f}, {0.66f, 0.1f}, 12);
    p.Line({0.66f, 0.9f}, {0.66f, 0.1f}, 0.025f, kWhite);
    p.Polyline(limb, 0.09f + 2 * kEdge * 0.6f, kInk);
    p.Polyline(limb, 0.09f, Rgb(0xc08a48));
    p.Line({0.2f, 0.5f}, {0.86f, 0.5f}, 0.05f, Rgb(0xe8d0a0));
    Shape(p, {{0.1f, 0.5f}, {0.24f, 0.58f}, {0.24f, 0.42f}}, kSteel, kEdge * 0.5f);
    Shape(p, {{0.8f, 0.5f}, {0.92f, 0.6f}, {0.94f, 0.52f}}, Rgb(0xe05a48), kEdge * 0.4f);
    Shape(p, {{0.8f, 0.5f}, {0.92f, 0.4f}, {0.94f, 0.48f}}, Rgb(0xe05a48), kEdge * 0.4f);
}

void Heart(Painter& p, const ArtContext&) {
    Pts heart;
    for (int i = 0; i < 40; ++i) {
        const float t = static_cast<float>(i) / 40.0f * 2 * Mathf::PI, st = std::sin(t);
        const float x = 16 * st * st * st;
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        heart.push_back({0.5f + x * 0.024f, 0.54f + y * 0.024f});
    }
    Shape(p, heart, Rgb(0xe8384a), kEdge);
    Gloss(p, {0.34f, 0.66f}, {0.08f, 0.05f}, 0.6f);
}

void Lock(Painter& p, const ArtContext&) {
    p.StrokeArc({0.5f, 0.55f}, {0.18f, 0.2f}, 0, 180, 0.08f + 2 * kEdge * 0.6f, kInk);
    p.StrokeArc({0.5f, 0.55f}, {0.18f, 0.2f}, 0, 180, 0.08f, kSteel);
    Box(p, {0.24f, 0.12f}, {0.52f, 0.44f}, 0.06f, kGold, kEdge * 0.6f);
    p.FillCircle({0.5f, 0.36f}, 0.05f, kInk);
}

void Play(Painter& p, const ArtContext&) {
    RoundBack(p, Rgb(0x3a8a3a));
    Shape(p, {{0.4f, 0.28f}, {0.72f, 0.5f}, {0.4f, 0.72f}}, kWhite, kEdge * 0.6f);
}

void Home(Painter& p, const ArtContext&) {
    RoundBack(p, kNight);
    Shape(p, {{0.5f, 0.76f}, {0.76f, 0.5f}, {0.68f, 0.5f}, {0.68f, 0.26f}, {0.32f, 0.26f}, {0.32f, 0.5f}, {0.24f, 0.5f}}, kWhite,
          kEdge * 0.6f);
    p.FillRect({0.45f, 0.26f}, {0.1f, 0.14f}, kNight);
}

void Retry(Painter& p, const ArtContext&) {
    RoundBack(p, Rgb(0xc8782a));
    p.StrokeArc({0.5f, 0.5f}, {0.2f, 0.2f}, 60, 280, 0.08f + 2 * kEdge * 0.6f, kInk);
    p.StrokeArc({0.5f, 0.5f}, {0.2f, 0.2f}, 60, 280, 0.08f, kWhite);
    Shape(p, {{0.56f, 0.8f}, {0.72f, 0.66f}, {0.52f, 0.6f}}, kWhite, kEdge * 0.5f);
}

void Slash(Painter& p) {
    p.Line({0.2f, 0.2f}, {0.8f, 0.8f}, 0.09f + 2 * kEdge * 0.6f, kInk);
    p.Line({0.2f, 0.2f}, {0.8f, 0.8f}, 0.09f, Rgb(0xe8384a));
}

void Speaker(Painter& p, bool on) {
    RoundBack(p, kNight);
    Shape(p, {{0.26f, 0.4f}, {0.38f, 0.4f}, {0.54f, 0.26f}, {0.54f, 0.74f}, {0.38f, 0.6f}, {0.26f, 0.6f}}, kWhite, kEdge * 0.6f);
    if (!on) return Slash(p);
    for (float r : {0.1f, 0.18f}) p.StrokeArc({0.56f, 0.5f}, {r, r}, -50, 100, 0.045f, kWhite);
}

void Note(Painter& p, bool on) {
    RoundBack(p, kNight);
    for (float x : {0.36f, 0.6f}) {
        p.FillEllipse({x, 0.32f}, {0.08f, 0.06f}, kWhite);
        p.Line({x + 0.07f, 0.32f}, {x + 0.07f, 0.7f}, 0.04f, kWhite);
    }
    p.FillPolygon(Pts{{0.41f, 0.7f}, {0.69f, 0.76f}, {0.69f, 0.66f}, {0.41f, 0.6f}}, kWhite);
    if (!on) Slash(p);
}

}  // namespace

void RegisterIconArt(gfx::ArtRegistry& r) {
    const std::pair<const char*, void (*)(Painter&, const ArtContext&)> icons[] = {
        {"ui.icon_pause", Pause},       {"ui.icon_castle", Castle},   {"ui.icon_rain", Rain},
        {"ui.icon_swipe_right", SwipeRight}, {"ui.icon_arrow_power", ArrowPower}, {"ui.icon_tired", Tired},
        {"ui.icon_bomb", BombIcon},     {"ui.icon_shield", ShieldIcon}, {"ui.icon_slow", Snowflake},
        {"ui.icon_damage", Damage},     {"ui.icon_archer", Archer},   {"ui.icon_heart", Heart},
        {"ui.icon_bolt", Bolt},         {"ui.icon_lock", Lock},       {"ui.icon_play", Play},
        {"ui.icon_home", Home},         {"ui.icon_retry", Retry},
        {"ui.icon_sound_on", [](Painter& p, const ArtContext&) { Speaker(p, true); }},
        {"ui.icon_sound_off", [](Painter& p, const ArtContext&) { Speaker(p, false); }},
        {"ui.icon_music_on", [](Painter& p, const ArtContext&) { Note(p, true); }},
        {"ui.icon_music_off", [](Painter& p, const ArtContext&) { Note(p, false); }},
    };
    for (const auto& [name, draw] : icons)
        r.Register(name, [draw](Painter& p, const ArtContext& ctx) {
            Square(p, ctx);
            draw(p, ctx);
        });
}

}  // namespace bowhold::content::art
