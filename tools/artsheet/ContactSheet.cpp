/*
 * Renders art to PNG files through an offscreen renderer, without a window. The contact sheet lays
 * the roster out in world units, builds a scene from that layout and draws the names over the
 * finished frame. The flyer and effect shots share LevelShot, which loads a level, lets it run and
 * then adds their objects, while the world sheet renders one level after another and shrinks each
 * into a tile. PlaceInPose freezes the enemies for both the contact sheet and the flyer shot. Each
 * writer returns an empty string on success and a message otherwise.
 */
#include "tools/artsheet/ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/enemies/EnemyArt.h"
#include "content/enemies/EnemyData.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/gfx/OffscreenRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

namespace bowhold::tools {
namespace {

// Turns world units into pixels for both the screen size and the labels, so the two stay aligned.
constexpr float kPixelsPerUnit = 64;  // a phone shows about 71
constexpr float kCellWidth = 3.4f, kBossCellWidth = 6.2f;
constexpr float kTroopRow = 3.9f, kBossRow = 7.2f;  // the tallest troop (Robot 10, 1.4) fits
constexpr float kLabel = 0.5f;  // room under the feet for the name
constexpr int kTroopsPerRow = 6, kBossesPerRow = 4;

struct Pose {
    const char* state;  // "" for the kind's attack
    float at;           // normalised time in the clip
    float shift;        // cells to the right: a falling body lands ahead of its feet
};
// The order is the order from left to right. Flyer shots use the first entry, so it has to remain
// the standing pose.
const Pose kPoses[] = {{"Idle", 0.25f, 0}, {"", 0.45f, 0}, {"Hit", 0.3f, 0}, {"Die", 0.6f, 0.45f}};
constexpr float kGroupGap = 0.7f;  // cells between one kind and the next
constexpr int kPoseCount = static_cast<int>(sizeof kPoses / sizeof kPoses[0]);

const char* AttackState(const content::EnemyData& d) {
    switch (d.attack) {
        case ATTACKTYPE::RANGE: return "Shoot";
        case ATTACKTYPE::THROW: return "Throw";
        default: return "Melee";
    }
}

struct Cell {
    const content::EnemyData* enemy;
    Vector2 foot;  // world point the feet stand on
};

// The grid starts at world (0, 0) and grows right and down, so the feet have negative y while size
// is positive.
struct Layout {
    std::vector<Cell> cells;
    Vector2 size;  // world units
};

// Troops in rows of six kinds, then bosses in rows of four, each kind followed by its poses.
Layout Arrange(const content::EnemyRoster& roster) {
    Layout out;
    float top = 0;
    for (bool bosses : {false, true}) {
        const float w = bosses ? kBossCellWidth : kCellWidth, h = bosses ? kBossRow : kTroopRow;
        const int perRow = bosses ? kBossesPerRow : kTroopsPerRow;
        // Counts only the kinds of the current pass, so skipped enemies leave no holes in the
        // grid.
        int i = 0;
        for (const content::EnemyData& d : roster.enemies) {
            if (d.isBoss() != bosses) continue;
            // A kind takes 4.7 cells, which is 15.98 units for a troop. The seventh troop (i = 6)
            // returns to x = 0 in the second row, with y 7.8 below top.
            const float x = static_cast<float>(i % perRow) * (kPoseCount + kGroupGap) * w;
            const float y = top - static_cast<float>(i / perRow + 1) * h;
            // The foot is centred in the first pose's cell and raised by kLabel, since y is the
            // bottom edge of the row. The pointer refers into the roster, which must outlive the
            // layout.
            out.cells.push_back({&d, {x + w * 0.5f, y + kLabel}});
            out.size.x = std::max(out.size.x, x + w * (kPoseCount + kGroupGap));
            ++i;
        }
        // Rounds up to whole rows, so seven troops move the bosses down by two rows, or 7.8 units.
        // A pass without any kinds takes no height.
        top -= static_cast<float>((i + perRow - 1) / perRow) * h;
    }
    out.size.y = -top;
    return out;
}

// Frames the layout exactly, with world (0, 0) at the top left pixel. Label relies on this when it
// converts world points to pixels without asking the camera.
void PlaceCamera(const Layout& layout) {
    Runtime& rt = Runtime::Current();
    // Rounded up so that no part of a pixel is cut off: six troop kinds in a row need 95.88 units,
    // which gives 6137 pixels.
    rt.app().screenWidth = static_cast<int>(std::ceil(layout.size.x * kPixelsPerUnit));
    rt.app().screenHeight = static_cast<int>(std::ceil(layout.size.y * kPixelsPerUnit));
    GameObject* obj = GameObject::Create("Main Camera");
    obj->tag = "MainCamera";
    obj->transform().localPosition = {layout.size.x * 0.5f, -layout.size.y * 0.5f, -10};
    auto* camera = obj->AddComponent<Camera>();
    // The orthographic size is half the visible height, so the full height of the sheet fits the
    // screen.
    camera->orthographicSize = layout.size.y * 0.5f;
    camera->backgroundColor = {0.55f, 0.62f, 0.66f, 1};
}

// A copy held in one pose: its behaviours stopped, its clip set by hand.
void PlaceInPose(const content::EnemyData& d, Vector2 foot, const Pose& pose) {
    const Prefab* prefab = content::FindPrefab(d.name);
    // A kind without a prefab leaves its cells empty; the rest of the picture is still made.
    if (!prefab) return;
    GameObject* copy = Instantiate(*prefab, {foot.x, foot.y, 0});
    auto* anim = copy->GetComponent<Animator>();
    // The animator is the one behaviour left enabled, as the lines below still drive it. The
    // others could move the copy or change its clip.
    for (const auto& c : copy->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b != anim) b->SetEnabled(false);
    if (!anim) return;
    anim->cycleOffset = 0;  // every kind in the same pose, whatever its copy's phase
    anim->Play(*pose.state ? pose.state : AttackState(d), 0, pose.at);
    // Neither caller advances the runtime between placing the copies and drawing them, so the
    // animator is stepped here, by zero seconds to stay at the chosen time.
    anim->Step(0);
}

// A name under its kind's poses, drawn over the finished frame.
void Label(gfx::OffscreenRenderer& out, const std::string& text, Vector2 world) {
    gfx::TextStyle style;
    style.pixelSize = 12;
    const gfx::TextImage image = out.frame()->text().Get(text, style);
    if (!image.texture) return;
    // Centres the text on the point and starts it 4 pixels below. World y points up and pixel y
    // down, hence the sign: a point at y = -3.4 lies at pixel 217, so the text starts at 221.
    const SDL_Rect rect{static_cast<int>(world.x * kPixelsPerUnit) - image.width / 2,
                        static_cast<int>(-world.y * kPixelsPerUnit) + 4, image.width, image.height};
    SDL_SetTextureColorMod(image.texture, 20, 20, 30);
    SDL_RenderCopy(out.renderer(), image.texture, nullptr, &rect);
}

}  // namespace

namespace {

// Level 1 past its opening banner, with `populate` adding to it, as a 1280 x 720 frame.
template <class Populate>
std::string LevelShot(const std::string& path, Populate populate) {
    Runtime runtime(RuntimeOptions{1, true});
    content::RegisterContent(runtime);
    content::CreateBootObjects();
    if (!runtime.LoadSceneNow("1")) return "no scene 1";
    // Runs before populate, so the added objects do not live through these 2.5 seconds and are
    // drawn as they were placed.
    runtime.Advance(2.5);
    populate();
    gfx::OffscreenRenderer offscreen(1280, 720);
    if (!offscreen.ok()) return offscreen.error();
    offscreen.Draw(runtime);
    return offscreen.SavePng(path);
}

}  // namespace

std::string WriteFlyerShot(const std::string& path) {
    return LevelShot(path, [] {
        float x = -3.5f;
        for (const content::EnemyData& d : content::ShippedRoster().enemies) {
            if (d.fly <= 0) continue;
            PlaceInPose(d, {x, d.fly}, kPoses[0]);
            // Bigger kinds get more room: a size of 1 moves the next flyer 2.3 units to the right,
            // a size of 2 moves it 3.4.
            x += 1.2f + d.size * 1.1f;
        }
    });
}

std::string WriteEffectShot(const std::string& path) {
    // Thirty names fill five rows of six. The lambda below can use the array without capturing it
    // because it is static.
    static const char* const kArt[] = {
        "fx.hit", "fx.blood_puddle", "fx.explosion", "fx.frozen_shards", "fx.smoke_puff", "fx.impact",
        "fx.bullet_burst", "fx.summon_puff", "fx.restore_glow", "fx.ice_block", "fx.poison_bubbles", "fx.fire_wall",
        "fx.poison_cloud", "fx.fire_blast", "fx.lightning_blast", "fx.shield_dome", "fx.slow_haze", "fx.damage_strike",
        "fx.muzzle_flash", "fx.arrow_flame", "bowman.gun_fire", "bowman.gun_eletric", "bowman.ball", "bowman.bomb",
        "bullet.cannonball", "bullet.fireball", "bullet.laser", "bullet.plasma", "bullet.spark", "bowman.arrow",
    };
    return LevelShot(path, [] {
        int i = 0;
        for (const char* art : kArt) {
            GameObject* obj = GameObject::Create(art);
            // Columns are 2.3 units apart and rows 1.55, filled from the top left. Entry 8 is in
            // column 2 of row 1, at (-2.2, 5.65).
            obj->transform().localPosition = {-6.8f + 2.3f * static_cast<float>(i % 6), 7.2f - 1.55f * static_cast<float>(i / 6), 0};
            auto* r = obj->AddComponent<SpriteRenderer>();
            r->sprite = content::ArtSprite(art, {1.3f, 1.3f});
            r->sortingOrder = 50;
            ++i;
        }
    });
}

std::string WriteWorldSheet(const std::string& path) {
    // The first level of each world, past its opening, with the first attackers walking in.
    struct World {
        const char* level;
        const char* title;
    };
    static const World kWorlds[] = {{"1", "1-10 green hills"},  {"11", "11-20 desert"},  {"21", "21-30 peaks"},
                                    {"31", "31-40 autumn woods"}, {"41", "41-50 volcano"}, {"51", "51-60 snow"},
                                    {"61", "61-70 marsh"},        {"201", "201-202 the dark keep"}};
    constexpr int kShotW = 1280, kShotH = 720, kCols = 2;
    constexpr int kCount = static_cast<int>(sizeof kWorlds / sizeof kWorlds[0]);
    constexpr int kTileW = kShotW / 2, kTileH = kShotH / 2;
    // Eight worlds in two columns make four rows of 640 x 360 tiles, a sheet of 1280 x 1440. The
    // row count rounds up, so an odd number of worlds would still fit.
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kTileW * kCols, kTileH * ((kCount + kCols - 1) / kCols), 32,
                                                        SDL_PIXELFORMAT_RGB888);
    if (!sheet) return SDL_GetError();
    std::string error;
    // Each world has a runtime and renderer of its own, gone before the next begins. The first
    // error ends the loop, and every path from here leads to the SDL_FreeSurface below.
    for (int i = 0; i < kCount && error.empty(); ++i) {
        Runtime runtime(RuntimeOptions{1, true});
        content::RegisterContent(runtime);
        content::CreateBootObjects();
        if (!runtime.LoadSceneNow(kWorlds[i].level)) {
            error = std::string("no scene ") + kWorlds[i].level;
            break;
        }
        runtime.Advance(9);
        // The backdrop is what is compared here: the HUD and any lesson card are put away.
        for (Canvas* canvas : runtime.FindObjectsOfType<Canvas>()) canvas->gameObject()->SetActive(false);
        gfx::OffscreenRenderer offscreen(kShotW, kShotH);
        if (!offscreen.ok()) {
            error = offscreen.error();
            break;
        }
        offscreen.Draw(runtime);
        gfx::TextStyle style;
        style.pixelSize = 28;
        const gfx::TextImage label = offscreen.frame()->text().Get(kWorlds[i].title, style);
        if (label.texture) {
            // The plate reaches 8 pixels past the text at the sides and 4 above and below,
            // matching the text's own corner at (20, 16).
            const SDL_Rect back{12, 12, label.width + 16, label.height + 8};
            SDL_SetRenderDrawColor(offscreen.renderer(), 20, 20, 30, 200);
            SDL_RenderFillRect(offscreen.renderer(), &back);
            const SDL_Rect rect{20, 16, label.width, label.height};
            SDL_RenderCopy(offscreen.renderer(), label.texture, nullptr, &rect);
        }
        // SDL may batch draw commands, so they are flushed before the pixels are read straight
        // from the surface.
        SDL_RenderFlush(offscreen.renderer());
        // World 5 goes to column 1 of row 2, at (640, 720). The rectangle is not const because
        // SDL_BlitScaled writes the clipped area back to it.
        SDL_Rect tile{(i % kCols) * kTileW, (i / kCols) * kTileH, kTileW, kTileH};
        if (SDL_BlitScaled(offscreen.surface(), nullptr, sheet, &tile) != 0) error = SDL_GetError();
    }
    // A sheet is saved only when every world succeeded, so a failed run writes no partial picture.
    if (error.empty() && IMG_SavePNG(sheet, path.c_str()) != 0) error = IMG_GetError();
    SDL_FreeSurface(sheet);
    return error;
}

