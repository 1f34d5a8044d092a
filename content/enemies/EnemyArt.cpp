#include "content/enemies/EnemyArt.h"

#include <map>
#include <string>
#include <tuple>

namespace bowhold::content {

int ArtId(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash & 0x7FFFFFFFu);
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
