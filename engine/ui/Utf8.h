#pragma once
// UTF-8 helpers for typed text: count and trim by code point, and keep only well-formed
// printable characters from outside input.

#include <cstddef>
#include <string>
#include <string_view>

namespace bowhold::Utf8 {

// Length in bytes of the well-formed sequence starting at s[i], or 0 if it is malformed.
size_t SequenceLength(std::string_view s, size_t i);
size_t CountCodePoints(std::string_view s);
// Removes the last code point.
void PopBack(std::string& s);
// s in capitals: ASCII and the Latin-1 letters (Portuguese's among them); the rest as it is.
std::string Upper(std::string_view s);
// The well-formed, non-control characters of s, at most maxCodePoints of them (0 = no limit).
std::string Sanitize(std::string_view s, size_t maxCodePoints = 0);

}  // namespace bowhold::Utf8
