#pragma once
// Everything the fortress fights with besides the archers: the cannons, the four automatic weapons
// and two super weapons firing the special balls, the equipped area weapons (fire special, poison
// cloud, the fire and electric guns with their blast zones), the boosters' effect objects, the
// bomb ball at rest, the enemy-in-range sensor and the arrow rain. What the level set-up switches
// on starts hidden; the cannons start shown and the set-up hides those not bought.

#include <vector>

namespace bowhold {
class ArrowRainController;
class GameObject;
class Player_Archer;
class Player_Cannon;
class ShakeCamera;
}  // namespace bowhold

namespace bowhold::content {

struct DefenceData;

inline constexpr const char* kBombObject = "BigBallCannon";
inline constexpr const char* kSensorObject = "BigBallCanExplode";

struct Armament {
    std::vector<Player_Cannon*> cannons, weapons, superWeapons;
    GameObject* cannonGroup = nullptr;  // "Cannons", parent of the cannons
    GameObject* weaponGroup = nullptr;  // "Weapons", parent of the weapons and super weapons
    GameObject* specialFire = nullptr;
    GameObject* poisonCloud = nullptr;
    GameObject* gunFire = nullptr;
    GameObject* gunEletric = nullptr;
    GameObject* shieldEffect = nullptr;
    GameObject* slowEffect = nullptr;
    GameObject* damageEffect = nullptr;
    GameObject* superSlowEffect = nullptr;
    GameObject* superForceEffect = nullptr;
    GameObject* bomb = nullptr;
    GameObject* sensor = nullptr;
    ArrowRainController* arrowRain = nullptr;
};

// `lookout` is the archer whose tracking lets the guns fire; `shake` the camera's shake.
Armament BuildArmament(const DefenceData& data, Player_Archer* lookout, ShakeCamera* shake);

}  // namespace bowhold::content
