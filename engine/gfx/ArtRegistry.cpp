/*
 * Keeps the drawings in two maps, by id and by name. Both Register overloads end in Store, which
 * cleans the margin and stamps a new serial, and Find on a sprite tries the id map before the name
 * map. Entries sit in map nodes and are overwritten in place, so a pointer from Find stays valid
 * across later registrations.
 */
#include "engine/gfx/ArtRegistry.h"

#include <atomic>

#include "engine/Runtime.h"

namespace bowhold::gfx {

namespace {
// Unique across registries, so a texture cache that outlives one runtime never mistakes a new
// drawing at a reused address for an old one.
std::atomic<uint64_t> nextSerial{1};
}  // namespace

ArtRegistry& ArtRegistry::Ensure(Runtime& runtime) {
    if (ArtRegistry* r = runtime.GetSystem<ArtRegistry>()) return *r;
    return *runtime.AddSystem<ArtRegistry>();
}

void ArtRegistry::Store(ArtEntry& slot, ArtFunction draw, bool animated, ArtMargin margin) {
    const auto room = [](float v) { return v > 0 ? v : 0.0f; };  // NaN too
    slot.draw = std::move(draw);
    slot.animated = animated;
    slot.margin = {room(margin.left), room(margin.bottom), room(margin.right), room(margin.top)};
    // Replacing an entry keeps its address, so the new serial is what sets the new drawing apart.
    slot.serial = nextSerial++;
}

void ArtRegistry::Register(int artId, ArtFunction draw, bool animated, ArtMargin margin) {
    // Tested before the map is indexed, so an empty function neither adds a blank entry nor wipes
    // an existing one.
    if (draw) Store(byId_[artId], std::move(draw), animated, margin);
}

void ArtRegistry::Register(std::string spriteName, ArtFunction draw, bool animated, ArtMargin margin) {
    if (draw) Store(byName_[std::move(spriteName)], std::move(draw), animated, margin);
}

const ArtEntry* ArtRegistry::Find(int artId) const {
    auto it = byId_.find(artId);
    return it == byId_.end() ? nullptr : &it->second;
}

const ArtEntry* ArtRegistry::Find(std::string_view spriteName) const {
    auto it = byName_.find(spriteName);
    return it == byName_.end() ? nullptr : &it->second;
}

const ArtEntry* ArtRegistry::Find(const Sprite& sprite) const {
    if (sprite.artId != 0)
        if (const ArtEntry* e = Find(sprite.artId)) return e;
    // An id that is set but not registered still gets its chance by name.
    return Find(std::string_view(sprite.name));
}

}  // namespace bowhold::gfx
