/*
 * Walks the story levels in order with one player and one progress store. PrimeEarlierLevels
 * credits the coins of skipped levels without playing them, and Play then plays the chosen range.
 * Both let the shopper spend after each level, so upgrades build up as they go.
 */
#include "tools/campaign/CampaignRun.h"

#include <algorithm>
#include <string>

#include "content/Content.h"
#include "engine/Runtime.h"
#include "game/core/GlobalValue.h"
#include "game/defence/LevelSetup.h"
#include "game/enemies/EnemyRewards.h"
#include "tools/campaign/UpgradeShopper.h"

namespace bowhold::campaign {

namespace {

using content::LevelData;
using content::SpawnData;
using content::WaveData;

constexpr int kLastHistoryLevel = 200;  // the level reached only follows levels up to this one

const LevelData* FindLevel(int level) {
    for (const LevelData& data : content::Levels())
        if (data.level == level) return &data;
    return nullptr;
}

// The per-kill tier the level set-up picks for a level.
int CoinTier(int level) { return level >= 91 ? 2 : (level >= 51 ? 1 : 0); }

}  // namespace

const std::vector<int>& StoryOrder() { return content::RequiredStoryLevels(); }

int ExpectedCoins(int level, int levelPass) {
    const LevelData* data = FindLevel(level);
    if (!data) return 0;
    // A level already reached counts as a replay: level 5 gives 0 with levelPass 4 and 1 with
    // levelPass 5.
    const CoinSettings settings{levelPass >= level ? 1 : 0, LevelSetup::CoinCap(level), CoinTier(level)};
    // The running total goes back into each kill's calculation, so the kills cannot be priced
    // separately and summed.
    int coins = 0;
    for (const WaveData& wave : data->waves)
        for (const SpawnData& spawn : wave.enemySpawns)
            for (int i = 0; i < spawn.numberEnemy; ++i)
                coins = EnemyRewards::CoinsAfterKill(coins, spawn.enemy + "(Clone)", settings);
    return coins;
}

CampaignRun::CampaignRun(Runtime& runtime, CampaignOptions options)
    : runtime_(runtime), options_(options), player_(runtime, options.habits, options.seed) {
    content::RegisterContent(runtime_);
    content::CreateBootObjects();
}

void CampaignRun::PrimeEarlierLevels() {
    UpgradeShopper shop(runtime_);
    for (int level : StoryOrder()) {
        // Stopping here relies on the story order being ascending.
        if (level >= options_.firstLevel) break;
        // Read before the level is recorded, so its coins are priced as a first win.
        const int levelPass = GlobalValue::LevelPass();
        GlobalValue::SetSavedCoins(GlobalValue::SavedCoins() + ExpectedCoins(level, levelPass));
        if (level <= kLastHistoryLevel) GlobalValue::SetLevelPass(std::max(levelPass, level));
        shop.SpendCoins();
    }
    runtime_.prefs().Flush();
}

std::vector<LevelReport> CampaignRun::Play(const std::function<void(const LevelReport&)>& onLevel) {
    UpgradeShopper shop(runtime_);
    std::vector<LevelReport> reports;
    for (int level : StoryOrder()) {
        if (!Chosen(level)) continue;
        reports.push_back(player_.PlayLevel(level));
        shop.SpendCoins();
        // The shop has been visited by now. The reference lasts only until the next report is
        // added, so a callback that keeps the report must copy it.
        if (onLevel) onLevel(reports.back());
    }
    runtime_.prefs().Flush();
    return reports;
}

}  // namespace bowhold::campaign
