/*
 * Loads the front end's settings from one JSON file and checks each value before it is stored.
 * Every failed check goes through Fail, which throws, so callers get a complete settings object or
 * an exception.
 */
#include "content/front_end/FrontEndSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/LevelData.h"

namespace bowhold::content {
namespace {

constexpr const char* kFile = "front_end.json";

[[noreturn]] void Fail(const std::string& what) { throw LevelDataError(std::string(kFile) + ": " + what); }

// A missing key and a value of another type fail alike; an empty string passes.
std::string Text(const nlohmann::json& root, const char* key) {
    const auto it = root.find(key);
    if (it == root.end() || !it->is_string()) Fail(std::string("\"") + key + "\" must be a string");
    return it->get<std::string>();
}

// Addresses leave the game for the desktop's opener: only web pages.
std::string WebAddress(const nlohmann::json& root, const char* key) {
    std::string url = Text(root, key);
    if (url.rfind("https://", 0) != 0) Fail(std::string("\"") + key + "\" must start with https://");
    return url;
}

FrontEndSettings Load() {
    std::ifstream in(DataDir() / kFile);
    if (!in) Fail("cannot be read from " + (DataDir() / kFile).string());
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, broken syntax gives a discarded value, which the next line
    // reports through Fail.
    const nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) Fail("is not a JSON object");
    FrontEndSettings s;
    s.productTitle = Text(root, "productTitle");
    s.gameUrl = WebAddress(root, "gameUrl");
    s.premiumUrl = WebAddress(root, "premiumUrl");
    const auto codes = root.find("developerCodes");
    // The required count comes from the array's size, but the messages spell out 11, so change
    // them together.
    if (codes == root.end() || !codes->is_array() || codes->size() != s.developerCodes.size())
        Fail("\"developerCodes\" must be an array of 11 strings");
    for (size_t i = 0; i < s.developerCodes.size(); ++i) {
        if (!(*codes)[i].is_string()) Fail("\"developerCodes\" must be an array of 11 strings");
        s.developerCodes[i] = (*codes)[i].get<std::string>();
    }
    // The two numbered codes are followed directly by their number.
    if (s.developerCodes[1].size() != 6 || s.developerCodes[7].size() != 7)
        Fail("the coin code must have 6 characters and the level code 7");
    return s;
}

}  // namespace

const FrontEndSettings& ShippedFrontEnd() {
    // If Load throws, the static stays uninitialised and the next call reads the file again.
    static const FrontEndSettings settings = Load();
    return settings;
}

}  // namespace bowhold::content
