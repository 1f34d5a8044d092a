// The game's drawings: every sprite the shipped scenes and templates show has a drawing, each of
// them paints something, and a cached drawing stays inside its sprite's rect (the cache cuts off
// whatever spills, so a blade or a hat would lose its tip).

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/art/RegisterArt.h"
#include "content/art/RigArt.h"
#include "content/enemies/EnemyArt.h"
#include "content/enemies/EnemyData.h"
#include "content/enemies/EnemyRoster.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/gfx/ArtRegistry.h"
#include "engine/gfx/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/defence/ArrowProjectile.h"
#include "game/level_ui/MenuManager.h"
#include "game/level_ui/UI_UI.h"
#include "game/services/AnimDisableAuto.h"
#include "game/services/SimpleAnimation.h"
#include "tests/support/game/RuntimeFixture.h"

namespace bowhold::test {
namespace {

using SpriteSet = std::map<std::string, SpritePtr>;  // by name, one sprite of each

void Note(SpriteSet& out, const SpritePtr& sprite) {
    if (sprite) out.emplace(sprite->name, sprite);
}

// Sprites a component shows or holds to show later.
void CollectFrom(Component& c, SpriteSet& out) {
    if (auto* r = dynamic_cast<SpriteRenderer*>(&c)) Note(out, r->sprite);
    if (auto* i = dynamic_cast<Image*>(&c)) Note(out, i->sprite);
    if (auto* a = dynamic_cast<ArrowProjectile*>(&c)) Note(out, a->hitImageBlood);
    if (auto* u = dynamic_cast<UI_UI*>(&c)) Note(out, u->spriteFillLife);
    if (auto* m = dynamic_cast<MenuManager*>(&c))
        for (const SpritePtr& s : {m->soundImageOn, m->soundImageOff, m->musicImageOn, m->musicImageOff}) Note(out, s);
    if (auto* d = dynamic_cast<AnimDisableAuto*>(&c))
        for (const SpritePtr& s : d->RandomSprite) Note(out, s);
    if (auto* s = dynamic_cast<SimpleAnimation*>(&c))
        for (const SpritePtr& sp : s->spriters) Note(out, sp);
}

void CollectScene(Scene& scene, SpriteSet& out) {
    for (GameObject* obj : scene.Objects())
        for (const auto& c : obj->components()) CollectFrom(*c, out);
}

class ArtTest : public RuntimeFixture {
protected:
    ArtTest() {
        content::RegisterContent(*rt);
        content::RegisterArt(registry);
    }

    // Every scene built once (its pool holds the level's enemies, bullets and effects), and every
    // enemy template built on its own.
    SpriteSet ShippedSprites() {
        SpriteSet sprites;
        content::CreateBootObjects();
        for (const std::string& name : rt->SceneNames()) {
            rt->LoadSceneNow(name);
            Frames(1);
            CollectScene(rt->activeScene(), sprites);
        }
        CollectScene(rt->persistentScene(), sprites);
        const auto roster = content::MakeRosterPrefabs(content::ShippedRoster());
        for (const auto& prefab : roster) Instantiate(*prefab);
        CollectScene(rt->activeScene(), sprites);
        return sprites;
    }

    gfx::ArtRegistry& registry = gfx::ArtRegistry::Ensure(*rt);
};

// A drawing rendered alone, its rect centred in a canvas three times its size.
struct Render {
    static constexpr int kRectPixels = 64;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    int rectW = 0, rectH = 0;

