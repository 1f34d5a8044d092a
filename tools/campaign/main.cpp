// bowhold_campaign: plays the story campaign headless, in order, from a fresh store, as a
// plausible player, and prints one line per level. Exit status 1 when a level is not won.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/TextNumbers.h"
#include "content/LevelData.h"
#include "engine/Runtime.h"
#include "engine/gfx/NullRenderSystem.h"
#include "engine/prefs/PrefStore.h"
#include "tools/campaign/CampaignRun.h"
#include "tools/campaign/ModeLevelsRun.h"
#include "tools/campaign/ModePlayer.h"
#include "tools/campaign/NewPlayer.h"

namespace {

namespace fs = std::filesystem;
using namespace bowhold;

// Plays one headless run of the game and turns its result into an exit status. main reads the
// command line into these options, picks a data folder and hands both to PlayCampaign, which
// empties the store before choosing the specials, new player, modes or story run. The runs started
// in this file report each level through a callback that prints a line and counts whatever was not
// won. That count travels back to main, which removes a temporary folder and returns 0 when
// nothing was lost, 1 when something was, and 2 for a bad command line or an exception during
// play.
struct CheckOptions {
    campaign::CampaignOptions campaign;
    // Kept at 64 bits for the runtime; ReadOptions copies a 32-bit form into campaign.seed for the
    // players.
    uint64_t seed = 0;
    std::optional<fs::path> dataDir;  // kept after the run; a fresh temporary folder otherwise
    bool trace = false;
    bool modes = false;  // the epic, legendary and final levels instead of the story
    bool specials = false;  // the challenge, hidden, special, premium, switch and mini-game levels
    bool newPlayer = false;  // levels 1 to 10 played by a new player
    // Read only together with newPlayer.
    bool noShop = false;     // ... who never opens the shop
};

const char* const kUsage =
    "usage: bowhold_campaign [--levels A-B] [--seed N] [--timeout SECONDS] [--data-dir DIR]\n"
    "  --levels A-B      play the story levels from A to B (of 1..70, 201, 202); a range that\n"
    "                    starts later begins with the progress of every earlier level won\n"
    "  --seed N          seed of the game's random source and of the player's habits\n"
    "  --timeout S       game seconds after which a level counts as not finished (900)\n"
    "  --data-dir DIR    keep the store in DIR (cleared first) instead of a temporary folder\n"
    "  --trace           before each level's line, the fortress and the enemies every 5 game s\n"
    "  --modes           the epic, legendary and final levels, from a store with the modes open\n"
    "  --specials        the challenge, hidden, special, premium and switch levels and the two\n"
    "                    mini-games, from a store with every mode open\n"
    "  --new-player      levels 1 to 10 (or --levels) by a new player, slow and sparing, with the\n"
    "                    lessons each level showed; --no-shop: one who never opens the shop\n";

// Takes "A-B" or a single level: "3-10" gives 3 and 10, while "7" has no dash and gives 7 for both
// ends. A reversed range such as "10-3" is refused, and the options are written only after every
// check has passed. Whether the levels exist is not checked here.
bool ReadRange(const std::string& text, campaign::CampaignOptions& options) {
    const size_t dash = text.find('-');
    const auto first = app::ParseInt32(text.substr(0, dash));
    const auto last = dash == std::string::npos ? first : app::ParseInt32(text.substr(dash + 1));
    if (!first || !last || *first > *last) return false;
    options.firstLevel = *first;
    options.lastLevel = *last;
    return true;
}

// False (and a message on stderr) for a bad command line.
bool ReadOptions(const std::vector<std::string>& args, CheckOptions& options) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // Ends the process inside the parser, before main has made a temporary folder that would
        // need removing.
        if (name == "--help") {
            std::cout << kUsage;
            std::exit(0);
        }
        if (name == "--trace") {
            options.trace = true;
            continue;
        }
        if (name == "--specials") {
            options.specials = true;
            continue;
        }
        if (name == "--modes") {
            options.modes = true;
            continue;
        }
        if (name == "--new-player" || name == "--no-shop") {
            (name == "--new-player" ? options.newPlayer : options.noShop) = true;
            continue;
        }
        // The flags that stand alone were handled above, so whatever gets here must be followed by
        // a value.
        if (i + 1 >= args.size()) {
            std::cerr << "bowhold_campaign: " << (name.rfind("--", 0) == 0 ? "missing value for " : "unknown option ")
                      << name << '\n' << kUsage;
            return false;
        }
        // Moving i on here keeps the value from being read as the next option.
        const std::string& value = args[++i];
        // Stays false for a name that none of the branches below knows, so an unknown option
        // followed by another argument ends in the same message as a bad value.
        bool ok = false;
        if (name == "--levels") {
            ok = ReadRange(value, options.campaign);
        } else if (name == "--seed") {
            const auto seed = app::ParseUint64(value);
            if ((ok = seed.has_value())) options.seed = *seed;
        } else if (name == "--timeout") {
            const auto seconds = app::ParseDouble(value);
            // The test for a parsed number comes first because an empty optional must not be
            // dereferenced; zero and negative times are refused.
            if ((ok = seconds && *seconds > 0)) options.campaign.habits.timeout = *seconds;
        } else if (name == "--data-dir") {
            if ((ok = !value.empty())) options.dataDir = value;
        }
        if (!ok) {
            std::cerr << "bowhold_campaign: bad option " << name << " " << value << '\n' << kUsage;
            return false;
        }
    }
    // Done after the loop, so it also covers the default seed. The cast keeps the low 32 bits:
    // 4294967297 reaches the runtime whole, but the players get 1.
    options.campaign.seed = static_cast<uint32_t>(options.seed);
    return true;
}

