#pragma once
// The options of the bowhold executable.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"

namespace bowhold::app {

struct CommandLine {
    bool headless = false;
    bool help = false;
    bool version = false;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> dataDir;
    uint64_t seed = 0;
    std::optional<SystemLanguage> language;
    std::optional<std::filesystem::path> frameStats;  // windowed play: where to write frame times at exit
};

// Accepts "--name VALUE" and "--name=VALUE". On a bad option returns nothing and sets `error` to
// one line saying what is wrong (without the program name).
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

std::string UsageText();

}  // namespace bowhold::app
