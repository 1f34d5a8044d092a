/*
 * Runs text commands against a Runtime. A line is trimmed, split into tokens and matched to a row
 * of the command table, whose handler either returns true or ends in Fail, which writes the error
 * line and returns false. Input handlers put events in the runtime's queues, and game time moves
 * only in handlers that run frames, so a bare `press` or `key` needs `frames` or `advance` after
 * it. The quit state is checked before the next line is read, and it is also set when answers can
 * no longer be written.
 */
#include "app/Console.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "app/TextNumbers.h"
#include "app/WidgetReport.h"
#include "app/WorldReport.h"
#include "engine/Runtime.h"
#include "engine/gfx/Screenshot.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Utf8.h"
#include "content/Content.h"
#include "game/core/GlobalValue.h"
#include "game/core/LevelEnemyManager.h"
#include "game/enemies/Enemy.h"
#include "game/services/AnalyticsService.h"
#include "game/services/FakeAdService.h"

namespace bowhold::app {
namespace {

constexpr double kMaxSeconds = 86400;  // one call never runs more than a day of frames
// The same limit at 60 frames a second: 86400 * 60 = 5184000, which fits the int that RunFrames is
// given through a cast. The messages in AdvanceCmd and FramesCmd spell these numbers out, so
// change them together.
constexpr int64_t kMaxFrames = static_cast<int64_t>(kMaxSeconds) * 60;
constexpr int kSwipeMoves = 6;
constexpr int kMaxSpawn = 1000;
constexpr float kSpawnSpacing = 0.4f;  // a crowd in ranks behind the spawn point
constexpr int kSpawnRank = 40;         // 16 units: every level's ground reaches that far behind it
constexpr float kSpawnHeight = 2;

// Quoted and escaped, so a name with a newline or a quote still gives one line.
std::string Quote(std::string_view text) {
    // Indent -1 keeps the JSON on one line, and the replace handler substitutes invalid UTF-8
    // where the default would throw in the middle of building an error message.
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The result is a view into the caller's text, so it must not outlive it. Text of nothing but
// blanks gives an empty view.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

std::string_view FirstWord(std::string_view line) { return line.substr(0, line.find_first_of(" \t")); }

// A command name as typed, quoted when it holds anything but plain printable characters, so an
// escape sequence in a mistyped line never reaches the terminal.
std::string ShownName(std::string_view name) {
    // Bytes outside ASCII are caught whether char is signed or not: they compare below ' ' in one
    // case and above '~' in the other.
    for (const char c : name)
        if (c <= ' ' || c > '~' || c == '"' || c == '\\') return Quote(name);
    // A line holding just "" has an empty command name; quoting it keeps the error line from
    // starting with a bare colon.
    return name.empty() ? Quote(name) : std::string(name);
}

}  // namespace

// One row of the command table. The argument counts leave out the command's own name, and `usage`
// is what the player sees when the count is outside them.
struct Console::Command {
    const char* name;
    size_t minArgs;
    size_t maxArgs;
    const char* usage;
    bool (Console::*run)(const Args&);
};

// Dispatch checks the counts before calling, so a handler may index args up to minArgs without a
// test of its own and needs one just for the optional rest.
const std::vector<Console::Command>& Console::Commands() {
    static const std::vector<Command> kCommands = {
        {"prefs", 1, 4, "prefs get KEY | prefs set KEY int|float|string VALUE | prefs clear", &Console::Prefs},
        {"load", 1, 1, "load SCENE", &Console::Load},
        {"level", 1, 1, "level N", &Console::Level},
        {"advance", 1, 1, "advance SECONDS", &Console::AdvanceCmd},
        {"frames", 1, 1, "frames N", &Console::FramesCmd},
        {"press", 2, 2, "press X Y", &Console::Press},
        {"release", 2, 2, "release X Y", &Console::Release},
        {"tap", 2, 2, "tap X Y", &Console::Tap},
        {"swipe", 4, 4, "swipe X1 Y1 X2 Y2", &Console::Swipe},
        {"key", 1, 1, "key NAME", &Console::Key},
        {"spawn", 2, 3, "spawn PREFAB COUNT [HEALTH]", &Console::Spawn},
        {"send", 2, 3, "send OBJECT OPERATION [ARG]", &Console::Send},
        {"state", 0, 0, "state", &Console::State},
        {"objects", 0, 1, "objects [PREFIX]", &Console::Objects},
        {"screenshot", 1, 1, "screenshot FILE.png", &Console::Screenshot},
        {"type", 1, 64, "type TEXT", &Console::Type},
        {"widgets", 0, 1, "widgets [PREFIX]", &Console::Widgets},
        {"click", 1, 1, "click NAME", &Console::Click},
        {"ads", 1, 1, "ads phone|load|fail|earn|close|fail-show|interstitial-load|interstitial-close|log", &Console::Ads},
        {"quit", 0, 0, "quit", &Console::Quit},
    };
    return kCommands;
}

Console::Console(Runtime& runtime, std::ostream& out, std::ostream& err) : runtime_(runtime), out_(out), err_(err) {
    // Headless, an address a button would open in the browser is said instead.
    ApplicationInfo& app = runtime_.app();
    // An opener that is already set is left alone. The flag records that this console installed
    // its own, so that the destructor clears that one and no other.
    if (app.headless && !app.urlOpener) {
        reportsAddresses_ = true;
        // The lambda holds a reference to the stream itself, so `out` must live at least as long
        // as this console, whose destructor removes the opener.
        app.urlOpener = [&out](const std::string& url) {
            out << "open " << url << '\n';
            return true;
        };
    }
}

// Two sources: quit_ is set by the `quit` command or by a failed output, the other flag belongs to
// the application.
bool Console::quitRequested() const { return quit_ || runtime_.app().quitRequested; }

bool Console::Tokenize(std::string_view line, std::vector<std::string>& tokens, std::string& error) {
    tokens.clear();
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') { ++i; continue; }
        std::string token;
        bool quoted = false;
        // A quote switches the mode and is dropped, even in the middle of a word, so a"b c"d is
        // the single token ab cd. An empty pair "" still yields a token, an empty one, because the
        // push happens after this loop whatever the token holds.
        for (; i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t')); ++i) {
            const char c = line[i];
            // Inside quotes a backslash is an escape only before a quote or another backslash, and
            // the step over it takes both characters. In "a\nb" the backslash and the n stay as
            // they are, and outside quotes a backslash is an ordinary character.
            if (c == '"') quoted = !quoted;
            else if (quoted && c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) token += line[++i];
            else token += c;
        }
        if (quoted) {
            error = "unterminated quote";
            return false;
        }
        tokens.push_back(std::move(token));
    }
    return true;
}

bool Console::Execute(std::string_view line) {
    line = Trim(line);
    // The test comes after trimming, so an indented # line is a comment too.
    if (line.empty() || line.front() == '#') return true;
    std::vector<std::string> tokens;
    std::string error;
    // There is no dependable token list after a failed split, so the error is named after the raw
    // first word.
    if (!Tokenize(line, tokens, error)) return Fail(ShownName(FirstWord(line)), error);
    // front() is valid: the trimmed line starts with a character that is not blank, so a
    // successful split gives at least one token.
    const std::string name = tokens.front();
    tokens.erase(tokens.begin());
    // An exception from a handler becomes an ordinary failed command, and the stream goes on with
    // its next line. What the handler did before throwing is not undone.
    try {
        return Dispatch(name, tokens);
    } catch (const std::exception& e) {
        return Fail(name, e.what());
    }
}

int Console::RunStream(std::istream& in) {
    int failures = 0;
    std::string line;
    // The quit test stands before getline, so no line is consumed once quitting has been asked
    // for.
    while (!quitRequested() && std::getline(in, line))
        if (!Execute(line)) ++failures;
    return failures;
}

bool Console::Dispatch(const std::string& name, const Args& args) {
    for (const Command& c : Commands()) {
        if (name != c.name) continue;
        if (args.size() < c.minArgs || args.size() > c.maxArgs) return Fail(name, std::string("usage: ") + c.usage);
        const bool ok = (this->*c.run)(args);
        // Cleared so that a reason shown below comes from this flush and not from some earlier
        // call. If the handler's own writes had already broken the stream, errno stays 0 and the
        // message goes out without a reason.
        errno = 0;
        out_.flush();
        if (out_) return ok;
        // Every later answer would be lost as well: stop here rather than play on unheard.
        const int err = errno;
        quit_ = true;
        // Counts as a failure even when the handler succeeded, so RunStream's total shows that an
        // answer was lost.
        return Fail(name, std::string("cannot write the answer to the output") + (err ? ": " + std::string(std::strerror(err)) : ""));
    }
    return Fail(ShownName(name), "unknown command");
}

// The return value is false in every case, so handlers can write `return Fail(...)`. The flush
// puts the line out before the next command runs.
bool Console::Fail(std::string_view command, std::string_view message) {
    err_ << command << ": " << message << '\n';
    err_.flush();
    return false;
}

// --- prefs

bool Console::Prefs(const Args& args) {
    // The table's 1 to 4 covers three forms of different length, so the exact count is checked
    // here. `prefs get` without a key passes Dispatch and ends at the usage line below.
    const std::string& sub = args[0];
    if (sub == "get" && args.size() == 2) return PrefsGet(args[1]);
    if (sub == "set" && args.size() == 4) return PrefsSet(args);
    if (sub == "clear" && args.size() == 1) {
        runtime_.prefs().DeleteAll();
        return true;
    }
    return Fail("prefs", "usage: prefs get KEY | prefs set KEY int|float|string VALUE | prefs clear");
}

bool Console::PrefsGet(const std::string& key) {
    const PrefStore& prefs = runtime_.prefs();
    // Must come before the probing: an absent key would also give back both defaults and be taken
    // for a string.
    if (!prefs.HasKey(key)) {
        out_ << key << " absent\n";
        return true;
    }
    // The store reads a key of another kind as the caller's default, so two defaults tell the kind.
    if (prefs.GetInt(key, 0) == prefs.GetInt(key, 1)) {
        out_ << key << " = " << prefs.GetInt(key) << '\n';
        return true;
    }
    // For a stored 1.5 both reads give 1.5; for a string they give 0 and 1. NaN differs from
    // itself, so a stored NaN needs its own test or it would be printed as a string.
    const float a = prefs.GetFloat(key, 0), b = prefs.GetFloat(key, 1);
    if (a == b || (std::isnan(a) && std::isnan(b))) out_ << key << " = " << ShortestText(a) << '\n';
    else out_ << key << " = " << prefs.GetString(key) << '\n';
    return true;
}

// The text is parsed before the store is touched, so a refused value leaves the old one in place.
bool Console::PrefsSet(const Args& args) {
    const std::string& key = args[1];
    const std::string& kind = args[2];
    const std::string& text = args[3];
    PrefStore& prefs = runtime_.prefs();
    if (kind == "int") {
        auto v = ParseInt32(text);
        if (!v) return Fail("prefs", "expected an integer from -2147483648 to 2147483647, got " + Quote(text));
        prefs.SetInt(key, *v);
    } else if (kind == "float") {
        auto v = ParseFloat(text);
        if (!v) return Fail("prefs", "expected a finite float, got " + Quote(text));
        prefs.SetFloat(key, *v);
    } else if (kind == "string") {
        prefs.SetString(key, text);
    } else {
        return Fail("prefs", "unknown kind " + Quote(kind) + " (int|float|string)");
    }
    return true;
}

// --- scenes and time

bool Console::Load(const Args& args) {
    if (!runtime_.LoadSceneNow(args[0])) return Fail("load", "unknown scene " + Quote(args[0]));
    return true;
}

bool Console::Level(const Args& args) {
    auto level = ParseInt32(args[0]);
    if (!level) return Fail("level", "expected a level number, got " + Quote(args[0]));
    const std::string scene = std::to_string(*level);
    // Checked before levelPlaying is changed, so a wrong number leaves the current level's state
    // alone. The number is set before the load, so that it is already in place while the scene
    // loads; plain `load` does not set it.
    if (!runtime_.HasScene(scene)) return Fail("level", "unknown scene " + Quote(scene));
    GlobalValue::levelPlaying = *level;
    runtime_.LoadSceneNow(scene);
    return true;
}

bool Console::AdvanceCmd(const Args& args) {
    auto seconds = ParseDouble(args[0]);
    if (!seconds || *seconds < 0) return Fail("advance", "expected SECONDS >= 0");
    if (*seconds > kMaxSeconds) return Fail("advance", "at most 86400 seconds at a time");
    // Rounded to the nearest frame: 0.01 seconds is 0.6 of a frame and runs one, 0.005 is 0.3 and
    // runs none.
    runtime_.RunFrames(static_cast<int>(std::llround(*seconds * 60.0)));
    return true;
}

bool Console::FramesCmd(const Args& args) {
    auto frames = ParseInt64(args[0]);
    if (!frames || *frames < 0) return Fail("frames", "expected a whole number N >= 0, got " + Quote(args[0]));
    if (*frames > kMaxFrames) return Fail("frames", "at most 5184000 frames at a time");
    runtime_.RunFrames(static_cast<int>(*frames));
    return true;
}

// --- input

bool Console::ReadPoint(std::string_view command, const std::string& x, const std::string& y, float& outX, float& outY) {
    // Both numbers are parsed before either output is written, so a failure leaves the caller's
    // point untouched.
    auto px = ParseFloat(x), py = ParseFloat(y);
    if (!px || !py) return Fail(command, "expected pixel coordinates, got " + Quote(x) + " " + Quote(y));
    outX = *px;
    outY = *py;
    return true;
}

bool Console::Press(const Args& args) {
    float x = 0, y = 0;
    if (!ReadPoint("press", args[0], args[1], x, y)) return false;
    runtime_.input().QueuePress({x, y});
    return true;
}

bool Console::Release(const Args& args) {
    float x = 0, y = 0;
    if (!ReadPoint("release", args[0], args[1], x, y)) return false;
    runtime_.input().QueueRelease({x, y});
    return true;
}

bool Console::Tap(const Args& args) {
    float x = 0, y = 0;
    if (!ReadPoint("tap", args[0], args[1], x, y)) return false;
    // Press and release go into separate frames, so that the game runs one frame with the pointer
    // down. A tap therefore moves game time on by two frames.
    runtime_.input().QueuePress({x, y});
    runtime_.RunFrames(1);
    runtime_.input().QueueRelease({x, y});
    runtime_.RunFrames(1);
    return true;
}

bool Console::Swipe(const Args& args) {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Both ends are read before the press is queued; otherwise a bad second point would leave the
    // pointer held down.
    if (!ReadPoint("swipe", args[0], args[1], x1, y1) || !ReadPoint("swipe", args[2], args[3], x2, y2)) return false;
    const Vector2 from{x1, y1}, to{x2, y2};
    runtime_.input().QueuePress(from);
    runtime_.RunFrames(1);
    // Starts at 1 because the press already stands at `from`, and ends at 6/6, which is `to`. From
    // x 0 to 60 the moves land on 10, 20 and so on to 60. With the press and the release the swipe
    // takes eight frames.
    for (int i = 1; i <= kSwipeMoves; ++i) {
        runtime_.input().QueueMove(Vector2::Lerp(from, to, static_cast<float>(i) / kSwipeMoves));
        runtime_.RunFrames(1);
    }
    runtime_.input().QueueRelease(to);
    runtime_.RunFrames(1);
    return true;
}

bool Console::Key(const Args& args) {
    // The editing keys reach the focused text field, as the window's keyboard does.
    UISystem& ui = UISystem::Ensure(runtime_);
    // Backspace goes to the text field alone and returns before the key lookup.
    if (args[0] == "BackSpace") {
        ui.QueueBackspace();
        return true;
    }
    // No return here: Return submits the field and then goes on to be looked up and queued as a
    // game key as well.
    if (args[0] == "Return") ui.QueueSubmit();
    KeyCode key{};
    if (!ParseKeyCode(args[0], key)) return Fail("key", "unknown key " + Quote(args[0]));
    runtime_.input().QueueKey(key);
    return true;
}

// --- objects

namespace {

// True when the object has the operation and none of its behaviours' versions takes an argument
// (buttons and timers may pass one regardless; a console line that does is a mistake).
bool TakesNoArgument(const GameObject& target, const std::string& operation) {
    bool found = false;
    for (const Behaviour* b : target.GetComponents<Behaviour>()) {
        const Operation* op = b->FindOperation(operation);
        // One behaviour whose version takes an argument is enough to let the argument through,
        // even if others on the object take none.
        if (op && op->kind != ArgKind::None) return false;
        found = found || op != nullptr;
    }
    // False for an unknown operation too, so that Send goes on to SendMessage and reports the
    // operation as missing rather than the argument as unwanted.
    return found;
}

}  // namespace

bool Console::Send(const Args& args) {
    GameObject* target = runtime_.FindShown(args[0]);
    if (!target) return Fail("send", "no shown object named " + Quote(args[0]));
    const MessageArg arg = args.size() > 2 ? MessageArg(args[2]) : MessageArg();
    // Checked ahead of SendMessage, so a refused line has had no effect on the object.
    if (!arg.empty() && TakesNoArgument(*target, args[1]))
        return Fail("send", "operation " + Quote(args[1]) + " takes no argument, got " + Quote(args[2]));
    switch (target->SendMessage(args[1], arg)) {
        case SendResult::Ok: return true;
        case SendResult::NotFound: return Fail("send", Quote(args[0]) + " has no operation " + Quote(args[1]));
        case SendResult::BadArgument: break;
    }
    // A bad argument covers both a missing one and an unusable one; the token count tells which
    // message fits.
    if (args.size() < 3) return Fail("send", "operation " + Quote(args[1]) + " needs an argument");
    return Fail("send", "operation " + Quote(args[1]) + " cannot take " + Quote(args[2]));
}

// Enemies beyond the level's waves, for crowds in level design and frame-time runs; the run does
// not end while they live.
bool Console::Spawn(const Args& args) {
    const Prefab* prefab = content::FindPrefab(args[0]);
    if (!prefab) return Fail("spawn", "no prefab named " + Quote(args[0]));
    const std::optional<int32_t> count = ParseInt32(args[1]);
    if (!count || *count < 1 || *count > kMaxSpawn)
        return Fail("spawn", "COUNT must be 1.." + std::to_string(kMaxSpawn));
    // A missing HEALTH counts as 0, and 0 leaves the prefab's own health as it is. Text that does
    // not parse gives no value and is refused below.
    const std::optional<int32_t> health = args.size() > 2 ? ParseInt32(args[2]) : std::optional<int32_t>(0);
    if (!health || *health < 0) return Fail("spawn", "HEALTH must be a whole number >= 0");
    LevelEnemyManager* manager = LevelEnemyManager::Instance;
    if (!manager) return Fail("spawn", "no level is running");
    // A longer line would run past the end of the ground and the crowd would fall; further ranks
    // stand between the first one's places instead.
    const int ranks = (*count + kSpawnRank - 1) / kSpawnRank;
    for (int i = 0; i < *count; ++i) {
        // The whole part is the place in the rank and the fraction shifts later ranks into the
        // gaps. For 100 enemies there are 3 ranks, so number 45 stands at 5 + 1/3, about 2.13
        // units from the spawn point. The fraction stays below 1, so no two share a place.
        const float place = static_cast<float>(i % kSpawnRank) + static_cast<float>(i / kSpawnRank) / static_cast<float>(ranks);
        const Vector2 at = manager->spawnPosition + Vector2{kSpawnSpacing * place, kSpawnHeight};
        Ref<GameObject> copy = Instantiate(*prefab, Vector3{at.x, at.y, 0});
        copy->transform().SetParent(manager->transform());
        // Both fields are set so that the enemy starts at full health. A prefab without an Enemy
        // is still placed and listed, and HEALTH has no effect on it.
        if (*health > 0)
            if (auto* enemy = copy->GetComponent<Enemy>()) enemy->health = enemy->currentHealth = *health;
        manager->listEnemySpawned.push_back(copy);
    }
    return true;
}

bool Console::State(const Args&) {
    out_ << StateJson(runtime_) << '\n';
    return true;
}

bool Console::Objects(const Args& args) {
    out_ << ObjectsJson(runtime_, args.empty() ? std::string_view() : std::string_view(args[0])) << '\n';
    return true;
}

bool Console::Screenshot(const Args& args) {
    // An empty string means success; the answer line is printed only then.
    const std::string error = gfx::Screenshot(runtime_, args[0]);
    if (!error.empty()) return Fail("screenshot", error);
    out_ << "screenshot " << args[0] << '\n';
    return true;
}

// --- the front end's widgets

// Typed text reaches the focused field as text input, one character at a time, as a keyboard
// gives it; it is never read as a command, a path or a query.
bool Console::Type(const Args& args) {
    std::string text;
    // The words are joined with single spaces, so a run of blanks shrinks to one unless the text
    // was quoted.
    for (const std::string& word : args) text += (text.empty() ? "" : " ") + word;
    UISystem& ui = UISystem::Ensure(runtime_);
    if (!ui.focused()) return Fail("type", "no text field has the focus (click one first)");
    for (size_t at = 0; at < text.size();) {
        // Steps by whole UTF-8 sequences, so "né" is queued as "n" and then the two bytes of "é"
        // together. The minimum of 1 keeps the loop moving if the length comes back as 0.
        const size_t length = std::max<size_t>(Utf8::SequenceLength(text, at), 1);
        ui.QueueText(text.substr(at, length));
        at += length;
    }
    // One frame runs after the whole text is queued, not one for each character.
    runtime_.RunFrames(1);
    return true;
}

bool Console::Widgets(const Args& args) {
    out_ << WidgetsJson(runtime_, args.empty() ? std::string_view() : std::string_view(args[0])) << '\n';
    return true;
}

// Through the pointer, so a covered or switched-off widget does what it would under a finger: nothing.
bool Console::Click(const Args& args) {
    // The first shown widget with the name is the one clicked, even if others share it. Success
    // means that the pointer was pressed and released there, not that the widget reacted.
    for (const WidgetInfo& w : ShownWidgets(runtime_)) {
        if (w.object->name != args[0]) continue;
        // Copied before the frames run, since the press may change or remove the widget; nothing
        // reads `w` after this.
        const Vector2 at = w.rect.center();
        runtime_.input().QueuePress(at);
        runtime_.RunFrames(1);
        runtime_.input().QueueRelease(at);
        runtime_.RunFrames(1);
        return true;
    }
    return Fail("click", "no shown widget named " + Quote(args[0]));
}

bool Console::Quit(const Args&) {
    // Set before saving, so the console stops even if the save fails, and that failure is still
    // counted.
    quit_ = true;
    if (!runtime_.prefs().FlushAndCheckpoint()) return Fail("quit", "the preference store could not be saved");
    return true;
}

}  // namespace bowhold::app