// mkdtemp creates the folder and writes its final name over the X's in place, so the pattern has
// to be a writable string and is the path to return afterwards.
std::optional<fs::path> MakeTempDir() {
    std::string pattern = (fs::temp_directory_path() / "bowhold-campaign-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::nullopt;
    return fs::path(pattern);
}

// A negative realLeft means there is no value to show; the dash placeholder is five characters
// wide, like "%5.2f", so the columns stay aligned. The flush after each line lets a long run be
// followed through a pipe.
void PrintReport(const campaign::LevelReport& r) {
    char real[16] = "  -  ";
    if (r.realLeft >= 0) std::snprintf(real, sizeof real, "%5.2f", r.realLeft);
    std::printf("level %3d  %-8s  time %6.1f  health %5.3f  gray %4.2f  real %s  coins %4d  taps %2d+%d%s%s%s%s\n",
                r.level, campaign::OutcomeName(r.outcome), r.gameTime, r.healthLeft, r.grayLeft, real, r.coinsWon,
                r.arrowPowerTaps, r.doubleTaps, r.usedExtraPower ? "  extra" : "",
                r.strengthenedBySend ? "  stronger-by-send" : "", r.note.empty() ? "" : "  ", r.note.c_str());
    std::fflush(stdout);
}

// Like PrintReport, but rows are named by scene instead of level number, and here it is the health
// that may be absent, marked by a negative value.
void PrintSpecialReport(const campaign::ModeLevelReport& m) {
    const campaign::LevelReport& r = m.report;
    char health[16] = "  -  ";
    if (r.healthLeft >= 0) std::snprintf(health, sizeof health, "%5.3f", r.healthLeft);
    std::printf("%-7s %-8s  time %6.1f  health %s  coins %4d  %s%s%s\n", m.scene.c_str(),
                campaign::OutcomeName(r.outcome), r.gameTime, health, r.coinsWon, m.detail.c_str(),
                r.note.empty() ? "" : "  ", r.note.c_str());
    std::fflush(stdout);
}

// The number of levels not won.
int PlaySpecials(const CheckOptions& options, Runtime& runtime) {
    campaign::ModeLevelsRun run(runtime, options.campaign);
    if (options.trace) run.player().TraceTo(&std::cout);
    // Has to follow the DeleteAll in PlayCampaign, which would wipe what this prepares, and come
    // before the first level is played.
    run.PrimeUnlockedStore();
    int lost = 0;
    // The callback counts through a reference to the local, so the total is read only after Play
    // has returned.
    run.Play(campaign::ModeScenes(), [&lost](const campaign::ModeLevelReport& report) {
        PrintSpecialReport(report);
        if (report.report.outcome != campaign::LevelOutcome::Success) ++lost;
    });
    runtime.prefs().FlushAndCheckpoint();
    return lost;
}

// The number of levels not won.
int PlayCampaign(const CheckOptions& options, const fs::path& dataDir) {
    // Local to this function, so it is destroyed on return, or while an exception unwinds to main,
    // before main deletes the temporary folder holding its store.
    Runtime runtime(RuntimeOptions{options.seed, true});
    runtime.SetPrefStore(PrefStore::Open(dataDir / PrefStore::kFileName, std::cerr));
    // Gives a --data-dir folder left by an earlier run the same empty start as a new one. It must
    // come after the store is set and before any run prepares progress in it.
    runtime.prefs().DeleteAll();
    runtime.AddSystem<gfx::NullRenderSystem>();
    // The order of these tests settles what happens when several are asked for: specials wins over
    // the new player, who wins over modes, and the story is played when none is set.
    if (options.specials) return PlaySpecials(options, runtime);
    if (options.newPlayer) return campaign::PlayNewPlayerCampaign(runtime, options.campaign, !options.noShop, std::cout);
    int lost = 0;
    // Shared by the modes and story runs. Any outcome other than Success counts as lost, a level
    // that ran out of time included.
    const auto onLevel = [&lost](const campaign::LevelReport& report) {
        PrintReport(report);
        if (report.outcome != campaign::LevelOutcome::Success) ++lost;
    };
    if (options.modes) {
        // Receives only the habits and the seed, so --levels has no effect on this run.
        campaign::ModeRun run(runtime, options.campaign.habits, options.campaign.seed);
        if (options.trace) run.player().TraceTo(&std::cout);
        run.Play(onLevel);
    } else {
        campaign::CampaignRun run(runtime, options.campaign);
        if (options.trace) run.player().TraceTo(&std::cout);
        // Must precede Play, so that a range starting at level 20, say, finds the progress of the
        // levels before it.
        run.PrimeEarlierLevels();
        run.Play(onLevel);
    }
    runtime.prefs().FlushAndCheckpoint();
    return lost;
}

}  // namespace

int main(int argc, char** argv) {
    CheckOptions options;
    if (!ReadOptions(std::vector<std::string>(argv + 1, argv + argc), options)) return 2;
    const std::optional<fs::path> dataDir = options.dataDir ? options.dataDir : MakeTempDir();
    if (!dataDir) {
        std::cerr << "bowhold_campaign: cannot make a temporary folder\n";
        return 2;
    }
    // A steady clock, so a change of the system time during the run cannot distort the duration.
    const auto started = std::chrono::steady_clock::now();
    int lost = 0;
    try {
        lost = PlayCampaign(options, *dataDir);
    } catch (const std::exception& e) {
        std::cerr << "bowhold_campaign: " << e.what() << '\n';
        // No count of lost levels is negative, so -1 marks a failed run and lets the folder be
        // removed before returning 2.
        lost = -1;
    }
    // Only a folder made here is deleted; one named by the user stays.
    if (!options.dataDir) fs::remove_all(*dataDir);
    if (lost < 0) return 2;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("campaign: %d not won, %.1f s\n", lost, seconds);
    return lost == 0 ? 0 : 1;
}
