#pragma once
// The battle coins and points an enemy's death pays, by the run's coin settings and the enemy's
// template name.

#include <string>

#include "game/enemies/DamageTypes.h"

namespace bowhold {

struct CoinSettings {
    int lessCoin = 0;    // "LessCoin": non-zero caps the run at 50
    int maxCoin = 0;     // "maxCoin": the cap otherwise
    int isGetCoin50 = 0; // "isGetCoin50": selects the amount per kill
    static CoinSettings FromPrefs();
};

namespace EnemyRewards {

// CoinBattle after a kill of `nameEnemy`, capped.
int CoinsAfterKill(int coinBattle, const std::string& nameEnemy, const CoinSettings& settings);
// "[BOSS] BOSS" anywhere in the name.
bool IsBossName(const std::string& nameEnemy);
// A boss, "[Enemy] E4_2(Clone)", "[Enemy] Throw Bomber_2(Clone)" or any "[Enemy] Robot".
bool IsBigName(const std::string& nameEnemy);
int PointsForKill(BODYPART lastHit, int killPoint, int killHeadShoot);
// a - b without overflow: the game's health arithmetic saturates.
int SaturatingSub(int a, int b);
int SaturatingAdd(int a, int b);
int SaturatingMul(int a, int b);

}  // namespace EnemyRewards
}  // namespace bowhold
