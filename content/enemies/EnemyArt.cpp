#include "content/enemies/EnemyArt.h"

#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "content/enemies/EnemyData.h"
#include "game/enemies/RosterNames.h"

namespace bowhold::content {

int ArtId(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash & 0x7FFFFFFFu);
}

std::string_view EnemyArtFamily(const EnemyData& data) {
    // Kinds of one rig told apart by more than their tint: every kind has a design of its own.
    static const std::pair<std::string_view, std::string_view> kDesigns[] = {
        {roster::kRobot3, "robot_scout"},    {roster::kRobot4, "robot_gunner"}, {roster::kRobot5, "robot_sentinel"},
        {roster::kRobot6, "robot_boiler"},   {roster::kRobot7, "robot_coil"},   {roster::kRobot8, "robot_heavy"},
        {roster::kRobot9, "robot_warden"},   {roster::kRobot10, "robot_mech"},
        // Troops of one rig dressed for their trade.
        {roster::kMiniWarrior, "skeleton_mini"},   {roster::kLeightWarrior, "warrior_light"},
        {roster::kMysteriousMage, "mage_mystic"},
        {roster::kSharpshooter, "marksman_sharp"},  {roster::kKamikazeBomber, "bomber_kamikaze"},
        {roster::kThrowBomber2, "bomber_sapper"},   {roster::kE2_2, "brute_armoured"},
        {roster::kFlyingOneEye1, "eye_seer"},      {roster::kE4_2, "golem_crystal"},
        {roster::kThrowBomber1, "bomber_balloon"},  // the one that flies
        // Ogres and demons of every rank.
        {roster::kBoss1Mega, "ogre_mega"},   {roster::kBoss2, "ogre_brute"},   {roster::kBoss22, "ogre_warlord"},
        {roster::kBoss11, "demon_lord"},     {roster::kBoss23, "demon_arch"},
        // Bosses of one rig, each its own: the iron golem, the bat queen, the sky titan, the greater summoner.
        {roster::kBoss21, "golem_iron"},     {roster::kBoss7_24, "bat_queen"},  {roster::kBossM18, "titan_sky"},
        {roster::kUndeadSummoner2, "summoner_greater"},
        // Bosses of a troop's rig get a bigger, fiercer design than the troop.
        {roster::kBoss3, "golem_lord"},
    };
    for (const auto& [name, family] : kDesigns)
        if (data.name == name) return family;
    return data.rig;
}

SpritePtr ArtSprite(std::string_view name, Vector2 size, Vector2 pivot) {
    using Key = std::tuple<std::string, float, float, float, float>;
    static std::map<Key, SpritePtr> cache;
    Key key{std::string(name), size.x, size.y, pivot.x, pivot.y};
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    SpritePtr sprite = Sprite::Make(std::string(name), size, ArtId(name), pivot);
    cache.emplace(std::move(key), sprite);
    return sprite;
}

}  // namespace bowhold::content
