/*
 * Plays the levels outside the story, each opened the way the home scene would open it.
 * PrimeUnlockedStore first fills the store with a finished story. PlayOne then writes the launch
 * flags for a scene and hands it to a matching player: the switch, dodge and memory scenes have
 * their own, and the rest go to the story's player. The flags live in PlayerPrefs, so they carry
 * over from one scene to the next unless they are cleared or overwritten.
 */
#include "tools/campaign/ModeLevelsRun.h"

#include <initializer_list>
#include <utility>

#include "content/levels/ModeLevels.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "game/core/GlobalValue.h"
#include "tools/campaign/ModePlayers.h"

namespace bowhold::campaign {

namespace {

constexpr int kModesOpen = 141;  // the highest gate of the home scene's modes

void Set(const char* key, int value) { PlayerPrefs::SetInt(key, value); }

// What every visit of the home scene clears before a launcher runs.
void ClearModeFlags() {
    for (const char* key : {"GameModeChallenge", "isMinigameDodge", "isPremiumLevel", "isDiscoveredLevel1",
                            "isDiscoveredLevel2", "isChallengeGame", "isLevelHistoryMode", "isPlayEpicGameMode",
                            "isPlayLegendaryGameMode", "isSwitchLevel", "IsEnemyNoAttack", "IsPlayNoAttack"})
        Set(key, 0);
}

// Shared by several launchers. It also writes zero to three flags ClearModeFlags has just cleared,
// so a launcher that needs one of those set must do so after this call.
void Set50Idle() {
    Set("GameMode100Idle", -1);
    Set("GameMode25Idle", 1);
    Set("isMinigameDodge", 0);
    Set("isDiscoveredLevel1", 0);
    Set("isDiscoveredLevel2", 0);
}

void Writes(std::initializer_list<std::pair<const char*, int>> keys) {
    for (const auto& [key, value] : keys) Set(key, value);
}

// The writes of the launcher that loads `scene`.
void Launch(const std::string& scene) {
    using namespace content;
    // Comes before any branch, so a scene without writes of its own does not inherit the last
    // scene's mode. Keys outside that list, such as GameMode100Idle and isShowInterstitialAd, keep
    // their last value.
    ClearModeFlags();
    const content::ModeLevel* level = FindModeLevel(scene);
    // The hidden challenge is excluded by name so that it reaches its own branch even if its way
    // back is the challenge map. A scene FindModeLevel does not know falls through to the name
    // checks.
    if (level && level->back == WayBack::ChallengeMap && scene != kSceneChallengeHidden) {
        Set("GameModeChallenge", 1);
        Set50Idle();
        Set("isTutorialChallenge", -1);
    } else if (scene == kSceneChallengeHidden) {
        Set50Idle();
    } else if (scene == kScenePremiumLevel) {
        Set("isPremiumLevel", 1);
        Set50Idle();
    } else if (scene == kSceneSwitchLevel) {
        Writes({{"isSwitchLevel", 1}, {"IsEnemyNoAttack", 1}, {"IsPlayNoAttack", 1}});
        Set50Idle();
    } else if (scene == kSceneMiniGameDodge) {
        Writes({{"isMinigameDodge", 1}, {"isShowInterstitialAd", 1}, {"GameMode100Idle", -1}, {"GameMode25Idle", 1},
                {"isDiscoveredLevel1", 0}, {"isDiscoveredLevel2", 0}});
    } else if (scene == kSceneDiscoveredLevel1 || scene == kSceneDiscoveredLevel2) {
        // The two flags are written as a pair, so exactly one of them is 1.
        const bool first = scene == kSceneDiscoveredLevel1;
        Writes({{"isDiscoveredLevel1", first ? 1 : 0}, {"isDiscoveredLevel2", first ? 0 : 1}, {"isMinigameDodge", 0},
                {"isShowInterstitialAd", 1}, {"GameMode100Idle", -1}, {"GameMode25Idle", 1}});
    }
    // The special and hidden levels and the memory game write nothing.
}

}  // namespace

const std::vector<std::string>& ModeScenes() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<std::string> kScenes = [] {
        using namespace content;
        std::vector<std::string> scenes(std::begin(kSceneChallenge), std::end(kSceneChallenge));
        for (const char* s : {kSceneChallengeHidden, kSceneHiddenLevel, kSceneDiscoveredLevel1, kSceneDiscoveredLevel2,
                              kSceneSpecialLevel, kScenePremiumLevel, kSceneSwitchLevel, kSceneMiniGameDodge,
                              kSceneMiniGameMemory})
            scenes.emplace_back(s);
        return scenes;
    }();
    return kScenes;
}

// Building story_ also registers the content and makes the boot objects, so neither is done again
// here.
ModeLevelsRun::ModeLevelsRun(Runtime& runtime, CampaignOptions options)
    : runtime_(runtime), options_(options), story_(runtime, [&] {
          CampaignOptions story = options;
          // The last story level is 202, so priming never reaches its stopping point and covers
          // the whole story.
          story.firstLevel = 1000;  // every story level counts as won
          return story;
      }()) {}

void ModeLevelsRun::PrimeUnlockedStore() {
    story_.PrimeEarlierLevels();
    // Must follow the priming: with 141 already stored, levels 1 to 70 would all be paid as
    // replays.
    GlobalValue::SetLevelPass(kModesOpen);
    // Someone who finished the story has seen these tutorials.
    for (const char* key : {"tutorialToTired", "IsTutorialToBomb"}) Set(key, 1);
    runtime_.prefs().Flush();
}

ModeLevelReport ModeLevelsRun::PlayOne(const std::string& scene) {
    // The flags have to be in place before a player loads the scene.
    Launch(scene);
    ModeLevelReport out;
    out.scene = scene;
    // Each special player is built anew from this same seed, so its habits do not depend on which
    // scenes came before.
    const uint32_t seed = options_.seed;
    if (scene == content::kSceneSwitchLevel) {
        SwitchPlayer player(runtime_, options_.habits, seed);
        out.report = player.Play(scene);
        out.detail = player.Summary();
    } else if (scene == content::kSceneMiniGameDodge) {
        DodgePlayer player(runtime_, options_.habits, seed);
        out.report = player.Play(scene);
        out.detail = player.Summary();
    } else if (scene == content::kSceneMiniGameMemory) {
        MemoryPlayer player(runtime_, options_.habits, seed);
        out.report = player.Play(scene);
        out.detail = player.Summary();
    } else {
        // The scene name must begin with a number here, because std::stoi throws otherwise. This
        // player is kept for the whole run.
        out.report = story_.player().PlayLevel(std::stoi(scene));
    }
    return out;
}

std::vector<ModeLevelReport> ModeLevelsRun::Play(const std::vector<std::string>& scenes,
                                                 const std::function<void(const ModeLevelReport&)>& onLevel) {
    std::vector<ModeLevelReport> reports;
    for (const std::string& scene : scenes) {
        reports.push_back(PlayOne(scene));
        // The reference is good only until the next report is added.
        if (onLevel) onLevel(reports.back());
    }
    runtime_.prefs().Flush();
    return reports;
}

}  // namespace bowhold::campaign
