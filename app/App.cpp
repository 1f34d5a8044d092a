#include "app/App.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <istream>
#include <memory>
#include <ostream>

#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/GameLoop.h"
#include "app/Window.h"
#include "content/Content.h"
#include "engine/Runtime.h"
#include "engine/gfx/NullRenderSystem.h"
#include "engine/gfx/SdlRenderSystem.h"

namespace bowhold::app {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<PrefStore> OpenStore(const CommandLine& options, std::ostream& err) {
    const fs::path dir = options.dataDir ? *options.dataDir : PrefStore::DefaultDataDir();
    try {
        return PrefStore::Open(dir / PrefStore::kFileName, err);
    } catch (const PrefStoreError& e) {
        err << "bowhold: cannot use the data folder " << dir.string() << ": " << e.what() << '\n';
        return nullptr;
    }
}

// Null, with one line on `err`, when there is no display to play on.
std::unique_ptr<Window> OpenGameWindow(std::ostream& err) {
    std::string error;
    std::unique_ptr<Window> window = Window::Open({}, error);
    if (!window) err << "bowhold: no display available (" << error << "); run with --headless for the console\n";
    return window;
}

// False, with one line, when the commands stopped on a read error rather than at their end.
bool InputReadWhole(const std::istream& commands, std::ostream& err) {
    if (!commands.bad()) return true;
    err << "bowhold: cannot read the commands: " << std::strerror(errno) << '\n';
    return false;
}

// The console over stdin or the script, until its end or `quit`.
int PlayHeadless(Runtime& runtime, std::istream& commands, std::ostream& out, std::ostream& err) {
    runtime.AddSystem<gfx::NullRenderSystem>();
    Console console(runtime, out, err);
    const int failures = console.RunStream(commands);
    const bool read = InputReadWhole(commands, err);
    const bool saved = runtime.prefs().FlushAndCheckpoint();
    return failures == 0 && read && saved ? 0 : 1;
}

// The window until it is closed. A script runs first, so a session can start anywhere.
int PlayInWindow(Window& window, Runtime& runtime, const CommandLine& options, std::istream* script, std::ostream& out,
                 std::ostream& err) {
    runtime.AddSystem<gfx::SdlRenderSystem>(window.renderer());
    err << "bowhold: drawing with " << window.rendererChoice() << '\n';
    Console console(runtime, out, err);
    const int failures = script ? console.RunStream(*script) + (InputReadWhole(*script, err) ? 0 : 1) : 0;
    window.onFocusLost = [&runtime] {
        if (runtime.app().onFocusLost) runtime.app().onFocusLost();
    };
    GameLoop loop(window, runtime);
    loop.stats().SetRenderer(window.rendererChoice());
    if (!console.quitRequested()) loop.Run();
    window.Hide();  // closed for the player now, while the game saves
    bool ok = failures == 0;
    std::string error;
    if (options.frameStats && !loop.stats().Write(*options.frameStats, error)) {
        err << "bowhold: " << error << '\n';
        ok = false;
    }
    return runtime.prefs().FlushAndCheckpoint() && ok ? 0 : 1;
}

// Everything is saved by now. Taking the scene, the sound device (SDL lets two buffers drain) and
// the renderer's threads down one by one would only hold up the exit the player asked for; the
// folder lock is an flock, which goes with the process.
[[noreturn]] void LeaveNow(int status, std::ostream& out, std::ostream& err) {
    out.flush();
    err.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}

// Everything after the command line has been accepted.
int Play(const CommandLine& options, std::istream& in, std::ostream& out, std::ostream& err) {
    std::ifstream script;
    if (options.script) {
        std::string problem;
        std::error_code ec;
        if (fs::is_directory(*options.script, ec)) problem = "it is a folder";
        else if (script.open(*options.script); !script) problem = std::strerror(errno);
        if (!problem.empty()) {
            err << "bowhold: cannot read the script " << options.script->string() << ": " << problem << '\n';
            return 2;
        }
    }
    std::unique_ptr<PrefStore> store = OpenStore(options, err);
    if (!store) return 1;
    // The window outlives the runtime: the renderer's textures go first.
    std::unique_ptr<Window> window;
    if (!options.headless && !(window = OpenGameWindow(err))) return 1;

    Runtime runtime(RuntimeOptions{options.seed, options.headless});
    runtime.SetPrefStore(std::move(store));
    runtime.app().version = BOWHOLD_VERSION;
    if (options.language) runtime.app().systemLanguage = *options.language;
    try {
        content::RegisterContent(runtime);
        content::CreateBootObjects();
        runtime.LoadSceneNow("Logo");
    } catch (const content::LevelDataError& e) {
        err << "bowhold: " << e.what() << '\n';
        return 1;
    }
    std::istream* commands = options.script ? &script : nullptr;
    if (window) LeaveNow(PlayInWindow(*window, runtime, options, commands, out, err), out, err);
    return PlayHeadless(runtime, commands ? *commands : in, out, err);
}

}  // namespace

int RunBowhold(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    std::string error;
    std::optional<CommandLine> options = ParseCommandLine(args, error);
    if (!options) {
        err << "bowhold: " << error << " (see bowhold --help)\n";
        return 2;
    }
    if (options->help) {
        out << UsageText();
        return 0;
    }
    if (options->version) {
        out << "bowhold " << BOWHOLD_VERSION << '\n';
        return 0;
    }
    try {
        return Play(*options, in, out, err);
    } catch (const std::exception& e) {
        // A fault of ours, but the player gets one line and a status rather than an abort.
        err << "bowhold: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace bowhold::app
