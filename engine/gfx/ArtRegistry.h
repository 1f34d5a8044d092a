#pragma once
// Which drawing makes each sprite: by the sprite's artId, or else by its name. Content registers
// its drawings here at start-up; the renderers look them up every frame.
//
// A drawing fills the sprite's rect, (0, 0) to ctx.size in sprite units, y up. The painter already
// carries the placement, flip and tint, so most drawings ignore those fields. Static drawings are
// rendered once into a texture and reused; animated ones are drawn afresh each frame.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/RuntimeSystem.h"
#include "engine/render/Sprite.h"

namespace bowhold::gfx {

class Painter;

struct ArtContext {
    double time = 0;          // game seconds since start
    double unscaledTime = 0;  // real seconds since start
    Color tint = Color::white();
    bool flipX = false, flipY = false;
    Vector2 size{1, 1};       // the sprite's size
};

using ArtFunction = std::function<void(Painter&, const ArtContext&)>;

// Room a drawing takes beyond its sprite's rect, in sprite units (a weapon held out past its
// box). Cached textures include it, so such drawings need not be drawn live to show whole.
struct ArtMargin {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

struct ArtEntry {
    ArtFunction draw;
    bool animated = false;
    ArtMargin margin;
    uint64_t serial = 0;  // changes when the entry is registered again, so cached textures follow
};

class ArtRegistry : public RuntimeSystem {
public:
    // The runtime's registry, added on first use.
    static ArtRegistry& Ensure(Runtime& runtime);

    // A later registration under the same key replaces the earlier one. Empty functions are ignored.
    // Negative margins count as none.
    void Register(int artId, ArtFunction draw, bool animated = false, ArtMargin margin = {});
    void Register(std::string spriteName, ArtFunction draw, bool animated = false, ArtMargin margin = {});

    const ArtEntry* Find(int artId) const;
    const ArtEntry* Find(std::string_view spriteName) const;
    // The artId's drawing when it is not 0 and known, else the name's; null when neither is.
    const ArtEntry* Find(const Sprite& sprite) const;
    size_t size() const { return byId_.size() + byName_.size(); }

private:
    void Store(ArtEntry& slot, ArtFunction draw, bool animated, ArtMargin margin);

    std::map<int, ArtEntry> byId_;
    std::map<std::string, ArtEntry, std::less<>> byName_;
};

}  // namespace bowhold::gfx
