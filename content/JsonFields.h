#pragma once
// Checked reading of one JSON object of a data file: each failure throws one line naming the file,
// the entry and the field.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Math.h"

namespace bowhold::content {

using nlohmann::json;

// Quoted and escaped, so a name holding a newline still gives a one-line message.
std::string QuoteJson(std::string_view text);

// The whole text of a data file. A file that is missing, a folder, not a regular file, unreadable
// or empty fails through `fail` (which must throw) with one line starting with `label`.
std::string ReadDataFile(const std::filesystem::path& file, std::string_view label, void (*fail)(const std::string& line));

// Where a value sits: keys and array indices from the root.
using JsonPath = std::vector<std::variant<std::string, size_t>>;
// Names the entry at `path` for a message, ending in ": "; "" when it cannot.
using DescribeJsonPlace = std::string (*)(const json& root, const JsonPath& path);

// Parses `text`, rejecting invalid JSON and repeated fields (the parser would silently keep only
// the last). Failures go through `fail`, which must throw. `describe` names the entry holding a
// repeated field; by default a list entry by its "name".
json ParseDataJson(std::string_view text, std::string_view fileName, void (*fail)(const std::string& line),
                   DescribeJsonPlace describe = nullptr);

class JsonFields {
public:
    // `fail` must throw; `place` names the entry ("enemy \"[Enemy] M6 Peasant\"").
    JsonFields(const json& node, std::string_view file, std::string place, void (*fail)(const std::string& line));

    // Every field of the object must be one of these.
    void Allow(std::initializer_list<std::string_view> fields) const;
    bool Has(const char* key) const;
    const json* Find(const char* key) const;

    std::string String(const char* key) const;  // required, not empty
    std::string String(const char* key, std::string fallback) const;
    int Int(const char* key, int fallback, int min) const;
    float Float(const char* key, float fallback, float min, float max = 1e9f) const;
    float Positive(const char* key, float fallback) const;  // > 0
    bool Bool(const char* key, bool fallback) const;
    Color Colour(const char* key, Color fallback) const;     // [r, g, b] in 0..1
    std::vector<std::string> Strings(const char* key) const;
    // One of `names` (index into it); `fallback` when the field is absent.
    int Choice(const char* key, const std::vector<std::string_view>& names, int fallback) const;
    JsonFields Object(const char* key, const std::string& place) const;

    [[noreturn]] void Fail(const std::string& problem) const;
    [[noreturn]] void FailField(const char* key, const std::string& problem) const;

private:
    const json& Required(const char* key) const;

    const json& node_;
    std::string_view file_;
    std::string place_;
    void (*fail_)(const std::string&);
};

}  // namespace bowhold::content
