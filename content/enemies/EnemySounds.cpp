/*
 * Maps the sound names of enemy records to clips of the shared sound set. One table of names and
 * member pointers feeds both the list of valid names and the lookup, so the two cannot drift
 * apart. The table holds no clips: each lookup reads the member from Sounds().
 */
#include "content/enemies/EnemySounds.h"

#include <utility>

#include "content/audio/ContentSounds.h"

namespace bowhold::content {
namespace {

using Member = AudioClipPtr ContentSounds::*;

const std::vector<std::pair<std::string, Member>>& Table() {
    static const std::vector<std::pair<std::string, Member>> kTable = {
        {"enemyDie", &ContentSounds::enemyDie},       {"enemyDieBlow", &ContentSounds::enemyDieBlow},
        {"enemySpawn", &ContentSounds::enemySpawn},   {"swordHit", &ContentSounds::swordHit},
        {"gunFire", &ContentSounds::gunFire},         {"explosion", &ContentSounds::explosion},
        {"bomb", &ContentSounds::bomb},               {"electricZap", &ContentSounds::electricZap},
        {"witchSkill", &ContentSounds::witchSkill},   {"witchDeath", &ContentSounds::witchDeath},
        {"arrowRelease", &ContentSounds::arrowRelease}, {"arrowHitWood", &ContentSounds::arrowHitWood},
        {"arrowHitGround", &ContentSounds::arrowHitGround},
    };
    return kTable;
}

}  // namespace

const std::vector<std::string>& EnemySoundNames() {
    static const std::vector<std::string> kNames = [] {
        std::vector<std::string> names;
        for (const auto& entry : Table()) names.push_back(entry.first);
        return names;
    }();
    return kNames;
}

// The match is exact, letter case included.
AudioClipPtr EnemySound(std::string_view name) {
    for (const auto& [soundName, member] : Table())
        if (soundName == name) return Sounds().*member;
    return nullptr;
}

// Keeps the order and any duplicates, but drops names that yield no clip, so the result can be
// shorter than the input or empty.
std::vector<AudioClipPtr> EnemySoundList(const std::vector<std::string>& names) {
    std::vector<AudioClipPtr> clips;
    for (const std::string& name : names)
        if (AudioClipPtr clip = EnemySound(name)) clips.push_back(clip);
    return clips;
}

}  // namespace bowhold::content
