#pragma once
// A coin (or any icon) that sits right beside the number it counts: the icon and its label are
// centred together on their row's centre however long the label's text is. The text's width is
// estimated from the label font's advance widths (DejaVu Sans Bold), as the rules have no font;
// an error of a few units only moves the pair off centre, never apart.

#include <string>
#include <string_view>

namespace bowhold {

class RectTransform;
class Text;

// About how wide `utf8` is drawn at `fontSize` canvas units in the labels' bold face.
float EstimatedLabelWidth(std::string_view utf8, int fontSize);

// Writes `text` into `label` and lays out `icon`, `gap` units, then the label, centred on x 0 of
// their common parent. Both are anchored at the parent's centre.
void SetIconLine(RectTransform& icon, Text& label, std::string text, float gap);

}  // namespace bowhold
