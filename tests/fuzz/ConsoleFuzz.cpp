// Console lines on a runtime that holds the game's content: the tokenizer, the dispatcher and
// every command's argument checks. Each input is up to 32 lines. Lines that are allowed to take
// long by design (more than two seconds of frames, a crowd of enemies) or that write files
// (screenshot) are left out: their bounds are the console's rules, not faults to find.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/Console.h"
#include "app/TextNumbers.h"
#include "content/Content.h"
#include "engine/Runtime.h"
#include "engine/gfx/NullRenderSystem.h"

namespace {

using bowhold::app::Console;

constexpr size_t kMaxLines = 32;
constexpr double kMaxSeconds = 2;
constexpr int kInputsPerScene = 64;  // then back to a fresh level, so the world stays small

struct Game {
    Game() {
        // An operation may open a web address through xdg-open: with no PATH none is started.
        setenv("PATH", "/nonexistent", 1);
        runtime.AddSystem<bowhold::gfx::NullRenderSystem>();
        bowhold::content::RegisterContent(runtime);
        bowhold::content::CreateBootObjects();
    }
    bowhold::Runtime runtime;
    std::ostringstream out, err;
    int inputs = 0;
};

double Number(const std::string& text) { return bowhold::app::ParseDouble(text).value_or(0); }

bool Allowed(std::string_view line) {
    std::vector<std::string> tokens;
    std::string error;
    if (!Console::Tokenize(line, tokens, error) || tokens.empty()) return true;  // refused by the console itself
    const std::string& name = tokens[0];
    if (name == "screenshot") return false;
    if (tokens.size() < 2) return true;
    if (name == "advance") return Number(tokens[1]) <= kMaxSeconds;
    if (name == "frames") return Number(tokens[1]) <= kMaxSeconds * 60;
    if (name == "spawn") return tokens.size() < 3 || Number(tokens[2]) <= 10;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Game* game = new Game();  // one runtime for the whole run: building one is the slow part
    if (game->inputs++ % kInputsPerScene == 0) game->runtime.LoadSceneNow("1");
    Console console(game->runtime, game->out, game->err);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (size_t lines = 0; !text.empty() && lines < kMaxLines && !console.quitRequested(); ++lines) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (Allowed(line)) console.Execute(line);
    }
    game->out.str("");
    game->err.str("");
    game->runtime.app().quitRequested = false;
    return 0;
}
