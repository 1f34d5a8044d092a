// The names the shipped roster must hold: every template the game's rules name.

#include "content/enemies/EnemyData.h"
#include "game/enemies/RosterNames.h"

namespace bowhold::content {

// Filled on the first call and kept until the program ends, so callers may hold on to the
// reference.
const std::vector<std::string>& RequiredEnemyNames() {
    static const std::vector<std::string> kNames(roster::kEnemies.begin(), roster::kEnemies.end());
    return kNames;
}

const std::vector<std::string>& RequiredBulletNames() {
    static const std::vector<std::string> kNames(roster::kBullets.begin(), roster::kBullets.end());
    return kNames;
}

// Written out by hand, while the two lists above are copied from the rules' constants; a new rig
// stays absent here until its name is added.
const std::vector<std::string>& EnemyRigNames() {
    static const std::vector<std::string> kNames = {
        "skeleton", "barbarian", "warrior", "peasant", "mage", "bomber", "marksman", "archer", "brute", "golem",
        "pig", "hand", "cannon", "eye", "robot", "ogre", "demon", "bat", "rider", "summoner", "reaper", "king",
        "titan", "witch",
    };
    return kNames;
}

}  // namespace bowhold::content