std::string WriteContactSheet(const std::string& path) {
    Runtime runtime(RuntimeOptions{1, true});
    content::RegisterContent(runtime);
    const Layout layout = Arrange(content::ShippedRoster());
    // The builder holds layout by reference, so the scene can be loaded only while this function
    // runs.
    runtime.RegisterScene("ArtSheet", [&layout](Scene&) {
        PlaceCamera(layout);
        for (const Cell& cell : layout.cells) {
            const float w = cell.enemy->isBoss() ? kBossCellWidth : kCellWidth;
            // The shift is in cells too: the falling pose of a troop stands 3.45 cells, or 11.73
            // units, right of the first foot.
            for (int k = 0; k < kPoseCount; ++k)
                PlaceInPose(*cell.enemy, cell.foot + Vector2{w * (static_cast<float>(k) + kPoses[k].shift), 0}, kPoses[k]);
        }
    });
    if (!runtime.LoadSceneNow("ArtSheet")) return "cannot build the sheet";
    // Has to follow the scene load, since PlaceCamera sets the screen size while the scene is
    // built.
    gfx::OffscreenRenderer offscreen(runtime.app().screenWidth, runtime.app().screenHeight);
    if (!offscreen.ok()) return offscreen.error();
    offscreen.Draw(runtime);
    // Labels come after Draw so that the frame does not cover them.
    for (const Cell& cell : layout.cells) {
        const float w = cell.enemy->isBoss() ? kBossCellWidth : kCellWidth;
        // Half of the three steps between four poses is 1.5 cells, the middle of the group without
        // the falling pose's shift.
        Label(offscreen, cell.enemy->name, cell.foot + Vector2{w * (kPoseCount - 1) * 0.5f, -0.05f});
    }
    SDL_RenderFlush(offscreen.renderer());
    return offscreen.SavePng(path);
}

}  // namespace bowhold::tools
