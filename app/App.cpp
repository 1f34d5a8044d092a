#include "app/App.h"

#include <fstream>
#include <istream>
#include <memory>
#include <ostream>

#include "app/CommandLine.h"
#include "app/Console.h"
#include "content/Content.h"
#include "engine/Runtime.h"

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

// Everything after the command line has been accepted.
int Play(const CommandLine& options, std::istream& in, std::ostream& out, std::ostream& err) {
    std::ifstream script;
    if (options.script) {
        script.open(*options.script);
        if (!script) {
            err << "bowhold: cannot read the script " << options.script->string() << '\n';
            return 2;
        }
    }
    std::unique_ptr<PrefStore> store = OpenStore(options, err);
    if (!store) return 1;

    Runtime runtime(RuntimeOptions{options.seed, true});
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
    if (!options.headless)
        err << "bowhold: the game window is not built yet; reading console commands instead\n";

    Console console(runtime, out, err);
    const int failures = console.RunStream(options.script ? static_cast<std::istream&>(script) : in);
    const bool saved = runtime.prefs().FlushAndCheckpoint();
    return failures == 0 && saved ? 0 : 1;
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
    return Play(*options, in, out, err);
}

}  // namespace bowhold::app
