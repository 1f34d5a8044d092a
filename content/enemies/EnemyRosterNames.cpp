// The names the shipped roster must hold.

#include "content/enemies/EnemyData.h"

namespace bowhold::content {

const std::vector<std::string>& RequiredEnemyNames() {
    static const std::vector<std::string> kNames = {
        "[Enemy] M1 Basic Skeleton", "[Enemy] M2 Barbarian", "[Enemy] M3 Heavy Warrior", "[Enemy] M4 Leight Warrior",
        "[Enemy] M6 Peasant", "[Enemy] M7 Evil Mage", "[Enemy] M8 Mysterious Mage", "[Enemy] M12 Kamikaze Bomber",
        "[Enemy] M13 Marksmen", "[Enemy] M14 Sharpshooter", "[Enemy] M15 Archerman", "[Enemy] E2 (22)",
        "[Enemy] E2_2", "[Enemy] E4", "[Enemy] E4_2", "[Enemy] Pig 1", "[Enemy] Mini Warrior", "[Enemy] Giant hand",
        "[Enemy] Cannon", "[Enemy] Flying One Eye", "[Enemy] Flying One Eye 1", "[Enemy] Throw Bomber 1",
        "[Enemy] Throw Bomber_2", "[Enemy] Throw Bomber_3", "[Enemy] Robot 2", "[Enemy] Robot 3", "[Enemy] Robot 4",
        "[Enemy] Robot 5", "[Enemy] Robot 6", "[Enemy] Robot 7", "[Enemy] Robot 8", "[Enemy] Robot 9",
        "[Enemy] Robot 10",
        "[BOSS] BOSS 1", "[BOSS] BOSS 1 (mega)", "[BOSS] BOSS 2", "[BOSS] BOSS 3", "[BOSS] BOSS 6", "[BOSS] BOSS 7",
        "[BOSS] BOSS 7 (24)", "[BOSS] BOSS 11", "[BOSS] BOSS 21", "[BOSS] BOSS 22", "[BOSS] BOSS 23",
        "[BOSS] BOSS M5 Nightmare Rider", "[BOSS] BOSS M9 Undead Summoner", "[BOSS] BOSS M9 Undead Summoner_2",
        "[BOSS] BOSS M10 The Grim Reaper", "[BOSS] BOSS M11 The Skeleton King", "[BOSS] BOSS M17", "[BOSS] BOSS M18",
        "[BOSS] WITCH",
    };
    return kNames;
}

const std::vector<std::string>& RequiredBulletNames() {
    static const std::vector<std::string> kNames = {
        "Cannon Skeleton", "[ENEMY] Fireball", "[ENEMY] Special Fireball", "[ENEMY] Robot Bullet 1",
        "[ENEMY] Robot Bullet 2", "[ENEMY] Robot Bullet 3", "[ENEMY] Robot Bullet 4", "[ENEMY] Robot Bullet 5",
        "[ENEMY] Robot Bullet 6", "[ENEMY] Robot Bullet 7",
    };
    return kNames;
}

const std::vector<std::string>& EnemyRigNames() {
    static const std::vector<std::string> kNames = {
        "skeleton", "barbarian", "warrior", "peasant", "mage", "bomber", "marksman", "archer", "brute", "golem",
        "pig", "hand", "cannon", "eye", "robot", "ogre", "demon", "bat", "rider", "summoner", "reaper", "king",
        "titan", "witch",
    };
    return kNames;
}

}  // namespace bowhold::content
