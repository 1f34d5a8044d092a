#pragma once
// A UTF-8 label drawn inside a widget's rect.

#include <string>

#include "engine/ui/Graphic.h"

namespace bowhold {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
public:
    Text() { color = {0.196f, 0.196f, 0.196f, 1}; }

    std::string text;
    int fontSize = 14;  // canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool bold = false;
    // A rim of this colour around the glyphs, so the label reads over any backdrop; none while
    // its alpha is 0. Its width grows with the font size.
    Color outline{0, 0, 0, 0};
};

}  // namespace bowhold
