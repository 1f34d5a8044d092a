/*
 * Holds the template names as compile-time string views, so the rules in the enemy code compare
 * against one spelling. Case counts, and so does a space against an underscore, so a literal must
 * match its template exactly. kEnemies and kBullets gather the full names for checking the roster;
 * the two family entries are name fragments and belong to neither array.
 */
#pragma once
// The names of the enemy roster's templates, for the rules that apply to named templates only.
// Copies carry the name followed by "(Clone)": test them with IsCopyOf or TemplateNameOf
// (engine/Prefab.h). content/data/enemies.json defines every template named here, and a test
// holds the two together, so a misspelt name fails there instead of switching a rule off.

#include <array>
#include <string_view>

namespace bowhold::roster {

// Enemies.
inline constexpr std::string_view kBasicSkeleton = "[Enemy] M1 Basic Skeleton";
// Listed in kNoFlinch of SmartEnemyGrounded.cpp, like the next two warriors, both mages, the
// kamikaze bomber, the marksmen and the sharpshooter: a hit does not set their "hit" trigger.
inline constexpr std::string_view kBarbarian = "[Enemy] M2 Barbarian";
inline constexpr std::string_view kHeavyWarrior = "[Enemy] M3 Heavy Warrior";
inline constexpr std::string_view kLeightWarrior = "[Enemy] M4 Leight Warrior";
inline constexpr std::string_view kPeasant = "[Enemy] M6 Peasant";
inline constexpr std::string_view kEvilMage = "[Enemy] M7 Evil Mage";
inline constexpr std::string_view kMysteriousMage = "[Enemy] M8 Mysterious Mage";
inline constexpr std::string_view kKamikazeBomber = "[Enemy] M12 Kamikaze Bomber";
inline constexpr std::string_view kMarksmen = "[Enemy] M13 Marksmen";
inline constexpr std::string_view kSharpshooter = "[Enemy] M14 Sharpshooter";
inline constexpr std::string_view kArcherman = "[Enemy] M15 Archerman";
inline constexpr std::string_view kE2_22 = "[Enemy] E2 (22)";
inline constexpr std::string_view kE2_2 = "[Enemy] E2_2";
inline constexpr std::string_view kE4 = "[Enemy] E4";
// Pays as a big enemy under EnemyRewards, which kE4 does not. One name is the start of the other,
// so a prefix search for kE4 would catch both.
inline constexpr std::string_view kE4_2 = "[Enemy] E4_2";
// Has its own death: the "die2" trigger is set and the death effect appears 2 units along x from
// its anchor.
inline constexpr std::string_view kPig1 = "[Enemy] Pig 1";
inline constexpr std::string_view kMiniWarrior = "[Enemy] Mini Warrior";
inline constexpr std::string_view kGiantHand = "[Enemy] Giant hand";
// Receives only "speed" from SmartEnemyGrounded's animation step, not isRunning or isStunning.
inline constexpr std::string_view kCannon = "[Enemy] Cannon";
inline constexpr std::string_view kFlyingOneEye = "[Enemy] Flying One Eye";
inline constexpr std::string_view kFlyingOneEye1 = "[Enemy] Flying One Eye 1";
inline constexpr std::string_view kThrowBomber1 = "[Enemy] Throw Bomber 1";
// Of the three throw bombers only this one pays as a big enemy. The names differ in form: a space
// before 1, but an underscore before 2 and 3.
inline constexpr std::string_view kThrowBomber2 = "[Enemy] Throw Bomber_2";
inline constexpr std::string_view kThrowBomber3 = "[Enemy] Throw Bomber_3";
// This and the other robots contain kRobotFamily, so IsBigName accepts them without naming them.
inline constexpr std::string_view kRobot2 = "[Enemy] Robot 2";
inline constexpr std::string_view kRobot3 = "[Enemy] Robot 3";
inline constexpr std::string_view kRobot4 = "[Enemy] Robot 4";
inline constexpr std::string_view kRobot5 = "[Enemy] Robot 5";
inline constexpr std::string_view kRobot6 = "[Enemy] Robot 6";
inline constexpr std::string_view kRobot7 = "[Enemy] Robot 7";
inline constexpr std::string_view kRobot8 = "[Enemy] Robot 8";
inline constexpr std::string_view kRobot9 = "[Enemy] Robot 9";
inline constexpr std::string_view kRobot10 = "[Enemy] Robot 10";

// Bosses.
inline constexpr std::string_view kBoss1 = "[BOSS] BOSS 1";
// kBoss1 is the start of this name and of kBoss11, so telling them apart takes a whole-name
// comparison.
inline constexpr std::string_view kBoss1Mega = "[BOSS] BOSS 1 (mega)";
inline constexpr std::string_view kBoss2 = "[BOSS] BOSS 2";
inline constexpr std::string_view kBoss3 = "[BOSS] BOSS 3";
inline constexpr std::string_view kBoss6 = "[BOSS] BOSS 6";
inline constexpr std::string_view kBoss7 = "[BOSS] BOSS 7";
inline constexpr std::string_view kBoss7_24 = "[BOSS] BOSS 7 (24)";
inline constexpr std::string_view kBoss11 = "[BOSS] BOSS 11";
inline constexpr std::string_view kBoss21 = "[BOSS] BOSS 21";
inline constexpr std::string_view kBoss22 = "[BOSS] BOSS 22";
inline constexpr std::string_view kBoss23 = "[BOSS] BOSS 23";
inline constexpr std::string_view kNightmareRider = "[BOSS] BOSS M5 Nightmare Rider";
inline constexpr std::string_view kUndeadSummoner = "[BOSS] BOSS M9 Undead Summoner";
inline constexpr std::string_view kUndeadSummoner2 = "[BOSS] BOSS M9 Undead Summoner_2";
inline constexpr std::string_view kGrimReaper = "[BOSS] BOSS M10 The Grim Reaper";
// SmartEnemyGrounded::Start matches this name to switch on the king's meleeRate rule.
inline constexpr std::string_view kSkeletonKing = "[BOSS] BOSS M11 The Skeleton King";
inline constexpr std::string_view kBossM17 = "[BOSS] BOSS M17";
inline constexpr std::string_view kBossM18 = "[BOSS] BOSS M18";
// Does not contain kBossFamily, since the word after the bracket differs, so IsBossName rejects it
// and the coin rules pay it as an ordinary enemy. Its death sets isWitchDead, to which the other
// grounded enemies react.
inline constexpr std::string_view kWitch = "[BOSS] WITCH";

// The enemies' bullets.
inline constexpr std::string_view kCannonSkeleton = "Cannon Skeleton";
inline constexpr std::string_view kFireball = "[ENEMY] Fireball";
inline constexpr std::string_view kSpecialFireball = "[ENEMY] Special Fireball";
// The bracketed prefix is in capitals here, so the case-sensitive search for kRobotFamily does not
// match the bullets.
inline constexpr std::string_view kRobotBullet1 = "[ENEMY] Robot Bullet 1";
inline constexpr std::string_view kRobotBullet2 = "[ENEMY] Robot Bullet 2";
inline constexpr std::string_view kRobotBullet3 = "[ENEMY] Robot Bullet 3";
inline constexpr std::string_view kRobotBullet4 = "[ENEMY] Robot Bullet 4";
inline constexpr std::string_view kRobotBullet5 = "[ENEMY] Robot Bullet 5";
inline constexpr std::string_view kRobotBullet6 = "[ENEMY] Robot Bullet 6";
inline constexpr std::string_view kRobotBullet7 = "[ENEMY] Robot Bullet 7";

// Families the reward rules recognise by the start of a name, wherever it stands.
inline constexpr std::string_view kBossFamily = "[BOSS] BOSS";
// Ends without a space or number, so a new "[Enemy] Robot 11" would count as big at once.
inline constexpr std::string_view kRobotFamily = "[Enemy] Robot";

// Every enemy and boss above, then every bullet: what the shipped roster must hold.
inline constexpr std::array kEnemies = {
    kBasicSkeleton, kBarbarian,     kHeavyWarrior, kLeightWarrior,  kPeasant,         kEvilMage,
    kMysteriousMage, kKamikazeBomber, kMarksmen,  kSharpshooter,   kArcherman,       kE2_22,
    kE2_2,          kE4,            kE4_2,         kPig1,           kMiniWarrior,     kGiantHand,
    kCannon,        kFlyingOneEye,  kFlyingOneEye1, kThrowBomber1,  kThrowBomber2,    kThrowBomber3,
    kRobot2,        kRobot3,        kRobot4,       kRobot5,         kRobot6,          kRobot7,
    kRobot8,        kRobot9,        kRobot10,      kBoss1,          kBoss1Mega,       kBoss2,
    kBoss3,         kBoss6,         kBoss7,        kBoss7_24,       kBoss11,          kBoss21,
    kBoss22,        kBoss23,        kNightmareRider, kUndeadSummoner, kUndeadSummoner2, kGrimReaper,
    kSkeletonKing,  kBossM17,       kBossM18,      kWitch,
};
inline constexpr std::array kBullets = {
    kCannonSkeleton, kFireball,     kSpecialFireball, kRobotBullet1, kRobotBullet2,
    kRobotBullet3,   kRobotBullet4, kRobotBullet5,    kRobotBullet6, kRobotBullet7,
};

}  // namespace bowhold::roster
