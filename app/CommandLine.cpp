/*
 * Turns the argument list into a CommandLine by looking names up in a table that says whether an
 * option takes a value and how to store it. Arguments are read left to right, and the first
 * problem ends the parse with a reason in `error` and no result. Setters write straight into the
 * result being built, so a repeated option keeps its last value. The usage text is written by hand
 * apart from the table, so a new option needs an entry in both.
 */
#include "app/CommandLine.h"

#include <functional>
#include <map>

#include "app/TextNumbers.h"

namespace bowhold::app {
namespace {

using Setter = std::function<bool(CommandLine&, const std::string& value)>;

struct Option {
    bool takesValue;
    Setter set;  // false: the value is not acceptable
};

const std::map<std::string, Option, std::less<>>& Options() {
    // A flag's setter returns the value of its assignment, true, so a flag cannot be refused. The
    // path setters store before they check, which does no harm because a refused value discards
    // the whole result.
    static const std::map<std::string, Option, std::less<>> kOptions = {
        {"--headless", {false, [](CommandLine& c, const std::string&) { return c.headless = true; }}},
        {"--help", {false, [](CommandLine& c, const std::string&) { return c.help = true; }}},
        {"--version", {false, [](CommandLine& c, const std::string&) { return c.version = true; }}},
        {"--script", {true, [](CommandLine& c, const std::string& v) { c.script = v; return !v.empty(); }}},
        {"--data-dir", {true, [](CommandLine& c, const std::string& v) { c.dataDir = v; return !v.empty(); }}},
        {"--frame-stats", {true, [](CommandLine& c, const std::string& v) { c.frameStats = v; return !v.empty(); }}},
        {"--seed", {true, [](CommandLine& c, const std::string& v) {
             auto seed = ParseUint64(v);
             if (seed) c.seed = *seed;
             return seed.has_value();
         }}},
        {"--lang", {true, [](CommandLine& c, const std::string& v) {
             if (v == "pt") c.language = SystemLanguage::Portuguese;
             else if (v == "en") c.language = SystemLanguage::English;
             return v == "pt" || v == "en";
         }}},
    };
    return kOptions;
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine result;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Cut at the first '=', so "--script=a=b" gives the value "a=b". Without the leading "--"
        // the text stays whole and is reported as an unexpected argument.
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        auto it = Options().find(name);
        if (it == Options().end()) {
            error = (name.rfind("-", 0) == 0 ? "unknown option \"" : "unexpected argument \"") + args[i] + "\"";
            return std::nullopt;
        }
        const Option& option = it->second;
        if (option.takesValue && !value) {
            if (i + 1 >= args.size()) {
                error = "option " + name + " needs a value";
                return std::nullopt;
            }
            // The next argument is taken whatever it looks like: "--script --headless" names a
            // file called "--headless". The increment keeps it from being parsed again as an
            // option.
            value = args[++i];
        } else if (!option.takesValue && value) {
            error = "option " + name + " takes no value";
            return std::nullopt;
        }
        if (!option.set(result, value.value_or(""))) {
            // Reading *value is valid here: flag setters return true, so a refusal comes from an
            // option whose value was filled in above.
            error = "bad value \"" + *value + "\" for " + name;
            return std::nullopt;
        }
    }
    return result;
}

std::string UsageText() {
    return "usage: bowhold [--headless] [--script FILE] [--data-dir DIR] [--seed N] [--lang pt|en]\n"
           "               [--frame-stats FILE]\n"
           "       bowhold --help | --version\n"
           "\n"
           "  --headless       no window: read console commands from stdin (or --script)\n"
           "  --script FILE    read console commands from FILE instead of stdin; with a window,\n"
           "                   run them before play starts\n"
           "  --data-dir DIR   keep the saved game in DIR (default: $XDG_DATA_HOME/bowhold)\n"
           "  --seed N         seed of the random source (default 0)\n"
           "  --lang pt|en     language of the texts, instead of the system's\n"
           "  --frame-stats FILE  with a window: write the median and 99th percentile frame\n"
           "                   times to FILE at exit\n"
           "  --help           print this and exit\n"
           "  --version        print the version and exit\n";
}

}  // namespace bowhold::app
