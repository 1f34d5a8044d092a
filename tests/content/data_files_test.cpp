// Every data file the game reads at start, in every state a player's disk may leave it in: each
// is refused with one line naming the file, never a crash or a hang.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "content/LevelData.h"
#include "content/defence/DefenceData.h"
#include "content/enemies/EnemyData.h"

namespace bowhold::content {
namespace {

namespace fs = std::filesystem;

struct Loader {
    const char* file;
    std::function<void(const fs::path&)> load;
    std::string label;  // how its messages name the file: the defence file by its name only
};

struct BrokenFile {
    const char* kind;
    std::function<void(const fs::path&)> make;
    const char* says;
};

std::string LoadError(const Loader& loader, const fs::path& path) {
    try {
        loader.load(path);
    } catch (const LevelDataError& error) {
        return error.what();
    }
    return "(loaded)";
}

TEST(DataFiles, EachBrokenFileIsRefusedWithOneLine) {
    const fs::path dir = fs::temp_directory_path() / ("bowhold-datafiles-" + std::to_string(getpid()));
    fs::remove_all(dir);
    const Loader loaders[] = {
        {"levels.json", [](const fs::path& p) { LoadLevels(p, {}, true); }, ""},
        {"enemies.json", [](const fs::path& p) { LoadEnemyRoster(p, true); }, ""},
        {"defence.json", [](const fs::path& p) { LoadDefence(p); }, "defence.json"},
    };
    const BrokenFile cases[] = {
        {"missing", [](const fs::path&) {}, "cannot open: No such file or directory"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "is a folder, not a file"},
        {"empty", [](const fs::path& p) { std::ofstream{p}; }, "is empty"},
        // A link to itself cannot be opened, even by root, who may read any mode bits.
        {"unreadable", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }, "cannot open: "},
        // Opened blocking, a FIFO would wait for a writer forever.
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "is not a regular file"},
    };
    for (const Loader& loader : loaders) {
        for (const BrokenFile& c : cases) {
            SCOPED_TRACE(std::string(loader.file) + " " + c.kind);
            fs::create_directories(dir);
            const fs::path path = dir / loader.file;
            c.make(path);
            const std::string error = LoadError(loader, path);
            const std::string label = loader.label.empty() ? path.string() : loader.label;
            EXPECT_EQ(error.rfind(label + ": ", 0), 0u) << error;
            EXPECT_NE(error.find(c.says), std::string::npos) << error;
            EXPECT_EQ(error.find('\n'), std::string::npos) << error;
            fs::remove_all(dir);
        }
    }
}

}  // namespace
}  // namespace bowhold::content
