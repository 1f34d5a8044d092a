/*
 * Assembles the level select out of a backdrop, two switches, a scrolling grid of level buttons
 * and a loading screen, all on one canvas that also carries the LevelSelectMenu. The builders make
 * the widgets and store those the menu works with in its fields. Clicks travel the other way, by
 * operation name: "PlayLevel" with the level's number, "TurnSound" and "TurnMusic". Later children
 * draw over earlier ones, so the backdrop has to come first and the loading screen last.
 */
#include "content/ui/LevelSelectScene.h"

#include <string>
#include <vector>

#include "content/audio/SoundManagerClips.h"
#include "content/defence/HudWidgets.h"
#include "content/enemies/EnemyArt.h"
#include "content/ui/UiText.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalValue.h"
#include "game/front_end/LevelSelectMenu.h"
#include "game/services/SoundManager.h"

namespace bowhold::content {
namespace {

constexpr int kColumns = 10;
// Less the button's 92, this leaves a gap of 16 units between neighbours.
constexpr float kCell = 108;   // canvas units from one button to the next
constexpr float kButton = 92;
// Exactly ten cells wide, so nothing is left to scroll sideways; 480 units show about 4.4 rows at
// a time.
constexpr Vector2 kListSize{kCell * kColumns, 480};
constexpr Color kListBack{0.05f, 0.06f, 0.1f, 0.85f};  // the buttons read on it over the bright scenery
constexpr float kUnit = 64;       // canvas units per world unit of the battlefield's scenery
constexpr float kGroundLine = 96;  // canvas units from the bottom
constexpr Color kGold{1, 0.9f, 0.5f, 1};
constexpr Color kPassed{0.45f, 0.9f, 0.45f, 1};

// Offsets are measured from the anchor to the pivot, which is the widget's middle unless another
// one is given.
Place At(Vector2 anchor, Vector2 offset, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    return {anchor, offset, size, pivot};
}

// The battlefield's own backdrop, without a battle: sky, hills, meadow and soil.
void BuildBackdrop(GameObject* canvas) {
    MakeImage("Sky", canvas, At(kCentre, {0, 0}, {1280, 720}), nullptr, Color::white())->sprite =
        ArtSprite("scenery.sky", {20, 11});
    struct Layer {
        const char* name;
        const char* art;
        Vector2 size;  // world units
        float pivotY;  // 0 stands on the ground line, 1 hangs from it
    };
    // Listed back to front: the meadow covers the foot of the hills, since both stand on the same
    // line.
    const Layer layers[] = {{"Hills", "scenery.hills", {20, 4}, 0},
                            {"Meadow", "scenery.meadow", {20, 0.6f}, 0},
                            {"Soil", "scenery.ground", {22, 2.5f}, 1}};
    for (const Layer& l : layers) {
        // World sizes become canvas units here. The hills, 4 units high, reach from 96 up to 352;
        // the soil, 2.5 units, hangs from 96 down to -64, past the bottom edge, so no strip below
        // it stays bare.
        Image* image = MakeImage(l.name, canvas, At(kBottom, {0, kGroundLine}, l.size * kUnit, {0.5f, l.pivotY}),
                                 nullptr, Color::white());
        image->sprite = ArtSprite(l.art, l.size);
    }
}

// The order here is the order on screen. A last story level of 50 would give 52 entries, the two
// special ones at the end.
std::vector<int> ListedLevels() {
    std::vector<int> levels;
    for (int level = 1; level <= GlobalValue::finishGameAtLevel; ++level) levels.push_back(level);
    levels.push_back(LevelSelectMenu::kFinaleLevel);
    levels.push_back(LevelSelectMenu::kFinalModeLevel);
    return levels;
}

// `index` sets the place in the grid, while `level` sets the caption and what a click sends; the
// two part ways for the special entries. The lock, the open bar, the tick and the three stars are
// all built active, and the entry keeps them so that the menu can switch them.
LevelSelectMenu::LevelButton MakeLevelButton(GameObject* content, GameObject* menu, int level, int index) {
    // Index 23 falls in column 3 of row 2, so its middle is at (378, -270); y is negative because
    // rows go down from the content's top left corner.
    const float column = static_cast<float>(index % kColumns), row = static_cast<float>(index / kColumns);
    const Vector2 at{kCell * (column + 0.5f), -kCell * (row + 0.5f)};
    LevelSelectMenu::LevelButton entry;
    entry.level = level;
    // Built without a target or operation, because this call needs the level as its argument; the
    // next statement adds it.
    Button* button = MakeButton("Level " + std::to_string(level), content, At(kTopLeft, at, {kButton, kButton}),
                                "ui.button", nullptr, "");
    button->onClick.AddCall(menu, "PlayLevel", level);
    GameObject* face = button->gameObject();
    // Three digits get the smaller font so that they still fit the button.
    MakeLabel("Number", face, At(kCentre, {0, 10}, {kButton, 40}), std::to_string(level), level > 99 ? 26 : 34);
    entry.button = button;
    entry.imgLock = MakeImage("Lock", face, At(kCentre, {0, -22}, {30, 30}), "ui.icon_lock", Color::white())
                        ->gameObject();
    entry.imgOpen = MakeImage("Open", face, At(kBottom, {0, 10}, {56, 6}), nullptr, kGold)->gameObject();
    // A text character, not a sprite, so it depends on the font having it.
    entry.imgPass = MakeLabel("Passed", face, At(kTopRight, {-14, -14}, {24, 24}), "\u2714", 20, kPassed)->gameObject();
    for (int i = 0; i < 3; ++i)
        entry.stars[i] = MakeImage("Star" + std::to_string(i + 1), face,
                                   At(kBottom, {-24.0f + 24.0f * static_cast<float>(i), 16}, {22, 22}), "ui.star",
                                   Color::white())
                             ->gameObject();
    return entry;
}

void BuildList(GameObject* canvas, LevelSelectMenu& menu) {
    GameObject* list = MakeRect("LevelList", canvas, At(kCentre, {0, -70}, kListSize));
    list->AddComponent<Image>()->color = kListBack;  // catches drags between the buttons
    auto* scroll = list->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    const std::vector<int> levels = ListedLevels();
    // Rounds up so that a part-filled last row gets its full height: 52 levels make 6 rows, 648
    // units against the 480 in view.
    const int rows = (static_cast<int>(levels.size()) + kColumns - 1) / kColumns;
    // Pinned by its top edge, so the first row is in view at the start and further rows extend
    // downwards.
    GameObject* content = MakeRect("Levels", list, At(kTop, {0, 0}, {kCell * kColumns, kCell * rows}, {0.5f, 1}));
    scroll->content = RectTransform::Of(*content);
    for (size_t i = 0; i < levels.size(); ++i)
        menu.levels.push_back(MakeLevelButton(content, menu.gameObject(), levels[i], static_cast<int>(i)));
    menu.scroll = scroll;
}

// Returns the button's own image, where the menu swaps the on and off sprites. `operation` has to
// match a name the menu binds.
Image* MakeSwitch(const char* name, GameObject* canvas, float x, GameObject* menu, const char* operation,
                  const char* art) {
    Button* button = MakeButton(name, canvas, At(kTopRight, {x, -60}, {72, 72}), art, menu, operation);
    return button->GetComponent<Image>();
}

void BuildSwitches(GameObject* canvas, LevelSelectMenu& menu) {
    // Both start with their "on" art; the pairs of sprites below let the menu show the other
    // state.
    menu.soundImage = MakeSwitch("ButtonSound", canvas, -150, menu.gameObject(), "TurnSound", "ui.icon_sound_on");
    menu.musicImage = MakeSwitch("ButtonMusic", canvas, -60, menu.gameObject(), "TurnMusic", "ui.icon_music_on");
    menu.soundImageOn = ArtSprite("ui.icon_sound_on", {1, 1});
    menu.soundImageOff = ArtSprite("ui.icon_sound_off", {1, 1});
    menu.musicImageOn = ArtSprite("ui.icon_music_on", {1, 1});
    menu.musicImageOff = ArtSprite("ui.icon_music_off", {1, 1});
}

void BuildLoading(GameObject* canvas, LevelSelectMenu& menu) {
    GameObject* screen = MakeFill("Loading", canvas);
    // Fully opaque and built before the title and the bar, so it hides the level select but not
    // them.
    MakeFill("Dim", screen)->AddComponent<Image>()->color = {0.04f, 0.04f, 0.06f, 1};
    MakeLabel("Title", screen, At(kCentre, {0, 60}, {600, 60}), Say(phrase::kLoading), 40, kGold);
    menu.slider = MakeBar("LoadingBar", screen, At(kCentre, {0, -10}, {520, 26}), kGold).slider;
    menu.progressText = MakeLabel("Percent", screen, At(kCentre, {0, -60}, {200, 40}), "0%", 30);
    // Filled first and hidden afterwards; from here on the menu reaches it through its Loading
    // field.
    screen->SetActive(false);
    menu.Loading = screen;
}

}  // namespace

void BuildLevelSelectScene() {
    AssignSoundManagerClips(*GameObject::Create("SoundManager")->AddComponent<SoundManager>());
    GameObject* canvas = GameObject::Create(kLevelSelectObject);
    canvas->AddComponent<Canvas>();
    // The menu is added before its widgets exist, so whatever in it needs them may run only once
    // this function is done.
    auto* menu = canvas->AddComponent<LevelSelectMenu>();
    BuildBackdrop(canvas);
    MakeLabel("Title", canvas, At(kTop, {0, -60}, {700, 80}), "BOWHOLD", 64, kGold);
    MakeLabel("Subtitle", canvas, At(kTop, {0, -120}, {700, 40}), Say(phrase::kChooseLevel), 28);
    BuildSwitches(canvas, *menu);
    BuildList(canvas, *menu);
    BuildLoading(canvas, *menu);  // last: it covers the rest
}

}  // namespace bowhold::content
