/*
 * Turns a launcher's name into a fixed list of preference writes and applies it, and holds the
 * small helpers for hints, key checks and cool-downs. The launcher table is built once, on first
 * use, from the two idle presets and the flags of each mode; LauncherWrites looks a name up and
 * WriteLauncherFlags applies what it finds. UpdateCooldown joins ParseTicks and CooldownText: it
 * reads the stored end, then either shows the time left or ends the cool-down.
 */
#include "game/front_end/GameModeRules.h"

#include <charconv>
#include <cstdio>
#include <map>

#include "engine/Clock.h"
#include "engine/PlayerPrefs.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace bowhold::GameModeRules {

namespace {

constexpr int64_t kTicksPerSecond = Clock::kTicksPerSecond;
constexpr int64_t kSecondsPerDay = 24 * 3600;

// Copies the parts one after another and keeps repeated keys, so if two parts name the same key,
// the later write wins when the list is applied.
Writes Join(std::initializer_list<const Writes*> parts) {
    Writes all;
    for (const Writes* part : parts) all.insert(all.end(), part->begin(), part->end());
    return all;
}

void Apply(const Writes& writes) {
    for (const auto& [key, value] : writes) PlayerPrefs::SetInt(key, value);
}

// The keys are views of string literals, so they stay valid as long as the static table does.
const std::map<std::string_view, Writes>& Launchers() {
    static const std::map<std::string_view, Writes> table = [] {
        // An empty list still marks a known launcher: WriteLauncherFlags returns true for it and
        // writes nothing.
        const Writes none;
        const Writes challenge{{"GameModeChallenge", 1}};
        const Writes challengeHint{{"isTutorialChallenge", -1}};
        const Writes premium{{"isPremiumLevel", 1}};
        const Writes switchLevel{{"isSwitchLevel", 1}, {"IsEnemyNoAttack", 1}, {"IsPlayNoAttack", 1}};
        // Of the three mode keys that the presets set to 0, this list and the two below it each
        // set one to 1 and the other two to 0, so a launch leaves no more than one of them on.
        const Writes dodge{{"isMinigameDodge", 1},      {"isShowInterstitialAd", 1}, {"GameMode100Idle", -1},
                           {"GameMode25Idle", 1},       {"isDiscoveredLevel1", 0},   {"isDiscoveredLevel2", 0}};
        const Writes hidden1{{"isDiscoveredLevel1", 1},   {"isDiscoveredLevel2", 0}, {"isMinigameDodge", 0},
                             {"isShowInterstitialAd", 1}, {"GameMode100Idle", -1},   {"GameMode25Idle", 1}};
        const Writes hidden2{{"isDiscoveredLevel1", 0},   {"isDiscoveredLevel2", 1}, {"isMinigameDodge", 0},
                             {"isShowInterstitialAd", 1}, {"GameMode100Idle", -1},   {"GameMode25Idle", 1}};
        return std::map<std::string_view, Writes>{
            {"GameMode100Idle", Idle100()},
            {"GameMode50Idle", Idle50()},
            {"LoadSceneChallenge", Join({&challenge, &Idle50(), &challengeHint})},
            {"LoadSceneChallengeHiddenLevel", Idle50()},
            {"LoadSceneEpicMode", Idle100()},
            {"LoadSceneLegendaryMode", Idle50()},
            {"LoadSceneInfernalMode", none},
            {"LoadSceneSpecialLevel", none},
            {"LoadSceneLevelPremium", Join({&premium, &Idle50()})},
            {"LoadSceneLevelSwitch", Join({&switchLevel, &Idle50()})},
            {"LoadSceneMiniGameDodge", dodge},
            {"LoadSceneMiniGameMemory", none},
            {"LoadSceneDiscoveredLevel1", hidden1},
            {"LoadSceneDiscoveredLevel2", hidden2},
            {"CloseTutorialChallenge", challengeHint},
        };
    }();
    return table;
}

}  // namespace

