#pragma once
// How each kind of widget looks, drawn into its laid-out rect (screen pixels, origin bottom-left).
// `alpha` is the product of the canvas groups above the widget; `state` tints the graphics of a
// button, slider or field: darker while pressed, faded while not interactable.

#include <vector>

#include "engine/gfx/DrawContext.h"
#include "engine/gfx/Painter.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace bowhold {
class Image;
class Text;
class Slider;
class InputField;
}  // namespace bowhold

namespace bowhold::gfx {

class WidgetPainter {
public:
    explicit WidgetPainter(const DrawContext& ctx);

    void DrawImage(const Image& image, const Rect& rect, Color color);
    void DrawText(const Text& text, const UIFrame& frame, Color color);
    // The built-in look of a slider that has no child objects of its own: track, fill and handle.
    void DrawSlider(const Slider& slider, const Rect& rect, float alpha);
    // The built-in box of a field with no graphic of its own, and its text when it has no label.
    void DrawFieldBox(const InputField& field, const UIFrame& frame, float alpha);
    // The blinking caret after the field's text, while it has the focus.
    void DrawCaret(const InputField& field, const UIFrame& frame, float alpha);

    // The outline of a clockwise sweep from the top of `rect`: its centre first, then the rim.
    static void RadialFillPoints(const Rect& rect, float fill, std::vector<Vector2>& out);

private:
    void DrawWhole(const Image& image, const Rect& rect, Color color);
    void DrawPart(const Image& image, const Rect& rect, const UvRect& uv, Color color);
    void DrawRadial(const Image& image, const Rect& rect, Color color);
    int PixelSize(int fontSize, float scale) const;
    // The label's size in output pixels once shrunk to fit its rect (wrapWidth x height pixels).
    int FittedPixelSize(const Text& text, float scale, int px, int wrapWidth, int height) const;
    // Left edge and bottom of a line of text `w` x `h` placed in rect by its alignment.
    Vector2 Place(const Text& text, const Rect& rect, float w, float h) const;

    const DrawContext& ctx_;
    Painter painter_;
    std::vector<Vector2> points_, uvs_;
    std::vector<int> indices_;
};

}  // namespace bowhold::gfx
