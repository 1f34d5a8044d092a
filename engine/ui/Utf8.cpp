/*
 * Checks, counts, trims and capitalizes UTF-8 held as bytes. Sanitize relies on SequenceLength to
 * reject malformed input, while CountCodePoints and PopBack only tell continuation bytes from the
 * rest, so they expect text that is already valid.
 */
#include "engine/ui/Utf8.h"

namespace bowhold::Utf8 {

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

// The index must be inside the string. Returns 1 to 4, or 0 for a malformed or cut-off sequence.
size_t SequenceLength(std::string_view s, size_t i) {
    const auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = at(i);
    size_t n = 0;
    char32_t cp = 0;
    if (c < 0x80) return 1;
    // C0 and C1 are refused, as they could only begin overlong forms.
    if (c >= 0xC2 && c <= 0xDF) { n = 2; cp = c & 0x1F; }
    else if (c >= 0xE0 && c <= 0xEF) { n = 3; cp = c & 0x0F; }
    else if (c >= 0xF0 && c <= 0xF4) { n = 4; cp = c & 0x07; }
    else return 0;
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if (!IsContinuation(at(i + k))) return 0;
        // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (at(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF.
    if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
    return n;
}

std::string Upper(std::string_view s) {
    std::string out(s);
    for (size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 'a' + 'A');
        } else if (c == 0xC3 && i + 1 < out.size()) {
            // U+00E0..U+00FE are the capitals U+00C0..U+00DE plus 0x20, but for the division sign.
            const auto next = static_cast<unsigned char>(out[i + 1]);
            // C3 A9 becomes C3 89, so the length in bytes stays the same.
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7) out[i + 1] = static_cast<char>(next - 0x20);
            ++i;
        }
    }
    return out;
}

size_t CountCodePoints(std::string_view s) {
    size_t count = 0;
    for (unsigned char c : s)
        if (!IsContinuation(c)) ++count;
    return count;
}

void PopBack(std::string& s) {
    while (!s.empty() && IsContinuation(static_cast<unsigned char>(s.back()))) s.pop_back();
    // Removes the lead byte left after its continuation bytes.
    if (!s.empty()) s.pop_back();
}

std::string Sanitize(std::string_view s, size_t maxCodePoints) {
    std::string out;
    size_t count = 0;
    for (size_t i = 0; i < s.size();) {
        const size_t n = SequenceLength(s, i);
        // Skips a single byte, so a valid sequence right after a bad one is still found.
        if (n == 0) { ++i; continue; }
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const bool control = n == 1 && (c < 0x20 || c == 0x7F);
        if (!control) {
            // Tested after the control check, so dropped characters do not use up the limit.
            if (maxCodePoints != 0 && count == maxCodePoints) break;
            out.append(s.substr(i, n));
            ++count;
        }
        i += n;
    }
    return out;
}

}  // namespace bowhold::Utf8
