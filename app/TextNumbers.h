#pragma once
// Numbers read from and written to the console and the command line: the whole text must be the
// number (no trailing junk, no silent wrap-around), and floats print in their shortest exact form.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bowhold::app {

std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<uint64_t> ParseUint64(std::string_view text);
std::optional<int32_t> ParseInt32(std::string_view text);
// Finite values only.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// The shortest text that reads back as the same float ("0.1", not "0.100000001").
std::string ShortestText(float value);
// The float as a double that prints as ShortestText does, for JSON output.
double ShortestDouble(float value);

}  // namespace bowhold::app
