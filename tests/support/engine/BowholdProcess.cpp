/*
 * Starts the built game as a child process and collects what it prints, in two ways. RunBowhold
 * feeds it a complete input file and waits for the exit, while LiveBowhold keeps pipes open so
 * that a test can send a line and wait for the answer. Both go through Spawn, which points the
 * child's XDG_DATA_HOME into a TempDir that has to outlive the child.
 */
#include "tests/support/engine/BowholdProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace bowhold::test {
namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "bowhold-test-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so the pattern must be a writable string and holds the
    // real folder name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temp folder");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

// A final newline adds no empty line, but blank lines inside are kept: "a\n\nb\n" gives three
// lines, and empty text gives none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

const char* BowholdExecutable() { return BOWHOLD_EXE; }

namespace {

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The parent's environment with XDG_DATA_HOME replaced; `storage` keeps the strings alive.
std::vector<char*> ChildEnvironment(const fs::path& dataHome, std::vector<std::string>& storage) {
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind("XDG_DATA_HOME=", 0) != 0) storage.emplace_back(*e);
    storage.push_back("XDG_DATA_HOME=" + dataHome.string());
    std::vector<char*> env;
    // Pointers are taken only once storage is complete, since a later push_back could move the
    // strings and leave env dangling.
    for (std::string& s : storage) env.push_back(s.data());
    env.push_back(nullptr);
    return env;
}

pid_t Spawn(const std::vector<std::string>& args, posix_spawn_file_actions_t* actions, const fs::path& dataHome) {
    std::vector<std::string> argStorage{BOWHOLD_EXE};
    argStorage.insert(argStorage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStorage) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStorage;
    std::vector<char*> env = ChildEnvironment(dataHome, envStorage);
    pid_t pid = -1;
    if (posix_spawn(&pid, BOWHOLD_EXE, actions, nullptr, argv.data(), env.data()) != 0) return -1;
    return pid;
}

// Death by a signal and a failed wait both give -1; only a normal exit gives the child's own code.
int WaitExit(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

RunResult RunBowhold(const std::vector<std::string>& args, const std::string& input) {
    TempDir scratch;
    const fs::path in = scratch.path() / "stdin", out = scratch.path() / "stdout", err = scratch.path() / "stderr";
    // The temporary stream closes at the end of this statement, so the input is written out before
    // the child opens it. Files instead of pipes also mean that large output can't block the child
    // while the parent waits.
    std::ofstream(in, std::ios::binary) << input;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const pid_t pid = Spawn(args, &actions, scratch.path() / "xdg");
    posix_spawn_file_actions_destroy(&actions);
    RunResult result;
    if (pid < 0) return result;
    result.exitCode = WaitExit(pid);
    result.out = ReadAll(out);
    result.err = ReadAll(err);
    return result;
}

LiveBowhold::LiveBowhold(const std::vector<std::string>& args) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0) return;
    if (pipe(fromChild) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    // Actions run in order, so 0 and 1 are set up before the originals close. A child that kept
    // toChild[1] would hold its own stdin open and never see its end.
    for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    pid_ = Spawn(args, &actions, home_.path());
    posix_spawn_file_actions_destroy(&actions);
    close(toChild[0]);
    close(fromChild[1]);
    in_ = toChild[1];
    out_ = fromChild[0];
}

LiveBowhold::~LiveBowhold() {
    if (in_ >= 0) close(in_);
    // The child is reaped before its data folder goes, because home_ is destroyed after this body.
    if (pid_ > 0) Kill9();
    if (out_ >= 0) close(out_);
}

bool LiveBowhold::Send(const std::string& line) {
    const std::string data = line + "\n";
    // A child that died must fail the write, not kill the test with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    return write(in_, data.data(), data.size()) == static_cast<ssize_t>(data.size());
}

// Whole lines already buffered are served first, even with a zero timeout. With "a\nb" buffered,
// the call returns a and keeps b until its newline arrives; at end of file such a remainder is not
// returned.
std::optional<std::string> LiveBowhold::ReadLine(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (auto nl = buffered_.find('\n'); nl != std::string::npos) {
            std::string line = buffered_.substr(0, nl);
            buffered_.erase(0, nl + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd p{out_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
        char buf[512];
        const ssize_t n = read(out_, buf, sizeof buf);
        if (n <= 0) return std::nullopt;
        buffered_.append(buf, static_cast<size_t>(n));
    }
}

bool LiveBowhold::Kill9() {
    if (pid_ <= 0) return false;
    kill(pid_, SIGKILL);
    int status = 0;
    const bool reaped = waitpid(pid_, &status, 0) == pid_;
    // Makes a second call return false instead of signalling a reaped pid that the system may have
    // given to another process.
    pid_ = -1;
    return reaped && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace bowhold::test
