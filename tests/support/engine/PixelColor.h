#pragma once
// A pixel's colour as the renderer tests read it back, and a tolerant comparison for blends.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

namespace bowhold::test {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

// Each channel within `tolerance` steps.
inline ::testing::AssertionResult NearRgb(Rgb actual, Rgb expected, int tolerance) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(actual) << " is not near "
                                         << ::testing::PrintToString(expected);
}

}  // namespace bowhold::test
