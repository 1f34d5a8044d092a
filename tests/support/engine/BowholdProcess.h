#pragma once
// Runs the built bowhold executable the way a player's shell would, for tests of the whole game.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bowhold::test {

// A fresh folder under the system's temp folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct RunResult {
    int exitCode = -1;  // -1 when it did not exit normally
    std::string out;
    std::string err;
};

std::vector<std::string> Lines(const std::string& text);

// The path of the built game, for tests that start it through a shell.
const char* BowholdExecutable();

// Runs it to the end with `input` on stdin. XDG_DATA_HOME points into a temp folder, so a run
// without --data-dir never touches the real saved game.
RunResult RunBowhold(const std::vector<std::string>& args, const std::string& input = {});

// A running game with stdin and stdout as pipes, for talking to it line by line.
class LiveBowhold {
public:
    explicit LiveBowhold(const std::vector<std::string>& args);
    ~LiveBowhold();
    LiveBowhold(const LiveBowhold&) = delete;
    LiveBowhold& operator=(const LiveBowhold&) = delete;

    bool started() const { return pid_ > 0; }
    bool Send(const std::string& line);
    // The next line of its stdout, or nothing when none came within `timeout`.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout = std::chrono::seconds(30));
    // SIGKILL and reap; true when it was killed by the signal (it had not exited on its own).
    bool Kill9();

private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string buffered_;
    TempDir home_;
};

}  // namespace bowhold::test
