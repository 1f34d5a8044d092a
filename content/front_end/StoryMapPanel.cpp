/*
 * Fills the map panel with a strip of pages laid side by side, then adds snow, drifting spirits,
 * paging controls and a lock dialog. BuildStoryMap puts a MapControllerUI on the panel and hands
 * it the strip, the page width and count, the particle systems, the dots and the dialog as the
 * helpers create them. Presses travel as method names sent to an object: level and finale buttons
 * call Play on themselves, the arrows and the lock call the map panel, and the way back calls the
 * home object. Creation order is also drawing order, so backdrops come first and the dialog last.
 */
#include "content/front_end/StoryMapPanel.h"

#include <string>

#include "content/enemies/EnemyArt.h"
#include "content/front_end/FrontEndText.h"
#include "content/front_end/FrontEndWidgets.h"
#include "content/front_end/MapLayout.h"
#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalValue.h"
#include "game/front_end/CoverWhileShown.h"
#include "game/front_end/FinaleButton.h"
#include "game/front_end/Level.h"
#include "game/front_end/MapControllerUI.h"
#include "game/front_end/UIParticleView.h"

namespace bowhold::content {
namespace {

constexpr Vector2 kLeft{0, 0.5f};
constexpr float kStop = 104;  // a level button's size
constexpr Color kPassedTint{0.55f, 0.95f, 0.55f, 1};
constexpr Color kStripe{0.03f, 0.03f, 0.06f, 0.55f};
constexpr Color kSlot{0.32f, 0.3f, 0.3f, 1};

// A page past the story worlds shows just its name. A story page puts the word for world and the
// number in front, so page 3 carries a 3 before its name.
std::string WorldTitle(int world) {
    if (world > kStoryWorlds) return Say(WorldName(world));
    return Say(front::kWorld) + " " + std::to_string(world) + "  ·  " + Say(WorldName(world));
}

// `level` runs on across the worlds and doubles as the caption. The lock, both rings and the stars
// are created here whatever the progress; the Level component gets references to them, so what is
// shown is decided there.
void AddLevelButton(GameObject* page, int world, int level, Vector2 at) {
    // A stone slot under the button, so a locked (faded) button reads as closed, not see-through.
    MakeImage("Slot" + std::to_string(level), page, {kBottomLeft, at, {kStop, kStop}}, "ui.button", kSlot);
    Button* button = MakeButton("Level" + std::to_string(level), page, {kBottomLeft, at, {kStop, kStop}}, "ui.button",
                                nullptr, "");
    GameObject* face = button->gameObject();
    auto* entry = face->AddComponent<Level>();
    // The click goes by name to the button's own object, where the Level component sits, so the
    // method's name and this string must stay the same.
    button->onClick.AddCall(face, "Play");
    entry->world = world;
    entry->level = level;
    entry->myButton = button;
    entry->numberTxt = MakeLabel("Number", face, {kCentre, {0, 6}, {kStop, 50}}, std::to_string(level), 38);
    entry->imgLock = MakeImage("imgLock", face, {kBottom, {0, 4}, {34, 34}}, "ui.icon_lock", Color::white())->gameObject();
    // This ring is 130 across and stands outside the 104 button, while the pass ring below is 96
    // and stays within its edge, so the two states look different.
    entry->imgOpen = MakeImage("imgOpen", face, {kCentre, {0, 0}, {kStop + 26, kStop + 26}}, "ui.gauge_ring", kGold)->gameObject();
    AddPulse(*entry->imgOpen.get(), "Pulse", true);
    entry->imgPass = MakeImage("imgPass", face, {kCentre, {0, 0}, {kStop - 8, kStop - 8}}, "ui.gauge_ring", kPassedTint)->gameObject();
    GameObject* stars = MakeRect("starGroup", face, {kTop, {0, 10}, {kStop, 34}});
    entry->starGroup = stars;
    // The addresses of the three star fields let one loop fill them in order. The x offsets come
    // out as -32, 0 and 32, and the middle star sits 8 higher, which gives a shallow arch.
    Ref<GameObject>* slots[] = {&entry->star1, &entry->star2, &entry->star3};
    for (int i = 0; i < 3; ++i)
        *slots[i] = MakeImage("star" + std::to_string(i + 1), stars, {kCentre, {-32.0f + 32.0f * static_cast<float>(i), i == 1 ? 8.0f : 0.0f}, {32, 32}},
                              "ui.star", Color::white())->gameObject();
    entry->worldComimgSoon = kMapPages;
}

// One wide button replaces the trail of stops on this page, with FinaleButton in the place Level
// has on the others. It gets the same three marks, but here the pass mark is a star above the
// button.
void AddFinale(GameObject* page, GameObject* map) {
    Button* button = MakeButton("Level201", page, {kCentre, {0, -10}, {300, 96}}, "ui.button_red", nullptr, "",
                                Say(phrase::kFinale));
    auto* finale = button->gameObject()->AddComponent<FinaleButton>();
    button->onClick.AddCall(button->gameObject(), "Play");
    finale->myButton = button;
    finale->imgLock = MakeImage("imgLock", button->gameObject(), {kLeft, {34, 0}, {36, 36}}, "ui.icon_lock", Color::white())->gameObject();
    finale->imgOpen = MakeImage("imgOpen", button->gameObject(), {kCentre, {0, 0}, {330, 126}}, "ui.gauge_ring", kGold)->gameObject();
    finale->imgPass = MakeImage("imgPass", button->gameObject(), {kTop, {0, 22}, {40, 40}}, "ui.star", Color::white())->gameObject();
    MakeLabel("FinaleInfo", page, {kCentre, {0, -90}, {900, 40}}, Say(front::kFinaleInfo), 26);
    MakeLabel("ComingSoon", page, {kCentre, {0, 150}, {900, 50}}, Say(front::kComingSoon), 32, kGold);
    // Sends true to OpenUnlockWorld on the map panel. The dialog's OK button sends false to the
    // same method, so one handler serves both opening and closing.
    Button* gate = MakeCall("OpenUnlockWorld", page, {kCentre, {0, 80}, {84, 84}}, "ui.button", map, "OpenUnlockWorld",
                            true, "");
    MakeImage("Lock", gate->gameObject(), {kCentre, {0, 0}, {44, 44}}, "ui.icon_lock", Color::white());
}

void BuildPages(GameObject* strip, GameObject* map) {
    for (int world = 1; world <= kMapPages; ++world) {
        // Pages hang from the strip's bottom left, so page 1 starts at 0 and page 3 at two page
        // widths. The controller's step must equal this spacing, or paging would stop between two
        // pages.
        const Vector2 at{kMapPageSize.x * static_cast<float>(world - 1), 0};
        GameObject* page = MakeRect("World" + std::to_string(world), strip, {kBottomLeft, at, kMapPageSize, {0, 0}});
        MakeImage("Backdrop", page, {kBottomLeft, {0, 0}, kMapPageSize, {0, 0}}, nullptr, Color::white())->sprite =
            ArtSprite("map.world" + std::to_string(world), {20, 11.25f});
        MakeImage("TitleStripe", page, {kTop, {0, -70}, {1280, 76}}, nullptr, kStripe);
        MakeLabel("WorldTitle", page, {kTop, {0, -70}, {1000, 60}}, WorldTitle(world), 40, kGold);
        if (world > kStoryWorlds) {
            AddFinale(page, map);
            continue;
        }
        // The story pages share this one list of positions, so moving a stop moves it in each
        // world. It must hold at least kLevelsPerWorld entries.
        const auto& stops = TrailStops();
        for (int i = 0; i < kLevelsPerWorld; ++i) {
            const Vector2 stop = stops[static_cast<size_t>(i)];
            // The number counts on from the worlds before: with ten levels a world, the fifth stop
            // (i = 4) of world 3 gets 2 * 10 + 4 + 1 = 25.
            AddLevelButton(page, world, (world - 1) * kLevelsPerWorld + i + 1, stop);
        }
    }
}

ParticleSystem* MakeAmbience(const std::string& name, GameObject* map, bool snow) {
    GameObject* obj = GameObject::Create(name, map);
    auto* system = obj->AddComponent<ParticleSystem>();
    // Nothing is emitted until the system is started; the caller hands it to the controller for
    // that.
    system->main.playOnAwake = false;
    system->main.startLifetime = snow ? MinMax{9, 12} : MinMax{6, 9};
    system->main.startSpeed = snow ? MinMax{0.7f, 1.4f} : MinMax{0.25f, 0.6f};
    system->main.startSize = snow ? MinMax{0.08f, 0.18f} : MinMax{0.12f, 0.26f};
    system->main.startColor = snow ? ColorRange{Color{1, 1, 1, 0.9f}}
                                   : ColorRange{Color{0.7f, 1, 0.85f, 0.7f}, Color{1, 0.95f, 0.6f, 0.7f}};
    // This cap shapes the snow: 9 flakes a second living about 10.5 seconds would come to some 95.
    // The spirits, at 4 a second for about 7.5 seconds, settle near 30 and stay below it.
    system->main.maxParticles = 80;
    system->emission.rateOverTime = snow ? 9 : 4;
    system->shape.radius = 10.5f;  // the page's width, in art units
    system->shape.angle = snow ? 18 : 30;
    // Half a turn points the snow's cone downwards, while the spirits keep the upward one. The
    // view's origin below has to match: snow starts 380 above the centre and spirits 380 beneath
    // it.
    system->shape.rotation = snow ? 180 : 0;
    auto* view = MakeFill(name + "View", map)->AddComponent<UIParticleView>();
    view->source = system;
    view->sprite = ArtSprite("front.flake", {1, 1});
    view->origin = {0, snow ? 380.0f : -380.0f};
    return system;
}

void BuildControls(GameObject* map, MapControllerUI& controller, GameObject* home) {
    MakeCall("Pre", map, {kBottomLeft, {70, 70}, {96, 96}}, "ui.button_blue", map, "Pre", {}, "<");
    MakeCall("Next", map, {kBottomRight, {-70, 70}, {96, 96}}, "ui.button_blue", map, "Next", {}, ">");
    GameObject* dots = MakeRect("Dots", map, {kBottom, {0, 62}, {40.0f * kMapPages, 40}});
    // Dots are pushed in page order, so index i belongs to page i + 1. Each has a slot 40 wide and
    // sits in its middle: 20, 60, 100 and so on.
    for (int i = 0; i < kMapPages; ++i)
        controller.Dots.push_back(MakeImage("Dot" + std::to_string(i + 1), dots,
                                            {kLeft, {20 + 40.0f * static_cast<float>(i), 0}, {15, 15}}, "ui.star",
                                            Color::white()));
    MakeCall("newCloseMap", map, {kTopLeft, {100, -70}, {160, 64}}, "ui.button_red", home, "newCloseMap", {},
             Say(phrase::kBack));
    GameObject* box = nullptr;
    GameObject* dialog = MakeDialog("objMapDialog", map, {640, 300}, box);
    MakeParagraph("Info", box, {kCentre, {0, 40}, {560, 120}}, Say(front::kWorldLocked), 30, kInkText)->alignment =
        TextAnchor::MiddleCenter;
    MakeCall("CloseUnlockWorld", box, {kBottom, {0, 60}, {200, 70}}, "ui.button_green", map, "OpenUnlockWorld", false,
             Say(phrase::kOk));
    dialog->SetActive(false);
    controller.objMapDialog = dialog;
}

// Searches depth first and stops at the first Selectable found on the object or anywhere below it.
// Inactive objects count too, since their active state is not asked for.
bool HoldsAWidgetToPress(const GameObject& obj) {
    if (obj.GetComponent<Selectable>()) return true;
    for (const Transform* child : obj.transform().children())
        if (HoldsAWidgetToPress(*child->gameObject())) return true;
    return false;
}

// The earlier siblings that only decorate (no button in them): nothing the screens' rules move.
void CoverDecorationsUnder(GameObject* panel) {
    const Transform* parent = panel->transform().parent();
    if (!parent) return;
    // The list is taken once, at build time, so the siblings to be covered must already exist when
    // the map is built.
    auto* cover = panel->AddComponent<CoverWhileShown>();
    for (const Transform* sibling : parent->children()) {
        GameObject* g = sibling->gameObject();
        // Siblings from here on are drawn over the panel, so hiding them would remove something
        // the player can still see.
        if (g == panel) break;
        if (!HoldsAWidgetToPress(*g)) cover->covered.push_back(g);
    }
}

}  // namespace

// The controller is added before the parts are built because BuildControls writes the dots and the
// dialog straight into it. `mapUI` must already have its place among its siblings, as the covering
// step reads them.
void BuildStoryMap(GameObject* mapUI, GameObject* home) {
    // The pages cover the screen: the panel's own backing would be one more full-screen fill,
    // and so would the pictures drawn before it.
    if (Image* back = mapUI->GetComponent<Image>()) back->color = {0, 0, 0, 0};
    CoverDecorationsUnder(mapUI);
    auto* controller = mapUI->AddComponent<MapControllerUI>();
    // As wide as the pages together and pivoted at its left edge, so moving it left by one step
    // brings the next page into view.
    GameObject* strip = MakeRect("BlockLevel", mapUI, {kBottomLeft, {0, 0}, {kMapPageSize.x * kMapPages, kMapPageSize.y}, {0, 0}});
    controller->BlockLevel = RectTransform::Of(*strip);
    controller->howManyBlocks = kMapPages;
    controller->step = kMapPageSize.x;
    BuildPages(strip, mapUI);
    controller->particleSpirits = MakeAmbience("particleSpirits", mapUI, false);
    controller->particleSnow = MakeAmbience("particleSnow", mapUI, true);
    BuildControls(mapUI, *controller, home);
}

}  // namespace bowhold::content