const Writes& Idle50() {
    // Besides the two idle keys, a preset clears the dodge and discovered-level flags, so none of
    // them stays set from an earlier launch.
    static const Writes w{{"GameMode100Idle", -1}, {"GameMode25Idle", 1}, {"isMinigameDodge", 0},
                          {"isDiscoveredLevel1", 0}, {"isDiscoveredLevel2", 0}};
    return w;
}

const Writes& Idle100() {
    static const Writes w{{"GameMode100Idle", 1}, {"GameMode25Idle", 0}, {"isMinigameDodge", 0},
                          {"isDiscoveredLevel1", 0}, {"isDiscoveredLevel2", 0}};
    return w;
}

void set50Idle() { Apply(Idle50()); }
void set100Idle() { Apply(Idle100()); }

const Writes* LauncherWrites(std::string_view launcher) {
    const auto& table = Launchers();
    auto it = table.find(launcher);
    // The pointer stays valid after the return because the table is static and const.
    return it == table.end() ? nullptr : &it->second;
}

bool WriteLauncherFlags(std::string_view launcher) {
    const Writes* writes = LauncherWrites(launcher);
    if (!writes) return false;
    Apply(*writes);
    return true;
}

std::optional<bool> HintVisibility(int value) {
    if (value == 0) return false;
    if (value == 1) return true;
    return std::nullopt;
}

// A key that was never stored reads as 0 and fails the check; an empty list passes.
bool AllOne(const std::vector<std::string>& keys) {
    for (const std::string& key : keys)
        if (PlayerPrefs::GetInt(key, 0) != 1) return false;
    return true;
}

std::vector<std::string> NumberedKeys(std::string_view prefix, int n) {
    std::vector<std::string> keys;
    for (int i = 1; i <= n; ++i) keys.push_back(std::string(prefix) + std::to_string(i));
    return keys;
}

// A negative remainder counts as zero and a part of a second is dropped. For example, 90061
// seconds are one day and 3661 seconds, which gives "01:01:01".
std::string CooldownText(int64_t remainingTicks) {
    const int64_t seconds = (remainingTicks < 0 ? 0 : remainingTicks / kTicksPerSecond) % kSecondsPerDay;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

std::optional<int64_t> ParseTicks(std::string_view stored) {
    int64_t ticks = 0;
    const char* end = stored.data() + stored.size();
    const auto [ptr, ec] = std::from_chars(stored.data(), end, ticks);
    // The parser stops at the first character that does not fit, so "12x" is rejected by the end
    // check, while a number too large for 64 bits is rejected by the error code.
    if (stored.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return ticks;
}

void UpdateCooldown(std::string_view dateKey, std::string_view doneKey, Button* button, Animator* anim, Text* text,
                    const SpritePtr& imageButtonOn, int64_t nowTicks) {
    // Without a stored date no cool-down is running, and the widgets are left as they are.
    const std::string stored = PlayerPrefs::GetString(dateKey);
    if (stored.empty()) return;
    // A date that is not a number cannot end: it is treated as passed rather than locking the
    // mini-game for ever.
    const std::optional<int64_t> end = ParseTicks(stored);
    const int64_t remaining = end ? *end - nowTicks : 0;
    // A remainder of exactly 0 already counts as over. Deleting the date key makes later calls
    // return early, so the switch back happens once per cool-down.
    if (remaining < 1) {
        PlayerPrefs::DeleteKey(dateKey);
        PlayerPrefs::SetInt(doneKey, 0);
        if (button) {
            button->SetEnabled(true);
            if (Image* face = button->GetComponent<Image>()) face->sprite = imageButtonOn;
        }
        if (anim) anim->SetEnabled(true);
        if (text) text->text = "MINI-GAME";
        return;
    }
    if (text) text->text = CooldownText(remaining);
}

}  // namespace bowhold::GameModeRules
