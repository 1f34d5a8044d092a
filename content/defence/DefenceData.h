#pragma once
// The numbers of the player's side of a level scene, read from data/defence.json: the fortress,
// the archers, cannons and automatic weapons with where they stand, the bomb, the area weapons'
// reach and the camera shake. Positions are world units; the ground's top is y = 0 and enemies
// come from the right. Builders describe structure; this file holds what a designer tunes.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/LevelData.h"
#include "engine/Math.h"

namespace bowhold::content {

struct ShooterData {
    std::string ball;  // projectile template; archers always shoot "[PLAYER] Arrow"
    Vector2 position;
    float damageMin = 5, damageMax = 5;
    float shootRate = 0.5f;  // seconds between shots
    float force = 16;        // launch speed
    float gravityScale = 3.5f;
};

struct ArcherData {
    ShooterData shot;
    float stepCheck = 0.1f, stepAngle = 1;
    float scale = 0.85f;  // of the rig
    float poisonTime = 5, poisonDamagePerSec = 20, freezeTime = 3;
};

struct FortressData {
    float maxHealth = 1000;
    Vector2 position{-7.5f, 0};  // bottom centre of the wall
    Vector2 size{3, 5};
    // World units up and down after a hit. Never sideways: the wall's face would move into the
    // enemies standing at it, and a walker whose rays start inside the wall walks through it.
    float shakeAmount = 0.06f;
};

// A strip of the battlefield in front of the wall, from the ground up.
struct ZoneData {
    float fromX = -6, toX = 0, height = 5;
    float width() const { return toX - fromX; }
    float centreX() const { return (fromX + toX) * 0.5f; }
};

struct BombData {
    int damage = 500;
    // The launch throws it down and to the left for 0.375 s: from its rest over the field it sweeps
    // the ground in front of the wall, where the sensor sees enemies.
    Vector2 rest{0.5f, 3};
    float radius = 0.35f;
    float mass = 1.2f;  // sets how far the one launch push carries it
};

struct GunsData {
    int fireDamage = 600, eletricDamage = 900;
    ZoneData zone{-6, 2, 7};
    Vector2 fireGun{-6.3f, 5.6f}, eletricGun{-8.7f, 5.6f};
};

struct RainData {
    float damage = 10;
    ZoneData zone{-3, 7, 10};  // height: where the arrows start falling
    float rate = 40;           // arrows per second of each of the two waves
};

struct ShakeData {
    Vector3 strength{0.25f, 0.2f, 0};
    float time = 0.5f;
    float decay = 0.85f;
};

struct DefenceData {
    FortressData fortress;
    ArcherData archer;
    std::vector<Vector2> archers;
    ShooterData cannon;
    std::vector<Vector2> cannons;
    std::vector<ShooterData> weapons, superWeapons;
    BombData bomb;
    ZoneData sensor, fireZone{-6, -2.5f, 2.5f}, poisonZone{-2.5f, 1.5f, 3};
    GunsData guns;
    RainData arrowRain;
    ShakeData shake;
};

// One line naming the file, the entry and the field, like the other data files' errors.
class DefenceDataError : public LevelDataError {
public:
    using LevelDataError::LevelDataError;
};

// Unknown or repeated fields are rejected; missing ones keep the defaults above. There must be
// five archers, four weapons and two super weapons. Throws DefenceDataError.
DefenceData ParseDefence(std::string_view json, std::string_view fileName);
DefenceData LoadDefence(const std::filesystem::path& file);

// The shipped data/defence.json, read and validated on first use.
const DefenceData& ShippedDefence();

}  // namespace bowhold::content
