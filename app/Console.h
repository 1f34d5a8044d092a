#pragma once
// The text console: one command a line, answers on `out`, one line on `err` per failed command
// (naming the command), and it carries on with the next line. Serves tests, level design and
// bug reports; `bowhold --headless` runs it over stdin or a script.

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bowhold {
class FakeAdService;
class RecordingAnalyticsService;
class Runtime;
}  // namespace bowhold

namespace bowhold::app {

class Console {
public:
    Console(Runtime& runtime, std::ostream& out, std::ostream& err);
    ~Console();

    // False when the command failed. Blank lines and lines starting with '#' succeed and do nothing.
    bool Execute(std::string_view line);
    // Runs every line until the end of the stream or `quit`; returns the number of failed commands.
    int RunStream(std::istream& in);
    bool quitRequested() const;

    // Splits on blanks; a double-quoted part ("[Enemy] M1 Basic Skeleton(Clone)") stays one token,
    // with \" and \\ as escapes inside quotes. False (and `error` set) on an unterminated quote.
    static bool Tokenize(std::string_view line, std::vector<std::string>& tokens, std::string& error);

private:
    using Args = std::vector<std::string>;
    struct Command;
    static const std::vector<Command>& Commands();

    bool Dispatch(const std::string& name, const Args& args);
    bool Fail(std::string_view command, std::string_view message);

    bool Prefs(const Args& args);
    bool PrefsGet(const std::string& key);
    bool PrefsSet(const Args& args);
    bool Load(const Args& args);
    bool Level(const Args& args);
    bool AdvanceCmd(const Args& args);
    bool FramesCmd(const Args& args);
    bool Press(const Args& args);
    bool Release(const Args& args);
    bool Tap(const Args& args);
    bool Swipe(const Args& args);
    bool Key(const Args& args);
    bool Spawn(const Args& args);
    bool Send(const Args& args);
    bool State(const Args& args);
    bool Objects(const Args& args);
    bool Screenshot(const Args& args);
    bool Type(const Args& args);
    bool Widgets(const Args& args);
    bool Click(const Args& args);
    bool Quit(const Args& args);
    bool Ads(const Args& args);
    bool ReadPoint(std::string_view command, const std::string& x, const std::string& y, float& outX, float& outY);

    Runtime& runtime_;
    std::ostream& out_;
    std::ostream& err_;
    bool quit_ = false;
    bool reportsAddresses_ = false;  // this console says the addresses a headless run would open
    // After `ads phone`: the scripted ad network and the analytics it stands beside.
    std::unique_ptr<FakeAdService> ads_;
    std::unique_ptr<RecordingAnalyticsService> analytics_;
};

}  // namespace bowhold::app
