// The three data loaders on any bytes: each input is parsed and validated, and must either load
// or be refused with one line; anything else (a crash, another exception, a hang) is a fault.
// BOWHOLD_FUZZ_LOADER picks the loader at compile time, one fuzz target each.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/LevelData.h"
#include "content/defence/DefenceData.h"
#include "content/enemies/EnemyData.h"

namespace {

void Load(std::string_view text) {
    using namespace bowhold::content;
#if BOWHOLD_FUZZ_LOADER == 1
    ParseLevels(text, "levels.json", [](std::string_view name) { return name.size() < 40; }, false);
#elif BOWHOLD_FUZZ_LOADER == 2
    ParseEnemyRoster(text, "enemies.json", false);
#else
    ParseDefence(text, "defence.json");
#endif
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        Load(text);
    } catch (const bowhold::content::LevelDataError& error) {
        // Every refusal is one line, naming the file.
        const std::string_view line = error.what();
        if (line.find('\n') != std::string_view::npos || line.find(".json: ") == std::string_view::npos) std::abort();
    }
    return 0;
}
