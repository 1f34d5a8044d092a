#include "content/enemies/EnemyRoster.h"

#include <set>

#include "content/enemies/EnemyBullets.h"
#include "content/enemies/EnemyData.h"
#include "content/enemies/EnemyEffects.h"
#include "content/enemies/EnemyPrefab.h"

namespace bowhold::content {
namespace {

// A pack of robots firing six a volley keeps twenty or so in the air; a ring too small would take
// bullets still flying back to the muzzle.
constexpr int kBulletCopies = 32;

// The enemies an enemy brings into the level: its minions, the witch's hand and cannon.
void CollectCompanions(const EnemyRoster& roster, const EnemyData& e, std::set<std::string>& bullets,
                       std::set<std::string>& visited) {
    if (!visited.insert(e.name).second) return;
    if (!e.bullet.empty()) bullets.insert(e.bullet);
    std::vector<std::string> companions;
    if (e.hasMinion) companions.push_back(e.minion.enemy);
    if (e.hasWitch) {
        bullets.insert(e.witch.specialBullet);
        companions.push_back(e.witch.giantHand);
        companions.push_back(e.witch.cannon);
    }
    for (const std::string& name : companions)
        if (const EnemyData* c = roster.FindEnemy(name)) CollectCompanions(roster, *c, bullets, visited);
}

}  // namespace

std::vector<std::unique_ptr<Prefab>> MakeRosterPrefabs(const EnemyRoster& roster) {
    std::vector<std::unique_ptr<Prefab>> prefabs = MakeEnemyEffectPrefabs();
    prefabs.push_back(MakeHealthBarPrefab());
    for (const BulletData& b : roster.bullets) prefabs.push_back(MakeBulletPrefab(b));
    for (const EnemyData& e : roster.enemies) {
        prefabs.push_back(MakeEnemyPrefab(e));
        if (e.attack == ATTACKTYPE::THROW) prefabs.push_back(MakeBombPrefab(e));
    }
    return prefabs;
}

std::vector<PoolEntry> PoolEntriesFor(const EnemyRoster& roster, const std::vector<std::string>& enemies) {
    std::vector<PoolEntry> entries;
    for (const PooledEffect& fx : PooledEnemyEffects()) entries.push_back({fx.name, fx.copies});
    std::set<std::string> bullets, visited;
    for (const std::string& name : enemies)
        if (const EnemyData* e = roster.FindEnemy(name)) CollectCompanions(roster, *e, bullets, visited);
    for (const std::string& bullet : bullets) entries.push_back({bullet, kBulletCopies});
    return entries;
}

}  // namespace bowhold::content
