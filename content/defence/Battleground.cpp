/*
 * Builds the fixed parts of a level: camera, scrolling backdrop, ground and fortress wall.
 * BuildStage creates them in turn and returns the three components that other code needs to reach.
 * World y 0 is the ground line, and the pieces are placed so that their edges meet there.
 * ApplyStoryWorld works afterwards on the finished scene, finding the backdrop and soil by object
 * name and swapping their sprites, so the names used for building and repainting come from the
 * same constants.
 */
#include "content/defence/Battleground.h"

#include "content/Content.h"
#include "content/art/WorldThemes.h"
#include "content/defence/DefenceData.h"
#include "content/enemies/EnemyArt.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/defence/TheFortrest.h"
#include "game/level_ui/ShakeCamera.h"
#include "game/services/BackGroundControllerX.h"
#include "game/services/FixedWidthCamera.h"

namespace bowhold::content {
namespace {

constexpr float kGroundWidth = 60;  // well past both screen edges
constexpr float kGroundDepth = 4;
constexpr float kCameraDepth = -10;

SpriteRenderer* Sprite(GameObject* obj, const char* art, Vector2 size, Vector2 pivot, int order) {
    auto* sprite = obj->AddComponent<SpriteRenderer>();
    sprite->sprite = ArtSprite(art, size, pivot);
    sprite->sortingOrder = order;
    return sprite;
}

GameObject* Piece(const char* name, GameObject* parent, Vector3 at) {
    GameObject* obj = GameObject::Create(name, parent);
    obj->transform().localPosition = at;
    return obj;
}

Stage BuildCamera(const DefenceData& data) {
    GameObject* obj = GameObject::Create(kCameraObject);
    obj->tag = "MainCamera";
    obj->transform().localPosition = {kCameraX, kCameraY, kCameraDepth};
    Stage stage;
    stage.camera = obj->AddComponent<Camera>();
    stage.camera->orthographic = true;
    // Half the view's height for a 1280 by 720 screen: 9 * 720 / 1280 = 5.0625, which shows y from
    // about -1.56 to 8.56. The product is a float before the division; with 720 / 1280 in brackets
    // it would be integer division and give 0.
    stage.camera->orthographicSize = kCameraWidth * 0.5f * 720 / 1280;
    auto* fixed = obj->AddComponent<FixedWidthCamera>();
    fixed->myCamera = stage.camera;
    fixed->sizeSort = kCameraWidth * 0.5f;
    stage.shake = obj->AddComponent<ShakeCamera>();
    // Copied from the transform, so the position has to be set before this.
    stage.shake->cameraOrigin = obj->transform().localPosition;
    stage.shake->strength = data.shake.strength;
    stage.shake->shakeTime = data.shake.time;
    stage.shake->decay = data.shake.decay;
    stage.shake->SetEnabled(false);
    return stage;
}

// What building and repainting must agree on for one layer. Sharing size and pivot means a new
// theme changes the picture but not where it lies.
struct BackdropLayer {
    const char* object;
    const char* art;
    Vector2 size, pivot;
};

// The pivots fix how a layer hangs: the sky by its centre, hills and meadow by their base, the
// soil by its top edge.
constexpr BackdropLayer kSky{"Sky", "sky", {20, 11}, {0.5f, 0.5f}};
constexpr BackdropLayer kHills{"Hills", "hills", {20, 4}, {0.5f, 0}};
constexpr BackdropLayer kMeadow{"Meadow", "meadow", {20, 0.6f}, {0.5f, 0}};
constexpr BackdropLayer kSoil{"Soil", "ground", {22, 2.5f}, {0.5f, 1}};

std::string DefaultArt(const BackdropLayer& layer) { return std::string("scenery.") + layer.art; }

// The sky drifts slowly; hills and the near band scroll faster for depth.
void BuildBackdrop() {
    GameObject* root = GameObject::Create("Background");
    root->transform().localPosition = {kCameraX, 0, 0};
    auto* scroll = root->AddComponent<BackGroundControllerX>();
    scroll->autoScrollingSpeed = 0.05f;
    // The sky is raised to the camera's height because the root stays at y 0. The temporary string
    // from DefaultArt lives until the end of the statement, long enough for the Sprite call.
    // Orders -30, -20 and -10 keep the three behind the soil at -5 and the wall at 0.
    scroll->Background = Sprite(Piece(kSky.object, root, {0, kCameraY, 0}), DefaultArt(kSky).c_str(), kSky.size, kSky.pivot, -30);
    scroll->Midground = Sprite(Piece(kHills.object, root, {0, 0, 0}), DefaultArt(kHills).c_str(), kHills.size, kHills.pivot, -20);
    scroll->Forceground = Sprite(Piece(kMeadow.object, root, {0, 0, 0}), DefaultArt(kMeadow).c_str(), kMeadow.size, kMeadow.pivot, -10);
}

void BuildGround() {
    GameObject* ground = GameObject::Create(kGroundObject);
    ground->layer = kLayerGround;
    // A box 4 deep centred at y -2 has its top at y 0. The soil is lifted by the same 2 units, so
    // its upper edge meets that line and it hangs down to -2.5, below the bottom of the 720p view.
    ground->transform().localPosition = {0, -kGroundDepth * 0.5f, 0};
    ground->AddComponent<BoxCollider2D>()->size = {kGroundWidth, kGroundDepth};
    Sprite(Piece(kSoil.object, ground, {0, kGroundDepth * 0.5f, 0}), DefaultArt(kSoil).c_str(), kSoil.size, kSoil.pivot, -5);
}

// The wall's collider is its whole body: walkers stop at its face, shots and blows land on it.
TheFortrest* BuildFortress(const FortressData& d) {
    GameObject* obj = GameObject::Create(kFortressObject);
    obj->layer = kLayerFortress;
    obj->transform().localPosition = {d.position.x, d.position.y, 0};
    auto* box = obj->AddComponent<BoxCollider2D>();
    box->size = d.size;
    // The position is the foot of the wall, so the box is raised by half its height; the wall
    // sprite overhangs it by 0.1 on each side.
    box->offset = {0, d.size.y * 0.5f};
    Sprite(Piece("Wall", obj, {0, 0, 0}), "fortress.wall", {d.size.x + 0.2f, d.size.y}, {0.5f, 0}, 0);
    Sprite(Piece("Tower", obj, {0.2f, d.size.y, 0}), "fortress.tower", {1.6f, 1.1f}, {0.5f, 0}, 1);
    // Centred and narrow: the low guns on either side and the fifth cannon keep clear of the door.
    Sprite(Piece("Gate", obj, {0, 0, 0}), "fortress.gate", {0.66f, 1.4f}, {0.5f, 0}, 2);
    auto* fortress = obj->AddComponent<TheFortrest>();
    fortress->maxHealth = d.maxHealth;
    // An amount of 0 in the data turns the shaking off.
    fortress->shakeY = d.shakeAmount > 0;
    fortress->amount = d.shakeAmount;
    return fortress;
}

}  // namespace

// BuildCamera fills in the camera and the shake; the fortress is added last.
Stage BuildStage(const DefenceData& data) {
    Stage stage = BuildCamera(data);
    BuildBackdrop();
    BuildGround();
    stage.fortress = BuildFortress(data.fortress);
    return stage;
}

// Needs the scene to be built already. World 0 stands for no theme and leaves the scene as it is.
// Renderers are kept and just their sprites replaced, so sorting orders and the scroller's
// pointers stay valid; a matching object without a renderer is passed over.
void ApplyStoryWorld(const Scene& scene, int level) {
    const int world = art::StoryWorldOf(level);
    if (world == 0) return;
    const art::WorldTheme& theme = art::WorldThemeAt(world);
    for (GameObject* obj : scene.Objects())
        for (const BackdropLayer* layer : {&kSky, &kHills, &kMeadow, &kSoil})
            if (obj->name == layer->object)
                if (auto* sprite = obj->GetComponent<SpriteRenderer>())
                    sprite->sprite = ArtSprite(art::WorldArt(theme, layer->art), layer->size, layer->pivot);
}

}  // namespace bowhold::content
