/*
 * Converts between text and numbers with from_chars and to_chars, which ignore the locale. The
 * integer and floating-point parsers share ParseWhole and add their own range or finiteness
 * checks; failure is an empty optional.
 */
#include "app/TextNumbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace bowhold::app {
namespace {

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    // from_chars refuses a leading '+', which people type.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // With the plus removed, "+-5" would otherwise read as -5.
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    // Overflow sets ec, while "12x" parses 12 and stops short of the end; both are refused.
    if (ec != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int64_t> ParseInt64(std::string_view text) { return ParseWhole<int64_t>(text); }

std::optional<uint64_t> ParseUint64(std::string_view text) { return ParseWhole<uint64_t>(text); }

std::optional<int32_t> ParseInt32(std::string_view text) {
    auto wide = ParseInt64(text);
    // 2147483648 parses as 64 bits and is refused here.
    if (!wide || *wide < std::numeric_limits<int32_t>::min() || *wide > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*wide);
}

std::optional<float> ParseFloat(std::string_view text) {
    auto v = ParseWhole<float>(text);
    // from_chars accepts "inf" and "nan", so they are refused here.
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::optional<double> ParseDouble(std::string_view text) {
    auto v = ParseWhole<double>(text);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

std::string ShortestText(float value) {
    char buf[48];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("nan");
}

// A plain cast of 0.1f gives 0.10000000149011612; going through the shortest text gives 0.1.
// Infinities and NaN skip the text step.
double ShortestDouble(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    const std::string text = ShortestText(value);
    double out = 0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

}  // namespace bowhold::app
