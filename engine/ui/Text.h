#pragma once
// A UTF-8 label drawn inside a widget's rect.
//
// A label that does not fit its rect at fontSize (one line wider than the rect, or, wrapped at
// the rect's width, taller than it) is drawn at the largest size down to minFontSize that fits,
// so a longer translation shrinks instead of spilling out of its button. At minFontSize it is
// drawn wrapped, as it comes.

#include <algorithm>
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
    bool bestFit = true;    // shrink to fit the rect, as above
    int minFontSize = 0;    // canvas units; 0 is half of fontSize, and never below 8

    int MinFontSize() const {
        const int least = minFontSize > 0 ? minFontSize : std::max(8, (fontSize + 1) / 2);
        return std::min(least, fontSize);
    }

    // The painter's last fit, so an unchanged label is not measured again every frame.
    struct FitMemo {
        std::string text;
        int pixelSize = 0, minPixelSize = 0, width = 0, height = 0;
        bool bold = false;
        int fitted = 0;
    };
    mutable FitMemo fitMemo;
};

}  // namespace bowhold
