#pragma once
// The numbers of every enemy, boss and bullet template, read from data/enemies.json. The
// builders turn these records into prefabs; the records themselves know nothing of scenes.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/LevelData.h"
#include "engine/Math.h"
#include "game/enemies/DarkWitchSkill.h"
#include "game/enemies/EnemyTypes.h"

namespace bowhold::content {

// Lengths of the clips of an enemy's animation controller, seconds.
struct ClipLengths {
    float idle = 1;
    float walk = 0.8f;
    float attack = 0.8f;
    float hit = 0.35f;
    float die = 1;
};

struct EnemySounds {
    std::vector<std::string> die, dieBlow, spawn, attack;  // names of EnemySoundNames()
};

struct MinionData {
    std::string enemy;  // an enemy entry of the same file
    int max = 3;
    float delayMin = 3, delayMax = 6;  // seconds between calls
};

// The witch's skills; the templates named here are entries of the same file.
struct WitchData {
    int rate = 30;  // seconds between skills
    std::vector<SKILL> skills;
    std::string specialBullet, giantHand, cannon;
    float restoreSkillTime = 5;
    float restorePercent = 10;
    float summonTime = 15;
};

struct EnemyData {
    std::string name;
    std::string rig;          // body plan and art family, one of EnemyRigNames()
    Color tint = Color::white();
    float size = 1;           // scale of the rig
    float fly = 0;            // height the body hovers at above the ground; 0 walks
    int health = 100;
    float walkSpeed = 1.5f;   // world units/s
    int killPoint = 5, killHeadShoot = 20;
    ATTACKTYPE attack = ATTACKTYPE::MELEE;
    int damage = 20;          // per blow (melee) or per bomb (throw); bullets carry their own
    float reach = 1;          // melee ray, shooting ray or throwing radius, world units
    float rate = 1;           // seconds between attacks
    std::string bullet;       // RANGE: a bullet entry
    int volleys = 1;
    float volleyRate = 0.2f;
    int muzzles = 0;          // extra muzzles firing with the main one
    DIEBEHAVIOR die = DIEBEHAVIOR::NORMAL;
    STARTBEHAVIOR start = STARTBEHAVIOR::WALK_LEFT;
    bool knockback = false;
    bool canBeFreeze = true, canBePoison = true, canBeBurn = true, canBeShock = true;
    float poisonSlow = 0.3f;  // share of speed lost while poisoned
    float chaseDelay = 1;     // seconds standing still after detecting the fortress
    ClipLengths clips;
    EnemySounds sounds;
    bool hasMinion = false;
    MinionData minion;
    bool hasWitch = false;
    WitchData witch;

    bool isBoss() const { return name.rfind("[BOSS]", 0) == 0; }
};

struct BulletData {
    std::string name;
    std::string art;          // what the bullet looks like, e.g. "bullet.fireball"
    Color tint = Color::white();
    float size = 0.3f;        // diameter, world units
    float speed = 5;          // world units/s
    int damage = 30;
    float timeToLive = 3;     // seconds
};

struct EnemyRoster {
    std::vector<EnemyData> enemies;  // file order
    std::vector<BulletData> bullets;

    const EnemyData* FindEnemy(std::string_view name) const;
    const BulletData* FindBullet(std::string_view name) const;
};

// One line naming the file and the offending entry, e.g.
// `enemies.json: enemy "[Enemy] M2 Barbarian": field "health" must be at least 1, got 0`.
// A content data error like the levels' own, so whoever reports one reports both.
class EnemyDataError : public LevelDataError {
public:
    using LevelDataError::LevelDataError;
};

// Parses and validates a whole file; `fileName` only labels the messages. Unknown or repeated
// fields are rejected; names a record refers to (bullets, minions, the witch's templates) must be
// entries of the same file. With `requireRoster`, every name of RequiredEnemyNames() and
// RequiredBulletNames() must be present. Throws EnemyDataError.
EnemyRoster ParseEnemyRoster(std::string_view json, std::string_view fileName, bool requireRoster = true);
EnemyRoster LoadEnemyRoster(const std::filesystem::path& file, bool requireRoster = true);

// The shipped data/enemies.json, read and validated on first use.
const EnemyRoster& ShippedRoster();

// Every enemy and boss template the game ships, and its bullets.
const std::vector<std::string>& RequiredEnemyNames();
const std::vector<std::string>& RequiredBulletNames();
const std::vector<std::string>& EnemyRigNames();

}  // namespace bowhold::content