    Render(const gfx::ArtEntry& art, Vector2 size) {
        const float scale = static_cast<float>(kRectPixels) / std::max(size.x, size.y);
        rectW = std::max(1, static_cast<int>(size.x * scale)), rectH = std::max(1, static_cast<int>(size.y * scale));
        surface = SDL_CreateRGBSurfaceWithFormat(0, rectW * 3, rectH * 3, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        const float sx = static_cast<float>(rectW) / size.x, sy = static_cast<float>(rectH) / size.y;
        gfx::Painter painter(renderer, {sx, 0, 0, -sy, static_cast<float>(rectW), static_cast<float>(rectH * 2)});
        gfx::ArtContext ctx;
        ctx.size = size;
        art.draw(painter, ctx);
        SDL_RenderPresent(renderer);
    }
    ~Render() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    bool Painted(int x, int y) const {
        const auto* row = static_cast<const uint32_t*>(surface->pixels) + y * surface->pitch / 4;
        return (row[x] >> 24) > 8;
    }
    // Painted pixels inside the rect, and outside it by more than `margin` pixels.
    int Inside() const { return Count(rectW, rectH, rectW * 2, rectH * 2); }
    int FarOutside(int margin) const { return FarOutside(margin, {}, {1, 1}); }
    // Outside the rect grown by the art's own margin (sprite units) and `margin` pixels.
    int FarOutside(int margin, const gfx::ArtMargin& art, Vector2 size) const {
        const float px = static_cast<float>(rectW) / size.x, py = static_cast<float>(rectH) / size.y;
        const auto grow = [](float units, float perUnit) { return static_cast<int>(std::ceil(units * perUnit)); };
        return Count(0, 0, rectW * 3, rectH * 3) -
               Count(rectW - margin - grow(art.left, px), rectH - margin - grow(art.top, py),
                     rectW * 2 + margin + grow(art.right, px), rectH * 2 + margin + grow(art.bottom, py));
    }
    int Count(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(y1, surface->h); ++y)
            for (int x = std::max(0, x0); x < std::min(x1, surface->w); ++x) n += Painted(x, y);
        return n;
    }
};

TEST_F(ArtTest, EverySpriteTheShippedContentShowsHasADrawing) {
    const SpriteSet sprites = ShippedSprites();
    ASSERT_GT(sprites.size(), 100u);  // the scenes and the roster were really built
    std::string missing;
    for (const auto& [name, sprite] : sprites)
        if (!registry.Find(*sprite)) missing += " \"" + name + "\"";
    EXPECT_TRUE(missing.empty()) << "no drawing for" << missing;
}

TEST_F(ArtTest, DrawingsPaintTheirRectAndCachedOnesStayInside) {
    for (const auto& [name, sprite] : ShippedSprites()) {
        const gfx::ArtEntry* art = registry.Find(*sprite);
        if (!art) continue;  // reported by the test above
        SCOPED_TRACE(name);
        const Render r(*art, sprite->size);
        // A tenth of the rect at least: a drawing the size of a dot is as good as missing.
        EXPECT_GT(r.Inside(), r.rectW * r.rectH / 10);
        if (!art->animated) {
            EXPECT_LE(r.FarOutside(2, art->margin, sprite->size), r.rectW * r.rectH / 200);
        }
    }
}

// The art families the roster's kinds are drawn with: their rigs' and the designs of their own.
std::set<std::string> RosterArtFamilies() {
    std::set<std::string> families;
    for (const content::EnemyData& d : content::ShippedRoster().enemies) families.emplace(content::EnemyArtFamily(d));
    return families;
}

TEST_F(ArtTest, EveryRigOfTheRosterHasAllItsParts) {
    static const char* const kParts[] = {"bone_001", "leg_left", "leg_right", "body", "head", "arm", "weapon"};
    for (const std::string& rig : RosterArtFamilies())
        for (const char* part : kParts) EXPECT_NE(registry.Find(rig + "." + part), nullptr) << rig << "." << part;
}

// Kinds of one rig must not read as one kind: every kind is drawn in a design of its own (a tint
// alone does not tell a robot model or an ogre's rank apart), and a boss of a troop's rig towers
// over the troop.
TEST_F(ArtTest, KindsSharingARigAreToldApart) {
    const auto& enemies = content::ShippedRoster().enemies;
    std::map<std::string, std::string> kindOfDesign;
    for (const content::EnemyData& d : enemies) {
        const auto [it, fresh] = kindOfDesign.emplace(content::EnemyArtFamily(d), d.name);
        EXPECT_TRUE(fresh) << d.name << " is drawn like " << it->second;
    }
    for (const content::EnemyData& boss : enemies) {
        if (!boss.isBoss()) continue;
        for (const content::EnemyData& troop : enemies) {
            if (troop.isBoss() || troop.rig != boss.rig) continue;
            EXPECT_GE(boss.size, troop.size * 1.3f) << boss.name << " beside " << troop.name;
        }
    }
}

// Clothes carry the kind's tint; a face and a weapon keep most of their own colour, which is what
// tells apart kinds tinted alike.
TEST_F(ArtTest, ClothesTakeTheKindsTintWhileFaceAndWeaponKeepTheirOwn) {
    const content::EnemyData* peasant = content::ShippedRoster().FindEnemy("[Enemy] M6 Peasant");
    ASSERT_NE(peasant, nullptr);
    std::map<std::string, Color> colours;
    for (SpriteRenderer* r : Instantiate(*content::FindPrefab(peasant->name))->GetComponentsInChildren<SpriteRenderer>(true))
        if (r->sprite) colours[r->sprite->name] = r->color;
    EXPECT_EQ(colours["peasant.body"], peasant->tint);
    for (const char* own : {"peasant.head", "peasant.weapon"}) {
        SCOPED_TRACE(own);
        EXPECT_GT(colours[own].b, peasant->tint.b + 0.2f);  // far nearer white than the brown
        EXPECT_EQ(colours[own].a, peasant->tint.a);
    }
}

// Hips and weapons are drawn live while the rig's sprites are too small to hold them; the art
// must know the sprites' real sizes, and fit the room it asks for, to go back to the cache.
TEST_F(ArtTest, RigArtKnowsTheRigSpriteSizesAndFitsTheRoomItAsksFor) {
    const Prefab* skeleton = content::FindPrefab("[Enemy] M1 Basic Skeleton");
    ASSERT_NE(skeleton, nullptr);
    SpriteSet sprites;
    for (SpriteRenderer* r : Instantiate(*skeleton)->GetComponentsInChildren<SpriteRenderer>(true)) Note(sprites, r->sprite);
    ASSERT_TRUE(sprites.count("skeleton.bone_001") && sprites.count("skeleton.weapon"));
    EXPECT_EQ(sprites["skeleton.bone_001"]->size, content::art::kPelvisSize);
    EXPECT_EQ(sprites["skeleton.weapon"]->size, content::art::kWeaponSize);

    for (const std::string& rig : RosterArtFamilies()) {
        const gfx::ArtEntry* head = registry.Find(rig + ".head");
        if (!head || head->animated) continue;  // bosses are drawn live throughout
        SCOPED_TRACE(rig);
        const Render pelvis(*registry.Find(rig + ".bone_001"), {content::art::kPelvisSize.x, content::art::kWaistTop});
        EXPECT_LE(pelvis.FarOutside(2), pelvis.rectW * pelvis.rectH / 200);
        const Render weapon(*registry.Find(rig + ".weapon"), content::art::kWeaponReach * 2);
        EXPECT_LE(weapon.FarOutside(2), weapon.rectW * weapon.rectH / 200);
    }
}

}  // namespace
}  // namespace bowhold::test
