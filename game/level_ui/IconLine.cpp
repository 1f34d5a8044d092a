#include "game/level_ui/IconLine.h"

#include <algorithm>
#include <cstring>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace bowhold {
namespace {

// Advances in ems of DejaVu Sans Bold, grouped: the digits share one width.
float Advance(unsigned char c) {
    if (c >= '0' && c <= '9') return 0.696f;
    if (c == ' ') return 0.348f;
    if (c == '+' || c == '=' || c == '<' || c == '>') return 0.838f;
    if (std::strchr("il'.,:;!|", c)) return 0.343f;
    if (std::strchr("fjrt()-", c)) return 0.47f;
    if (c == 'm' || c == 'w' || c == 'M' || c == 'W') return 1.03f;
    if (c >= 'A' && c <= 'Z') return 0.77f;
    return 0.66f;
}

}  // namespace

float EstimatedLabelWidth(std::string_view utf8, int fontSize) {
    float ems = 0;
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte: its character is counted once
        ems += c < 0x80 ? Advance(c) : 0.66f;
    }
    return ems * static_cast<float>(fontSize);
}

void SetIconLine(RectTransform& icon, Text& label, std::string text, float gap) {
    auto* rect = label.gameObject()->GetComponent<RectTransform>();
    const float room = rect ? rect->sizeDelta.x : 0;
    // A text wider than its rect is shrunk into it when drawn.
    const float width = std::min(EstimatedLabelWidth(text, label.fontSize), room);
    const float iconWidth = icon.sizeDelta.x;
    const float left = -(iconWidth + gap + width) / 2;
    icon.anchoredPosition.x = left + iconWidth / 2;
    if (rect) rect->anchoredPosition.x = left + iconWidth + gap + room / 2;
    label.alignment = TextAnchor::MiddleLeft;
    label.text = std::move(text);
}

}  // namespace bowhold
