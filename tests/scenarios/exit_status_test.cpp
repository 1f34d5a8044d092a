// What a player's shell sees when the game cannot do what it was asked: one line on standard
// error naming the problem and an exit status that says so, never a success or an abort.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/engine/BowholdProcess.h"

namespace bowhold::test {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string ShellQuote(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

struct ExitCase {
    const char* name;
    // Prepares `dir` and returns the shell line that runs "$GAME" (the executable) there.
    std::string (*setUp)(const fs::path& dir);
    int status;
    const char* says;  // the one line on standard error starts with this
};

std::string HeadlessIn(const fs::path& dir) { return "\"$GAME\" --headless --data-dir " + ShellQuote((dir / "data").string()); }

std::string CopyDataWith(const fs::path& dir, const char* file) {
    fs::copy(fs::path(BOWHOLD_TEST_DIR) / ".." / "content" / "data", dir / "shipped", fs::copy_options::recursive);
    fs::remove(dir / "shipped" / file);
    fs::create_directory(dir / "shipped" / file);
    return "BOWHOLD_DATA_DIR=" + ShellQuote((dir / "shipped").string()) + " ";
}

const ExitCase kCases[] = {
    {"script is a folder",
     [](const fs::path& dir) { return HeadlessIn(dir) + " --script " + ShellQuote(dir.string()) + " </dev/null"; }, 2,
     "bowhold: cannot read the script "},
    {"standard output on a full device",
     [](const fs::path& dir) { return "printf 'prefs set Coins int 5\\nprefs get Coins\\nstate\\n' | " + HeadlessIn(dir) + " >/dev/full"; },
     1, "prefs: cannot write the answer to the output: No space left on device"},
    {"screenshot on a full device",
     [](const fs::path& dir) { return "echo 'screenshot /dev/full' | " + HeadlessIn(dir) + " >/dev/null"; }, 1,
     "screenshot: cannot write /dev/full: No space left on device"},
    {"levels.json is a folder",
     [](const fs::path& dir) { return CopyDataWith(dir, "levels.json") + HeadlessIn(dir) + " </dev/null"; }, 1,
     "bowhold: "},
    {"enemies.json is a folder",
     [](const fs::path& dir) { return CopyDataWith(dir, "enemies.json") + HeadlessIn(dir) + " </dev/null"; }, 1,
     "bowhold: "},
    {"defence.json is a folder",
     [](const fs::path& dir) { return CopyDataWith(dir, "defence.json") + HeadlessIn(dir) + " </dev/null"; }, 1,
     "bowhold: defence.json: is a folder, not a file"},
    {"another copy holds the data folder",
     [](const fs::path& dir) {
         // The first copy waits on its input while the second starts.
         return "(sleep 3 | " + HeadlessIn(dir) + " & sleep 1; " + HeadlessIn(dir) + " </dev/null; s=$?; wait; exit $s)";
     },
     1, "bowhold: cannot use the data folder "},
    {"a full disk at start",
     [](const fs::path& dir) {
         // No file may grow, as on a full disk; its message goes through a pipe, which still can.
         const std::string status = ShellQuote((dir / "status").string());
         return "( { (trap '' XFSZ; ulimit -f 0; " + HeadlessIn(dir) + " </dev/null); echo $? >" + status +
                "; } 2>&1 | cat >&2; exit $(cat " + status + ") )";
     },
     1, "bowhold: cannot use the data folder "},
};

TEST(ExitStatus, EachFailureGivesOneLineAndItsStatus) {
    for (const ExitCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path err = dir.path() / "stderr";
        const std::string line = "GAME=" + ShellQuote(BowholdExecutable()) + "; " + c.setUp(dir.path()) + " 2>" + ShellQuote(err.string());
        const int raw = std::system(("/bin/sh -c " + ShellQuote(line)).c_str());
        ASSERT_TRUE(WIFEXITED(raw)) << line;
        EXPECT_EQ(WEXITSTATUS(raw), c.status) << line;
        const std::string text = ReadText(err);
        ASSERT_EQ(Lines(text).size(), 1u) << text;
        EXPECT_EQ(text.rfind(c.says, 0), 0u) << text;
        EXPECT_FALSE(fs::exists(dir.path() / "data" / "prefs.sqlite3") && fs::file_size(dir.path() / "data" / "prefs.sqlite3") == 0)
            << "an empty store passes for a new one next time";
    }
}

}  // namespace
}  // namespace bowhold::test
