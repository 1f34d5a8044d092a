/*
 * Paints single UI widgets from a rectangle and a colour or alpha: images whole or partly filled,
 * text, sliders and input fields. Rectangles are in screen units with y upwards; painter_ and the
 * art placements carry them to the renderer. Text is sized in output pixels, fetched from the text
 * cache and scaled back to screen units for drawing. The input field's box and caret are drawn by
 * separate calls that must agree on font size and inset. The point, index and UV vectors are
 * scratch buffers reused by radial fills.
 */
#include "engine/gfx/WidgetPainter.h"

#include <cmath>

#include "engine/gfx/ArtDrawing.h"
#include "engine/gfx/ClipScope.h"
#include "engine/gfx/TextCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace bowhold::gfx {

namespace {

// Relies on the anchors being numbered row by row, three to a row: 5 is column 2, row 1, so right
// and middle.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }  // left, centre, right
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }     // upper, middle, lower

TextAlign AlignOf(TextAnchor a) {
    const int c = Column(a);
    return c == 0 ? TextAlign::Left : (c == 1 ? TextAlign::Center : TextAlign::Right);
}

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

// The smaller of the two scales keeps the whole picture inside, centred. A 50 x 50 picture in a
// 200 x 100 rect is scaled by 2 to 100 x 100, with 50 free on either side. Empty sizes return the
// rect unchanged, avoiding a division by zero.
Rect FitAspect(const Rect& r, Vector2 size) {
    if (size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float s = std::min(r.width / size.x, r.height / size.y);
    const float w = size.x * s, h = size.y * s;
    return {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
}

// Clockwise angle from straight up to the direction (x, y).
Vector2 RimPoint(const Rect& r, float radians) {
    const Vector2 c = r.center(), d{std::sin(radians), std::cos(radians)};
    const float hw = r.width * 0.5f, hh = r.height * 0.5f;
    // Distances along the ray to the vertical and the horizontal sides; the nearer one is the rim.
    // A direction parallel to a pair of sides never meets it, hence infinity.
    const float tx = std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : INFINITY;
    const float ty = std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : INFINITY;
    return c + d * std::min(tx, ty);
}

}  // namespace

WidgetPainter::WidgetPainter(const DrawContext& ctx) : ctx_(ctx), painter_(ctx.renderer, ctx.ScreenToRenderer()) {}

// --- images

void WidgetPainter::DrawImage(const Image& image, const Rect& rect, Color color) {
    if (color.a <= 0) return;
    const Rect r = image.preserveAspect && image.sprite ? FitAspect(rect, image.sprite->size) : rect;
    const float fill = image.fillAmount();
    // A Simple image ignores its fill amount, so this test comes before the one that draws nothing
    // at zero.
    if (image.type == Image::Type::Simple || fill >= 1) return DrawWhole(image, r, color);
    if (fill <= 0) return;
    switch (image.fillMethod) {
        case Image::FillMethod::Horizontal: return DrawPart(image, r, {0, 0, fill, 1}, color);
        case Image::FillMethod::Vertical: return DrawPart(image, r, {0, 0, 1, fill}, color);
        case Image::FillMethod::Radial360: return DrawRadial(image, r, color);
    }
}

void WidgetPainter::DrawWhole(const Image& image, const Rect& r, Color color) {
    if (!image.sprite) return painter_.FillRect({r.x, r.y}, {r.width, r.height}, color);
    const Sprite& s = *image.sprite;
    ArtPlacement p;
    p.tint = color;
    // Scales the sprite's own size to the rect; a sprite of zero size gets scale 0 instead of a
    // division by zero.
    const float sx = s.size.x != 0 ? r.width / s.size.x : 0, sy = s.size.y != 0 ? r.height / s.size.y : 0;
    p.toRenderer = ctx_.ScreenToRenderer() * Affine2::Translation(r.x, r.y) * Affine2::Scaling(sx, sy);
    DrawSpriteArt(ctx_, s, p);
}

// Crops rather than squeezes: the same fractions cut both the rect and the texture. At a fill of
// 0.25, a rect 200 wide shows the left quarter of the picture, 50 wide.
void WidgetPainter::DrawPart(const Image& image, const Rect& r, const UvRect& uv, Color color) {
    const Rect part{r.x + uv.u0 * r.width, r.y + uv.v0 * r.height, (uv.u1 - uv.u0) * r.width, (uv.v1 - uv.v0) * r.height};
    if (!image.sprite) return painter_.FillRect({part.x, part.y}, {part.width, part.height}, color);
    const Affine2 toRenderer = ctx_.ScreenToRenderer() * Affine2::Translation(r.x, r.y) *
                               Affine2::Scaling(r.width / std::max(image.sprite->size.x, 1e-6f),
                                                r.height / std::max(image.sprite->size.y, 1e-6f));
    if (const ArtImage img = SpriteTexture(ctx_, *image.sprite, toRenderer))
        return painter_.DrawTexture(img.texture, {part.x, part.y}, {part.width, part.height}, color, img.Part(uv));
    const ClipScope clip(ctx_.renderer, part, ctx_.screenHeight);  // no texture: cut the drawing instead
    if (!clip.empty()) DrawWhole(image, r, color);
}

// Appends the outline of a clockwise sweep from the top: centre, top middle, the corners passed,
// then the end point. In a square the corners lie at 45, 135, 225 and 315 degrees, so a fill of
// 0.5 passes two and gives five points. It does not clear `out`.
void WidgetPainter::RadialFillPoints(const Rect& r, float fill, std::vector<Vector2>& out) {
    const float sweep = Mathf::Clamp01(fill) * 2 * Mathf::PI;
    const float corner = std::atan2(r.width, r.height);
    const float corners[4] = {corner, Mathf::PI - corner, Mathf::PI + corner, 2 * Mathf::PI - corner};
    const Vector2 cornerPoints[4] = {{r.xMax(), r.yMax()}, {r.xMax(), r.y}, {r.x, r.y}, {r.x, r.yMax()}};
    out.push_back(r.center());
    out.push_back(RimPoint(r, 0));
    for (int i = 0; i < 4; ++i)
        if (corners[i] < sweep) out.push_back(cornerPoints[i]);
    out.push_back(RimPoint(r, sweep));
}

void WidgetPainter::DrawRadial(const Image& image, const Rect& r, Color color) {
    points_.clear();
    indices_.clear();
    RadialFillPoints(r, image.fillAmount(), points_);
    // A fan around the centre, point 0: five points give {0,1,2}, {0,2,3} and {0,3,4}.
    for (int i = 1; i + 1 < static_cast<int>(points_.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    ArtImage img;
    if (image.sprite) {
        const Sprite& s = *image.sprite;
        const Affine2 toRenderer = ctx_.ScreenToRenderer() * Affine2::Translation(r.x, r.y) *
                                   Affine2::Scaling(r.width / std::max(s.size.x, 1e-6f), r.height / std::max(s.size.y, 1e-6f));
        img = SpriteTexture(ctx_, s, toRenderer);
        if (!img) return DrawWhole(image, r, color);  // missing art shows whole, so it is noticed
    }
    // Reached without a texture only when the image has no sprite: the sector is filled with plain
    // colour.
    if (!img) return painter_.FillTriangles(points_, indices_, color);
    uvs_.clear();
    for (Vector2 p : points_)
        uvs_.push_back(img.UvOf({r.width != 0 ? (p.x - r.x) / r.width : 0, r.height != 0 ? (p.y - r.y) / r.height : 0}));
    painter_.DrawTextureTriangles(img.texture, points_, uvs_, indices_, color);
}

// --- text

int WidgetPainter::PixelSize(int fontSize, float scale) const {
    return static_cast<int>(std::lround(static_cast<float>(fontSize) * std::fabs(scale) * ctx_.outputScale));
}

// Returns the lower left corner of a w x h block aligned in the rect. Only the alignment of `text`
// is read, which lets DrawCaret pass a bare probe.
Vector2 WidgetPainter::Place(const Text& text, const Rect& rect, float w, float h) const {
    const int col = Column(text.alignment), row = Row(text.alignment);
    float x = col == 0 ? rect.x : (col == 1 ? rect.x + (rect.width - w) * 0.5f : rect.xMax() - w);
    float top = row == 0 ? rect.yMax() : (row == 1 ? rect.center().y + h * 0.5f : rect.y + h);
    // Whole output pixels keep the glyphs sharp.
    const float os = ctx_.outputScale;
    // At output scale 2, x = 10.3 becomes round(20.6) / 2 = 10.5.
    x = std::round(x * os) / os;
    top = std::round(top * os) / os;
    return {x, top - h};
}

// FitSize measures the text many times, so its result is kept in the text itself and reused while
// every input is the same. Any new input that affects the fit must be added to both the comparison
// and the stores. ctx_.text must not be null here; DrawText checks that first.
int WidgetPainter::FittedPixelSize(const Text& text, float scale, int px, int wrapWidth, int height) const {
    if (!text.bestFit) return px;
    const int least = std::max(1, PixelSize(text.MinFontSize(), scale));
    Text::FitMemo& memo = text.fitMemo;
    if (memo.fitted > 0 && memo.pixelSize == px && memo.minPixelSize == least && memo.width == wrapWidth &&
        memo.height == height && memo.bold == text.bold && memo.text == text.text)
        return memo.fitted;
    memo.text = text.text;
    memo.pixelSize = px;
    memo.minPixelSize = least;
    memo.width = wrapWidth;
    memo.height = height;
    memo.bold = text.bold;
    memo.fitted = ctx_.text->FitSize(text.text, px, least, text.bold, wrapWidth, height);
    return memo.fitted;
}

void WidgetPainter::DrawText(const Text& text, const UIFrame& frame, Color color) {
    int px = PixelSize(text.fontSize, frame.scale.y);
    if (text.text.empty() || px < 1 || color.a <= 0 || !ctx_.text) return;
    const Rect& r = frame.rect;
    // At least 1, because a wrap width of 0 would mean no wrapping at all.
    const int wrapWidth = std::max(1, static_cast<int>(std::lround(r.width * ctx_.outputScale)));
    px = FittedPixelSize(text, frame.scale.y, px, wrapWidth, static_cast<int>(std::lround(r.height * ctx_.outputScale)));
    TextStyle style{px, text.bold, wrapWidth, AlignOf(text.alignment)};
    const auto byte = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    // Alpha stays out of the request and is applied when the texture is drawn, so a fading label
    // keeps using one texture.
    const SDL_Color rgb{byte(color.r), byte(color.g), byte(color.b), 255};
    const TextImage img = ctx_.text->Get(text.text, style, rgb);
    if (!img.texture) return;
    const float w = static_cast<float>(img.width) / ctx_.outputScale, h = static_cast<float>(img.height) / ctx_.outputScale;
    // A coloured texture is blitted plain, which the software renderer does far faster.
    painter_.DrawTexture(img.texture, Place(text, r, w, h), {w, h}, img.coloured ? Color{1, 1, 1, color.a} : color);
}

// --- selectables

void WidgetPainter::DrawSlider(const Slider& slider, const Rect& r, float alpha) {
    if (!slider.IsInteractable()) alpha *= 0.5f;
    const float n = slider.normalizedValue(), radius = r.height * 0.5f;
    painter_.FillRoundedRect({r.x, r.y}, {r.width, r.height}, radius, {0.12f, 0.12f, 0.15f, 0.85f * alpha});
    if (n > 0) painter_.FillRoundedRect({r.x, r.y}, {r.width * n, r.height}, radius, {0.95f, 0.74f, 0.24f, alpha});
    // The knob sits at the end of the filled part and is larger than the track: at height 20 its
    // radius is 16 against the track's 10.
    const Vector2 knob{r.x + r.width * n, r.center().y};
    painter_.FillCircle(knob, r.height * 0.8f, {0.98f, 0.98f, 0.96f, alpha});
    painter_.StrokeCircle(knob, r.height * 0.8f, std::max(1.0f, r.height * 0.12f), {0.2f, 0.2f, 0.24f, alpha});
}

void WidgetPainter::DrawFieldBox(const InputField& field, const UIFrame& frame, float alpha) {
    const Rect& r = frame.rect;
    if (!field.IsInteractable()) alpha *= 0.5f;
    const Color edge = field.isFocused() ? Color{0.22f, 0.5f, 0.9f, alpha} : Color{0.35f, 0.35f, 0.4f, alpha};
    painter_.FillRoundedRect({r.x, r.y}, {r.width, r.height}, 4, {0.97f, 0.97f, 0.97f, alpha});
    painter_.StrokeRoundedRect({r.x, r.y}, {r.width, r.height}, 4, 2, edge);
    // A field with its own text component gets only the box here; otherwise its text is drawn
    // through a temporary Text.
    if (field.textComponent) return;
    Text own;
    own.text = field.text;
    // The height is divided by the scale because DrawText multiplies by it again. A box 40 high at
    // scale 2 gives font size 11, drawn 22 high, which is 55% of the box.
    own.fontSize = static_cast<int>(std::max(1.0f, r.height / std::max(std::fabs(frame.scale.y), 1e-6f) * 0.55f));
    own.alignment = TextAnchor::MiddleLeft;
    const UIFrame inner{{r.x + 6 * frame.scale.x, r.y, r.width - 12 * frame.scale.x, r.height}, frame.scale};
    DrawText(own, inner, WithAlpha(own.color, alpha));
}

void WidgetPainter::DrawCaret(const InputField& field, const UIFrame& frame, float alpha) {
    // Blinks by the unscaled clock: shown in the first half of each second, hidden in the second.
    if (!field.isFocused() || !ctx_.text || std::fmod(ctx_.unscaledTime, 1.0) >= 0.5) return;
    const Text* label = field.textComponent.get();
    UIFrame at = frame;
    TextAnchor anchor = TextAnchor::MiddleLeft;
    // This size and the inset of 6 below must match DrawFieldBox, or the caret drifts away from
    // the text it follows.
    int fontSize = static_cast<int>(std::max(1.0f, frame.rect.height / std::max(std::fabs(frame.scale.y), 1e-6f) * 0.55f));
    Color color{0.196f, 0.196f, 0.196f, 1};
    if (label) {
        if (const auto* rt = label->GetComponent<RectTransform>()) at = rt->ScreenFrame();
        anchor = label->alignment;
        fontSize = label->fontSize;
        color = label->color;
    } else {
        at.rect = {frame.rect.x + 6 * frame.scale.x, frame.rect.y, frame.rect.width - 12 * frame.scale.x, frame.rect.height};
    }
    const int px = PixelSize(fontSize, at.scale.y);
    int w = 0, h = 0;
    // Empty text measures as width 0 with the font's height, so an empty field still shows a
    // caret.
    if (px < 1 || !ctx_.text->Measure(label ? label->text : field.text, px, label && label->bold, w, h)) return;
    Text probe;
    probe.alignment = anchor;
    const float lw = static_cast<float>(w) / ctx_.outputScale, lh = static_cast<float>(h) / ctx_.outputScale;
    // Places the measured line just as the text is placed, so its right end is where the caret
    // belongs, for each alignment.
    const Vector2 at0 = Place(probe, at.rect, lw, lh);
    painter_.FillRect({at0.x + lw + 1, at0.y + lh * 0.1f}, {std::max(1.0f, lh * 0.07f), lh * 0.8f}, WithAlpha(color, alpha));
}

}  // namespace bowhold::gfx
