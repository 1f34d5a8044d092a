/*
 * Works out what a kill pays, from three saved integers and from text found in the enemy's name.
 * CoinsAfterKill picks a cap and one of two amount rules, adds through SaturatingAdd and cuts the
 * sum to the cap. No state is kept between calls: the caller passes the running total in and gets
 * the new one back.
 */
#include "game/enemies/EnemyRewards.h"

#include <climits>
#include <cstdint>
#include <string_view>

#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "game/enemies/RosterNames.h"

namespace bowhold {

CoinSettings CoinSettings::FromPrefs() {
    return {PlayerPrefs::GetInt("LessCoin", 0), PlayerPrefs::GetInt("maxCoin", 0), PlayerPrefs::GetInt("isGetCoin50", 0)};
}

namespace EnemyRewards {

namespace {

constexpr int kLessCoinCap = 50;

bool Contains(const std::string& s, std::string_view part) { return s.find(part) != std::string::npos; }

// The callers widen to 64 bits before calculating, so even INT_MIN * INT_MIN fits and the clamp
// sees the true result: INT_MAX + 1 gives INT_MAX.
int Clamp64(int64_t v) { return static_cast<int>(v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : v)); }

int LessCoinAmount(int coinBattle, const std::string& name, int isGetCoin50) {
    if (coinBattle >= kLessCoinCap) return 0;
    if (IsBossName(name)) return 50;
    if (isGetCoin50 == 1) return 10;
    return 5;
}

int NormalAmount(int coinBattle, int cap, const std::string& name, int isGetCoin50) {
    if (coinBattle >= cap) return 0;
    // The negative settings are matched before the name, so under -2 a boss pays 10 like any other
    // enemy.
    switch (isGetCoin50) {
        case -1: return 5;
        case -2: return 10;
        case -3: return 20;
        default: break;
    }
    if (IsBigName(name)) return 1000;
    if (isGetCoin50 == 1) return 100;
    if (isGetCoin50 == 2) return 200;
    return 50;
}

}  // namespace

bool IsBossName(const std::string& nameEnemy) { return Contains(nameEnemy, roster::kBossFamily); }

bool IsBigName(const std::string& nameEnemy) {
    return IsBossName(nameEnemy) || IsCopyOf(nameEnemy, roster::kE4_2) || IsCopyOf(nameEnemy, roster::kThrowBomber2) ||
           Contains(nameEnemy, roster::kRobotFamily);
}

int CoinsAfterKill(int coinBattle, const std::string& nameEnemy, const CoinSettings& settings) {
    const bool less = settings.lessCoin != 0;
    const int cap = less ? kLessCoinCap : settings.maxCoin;
    const int amount = less ? LessCoinAmount(coinBattle, nameEnemy, settings.isGetCoin50)
                            : NormalAmount(coinBattle, cap, nameEnemy, settings.isGetCoin50);
    const int coins = SaturatingAdd(coinBattle, amount);
    // The last kill may pay only in part: with the 50 cap, 48 plus 5 is 53 and becomes 50.
    return coins >= cap ? cap : coins;
}

int PointsForKill(BODYPART lastHit, int killPoint, int killHeadShoot) {
    return lastHit == BODYPART::HEAD ? killHeadShoot : killPoint;
}

int SaturatingSub(int a, int b) { return Clamp64(static_cast<int64_t>(a) - b); }
int SaturatingAdd(int a, int b) { return Clamp64(static_cast<int64_t>(a) + b); }
int SaturatingMul(int a, int b) { return Clamp64(static_cast<int64_t>(a) * b); }

}  // namespace EnemyRewards
}  // namespace bowhold
