/*
 * Finishes the scenes of the epic, legendary and last two levels with a choice dialog before the
 * fight or with other result buttons. ModeLevelSteps picks the step by level number, and the step
 * finds the menu, spawner and archers it needs by their components, returning before it changes
 * anything if one is missing. The dialog builders hang their widgets on a new canvas, store them
 * in its select component and switch the spawner off until the choice is made. Buttons reach their
 * operations through name strings, so renaming an operation means changing the strings here as
 * well.
 */
#include "content/modes/ModeLevelScenes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "content/Content.h"
#include "content/defence/HudWidgets.h"
#include "content/defence/LevelHud.h"
#include "content/enemies/EnemyPool.h"
#include "content/art/RigArt.h"
#include "content/enemies/AttackerNames.h"
#include "content/enemies/EnemyArt.h"
#include "content/enemies/EnemyData.h"
#include "content/modes/ModeTexts.h"
#include "content/ui/HelpText.h"
#include "content/ui/LevelFlowPanels.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/gfx/ArtRegistry.h"
#include "game/core/LevelEnemyManager.h"
#include "game/core/SpawnSystemHelper.h"
#include "game/defence/ArcherManager.h"
#include "game/front_end/SelectToEpicGame.h"
#include "game/front_end/SelectToLegendaryGame.h"
#include "game/level_ui/BoostItemUI.h"
#include "game/level_ui/MenuManager.h"
#include "game/level_ui/UI_UI.h"

namespace bowhold::content::modes {

namespace {

constexpr int kDialogOrder = 15;  // over the HUD, under the loading panel
constexpr Color kDim{0, 0, 0, 0.65f};
constexpr Color kGold{1, 0.9f, 0.5f, 1};
constexpr Color kCream{1, 0.96f, 0.86f, 1};
constexpr Color kOkOff{0.55f, 0.55f, 0.55f, 1};

// The pivot is the centre unless given; with {1, 0.5} the offset places the right edge instead.
Place At(Vector2 anchor, Vector2 offset, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    return {anchor, offset, size, pivot};
}

// Both ends count: for 501 to 511 it accepts six levels, and 504 fails as even.
bool IsOddIn(int level, int first, int last) { return level >= first && level <= last && level % 2 != 0; }

// Gives the first match in the scene's object order, or null, which every caller has to check.
template <class T>
T* FindInScene(const Scene& scene) {
    for (GameObject* obj : scene.Objects())
        if (T* t = obj->GetComponent<T>()) return t;
    return nullptr;
}

// Searches depth first below the root, looking at a child before its descendants; the root's own
// name is not compared. A null root gives null, so optional references can be passed in directly.
GameObject* FindChild(GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (Transform* child : root->transform().children()) {
        GameObject* obj = child->gameObject();
        if (obj->name == name) return obj;
        if (GameObject* found = FindChild(obj, name)) return found;
    }
    return nullptr;
}

// --- the result screens

struct WayBack {
    const char* operation;  // of the level's menu
    bool hideNext;
};

// Retitles a result button and points it at `operation`; the object takes the operation's name.
void Repoint(GameObject* button, MenuManager& menu, const char* operation, const Phrase& caption) {
    if (!button) return;
    button->name = operation;
    if (auto* b = button->GetComponent<Button>()) {
        // Without clearing, the button would still run its old operation beside the new one.
        b->onClick.calls.clear();
        b->onClick.AddCall(menu.gameObject(), operation);
    }
    if (GameObject* text = FindChild(button, "Caption"))
        if (auto* label = text->GetComponent<Text>()) label->text = Say(caption);
}

void MoveTo(GameObject* button, float x) {
    if (auto* rect = button ? button->GetComponent<RectTransform>() : nullptr) rect->anchoredPosition.x = x;
}

// Two buttons left in a row of three close up around its middle.
void RewireResults(MenuManager& menu, const char* operation, const Phrase& caption) {
    for (GameObject* row : {menu.objVictoryButtons.get(), menu.objFailButtons.get()}) {
        // Kept as a pointer because Repoint renames the object: a second search for "ButtonHome"
        // after it would find nothing.
        GameObject* home = FindChild(row, "ButtonHome");
        Repoint(home, menu, operation, caption);
        GameObject* next = FindChild(row, "ButtonNext");
        // A row without a next button already has its final layout, so it only gets the new target
        // and caption.
        if (!next) continue;
        next->SetActive(false);
        MoveTo(home, -90);
        MoveTo(FindChild(row, "ButtonRetry"), 90);
    }
}

// --- widgets of the dialogs

GameObject* Screen(GameObject* canvas, const char* name) {
    // The dim layer is the first child, so the panel added afterwards is drawn over it.
    GameObject* screen = MakeFill(name, canvas);
    auto* dim = MakeFill("Dim", screen)->AddComponent<Image>();
    dim->color = kDim;  // keeps the battlefield's taps away while choosing
    return screen;
}

GameObject* Panel(GameObject* screen, Vector2 size, const Phrase& title, const char* titleName = "Title") {
    Image* panel = MakeImage("Panel", screen, At(kCentre, {0, 0}, size), "ui.panel", Color::white());
    // The title is 60 narrower than the panel, which leaves 30 free on each side.
    MakeLabel(titleName, panel->gameObject(), At(kTop, {0, -40}, {size.x - 60, 56}), Say(title), 40, kGold);
    return panel->gameObject();
}

// Comes back active, while the dialog builders switch their selection dialog off, so this is the
// one on show when the build ends. The target must answer to "CloseToDialogInfo".
GameObject* InfoDialog(GameObject* canvas, const Phrase& title, const Phrase& text, GameObject* target) {
    GameObject* info = Screen(canvas, "objInfoDialog");
    GameObject* panel = Panel(info, {720, 400}, title);
    MakeLabel("Text", panel, At(kCentre, {0, 10}, {620, 200}), Say(text), 26, kCream);
    MakeButton("CloseToDialogInfo", panel, At(kBottom, {0, 60}, {200, 64}), "ui.button_green", target,
               "CloseToDialogInfo", Say(content::phrase::kOk));
    return info;
}

// Returns the number's label, still empty, for the caller to store in its select component. The
// box hangs by its right edge, 40 in from the panel's.
Text* PointsCounter(GameObject* panel) {
    GameObject* box = MakeRect("Points", panel, At(kTopRight, {-40, -40}, {220, 56}, {1, 0.5f}));
    MakeImage("Gem", box, At({0, 0.5f}, {24, 0}, {48, 48}), "mode.points", Color::white());
    MakeLabel("Caption", box, At({0, 0.5f}, {90, 12}, {90, 20}), Say(phrase::kPoints), 15, kCream);
    return MakeLabel("textPoints", box, At({0, 0.5f}, {90, -10}, {110, 34}), "", 30, kGold);
}

// A hint bubble with its own close button, over the cards.
GameObject* Hint(GameObject* panel, const char* name, const Phrase& text, GameObject* target, const char* closeOp) {
    Image* bubble = MakeImage(name, panel, At(kTop, {0, -100}, {640, 44}), "ui.panel_light", Color::white());
    // Shifted 20 to the left to clear the close button: in the 640 wide bubble the text runs from
    // 20 to 580 and the button from 596 to 632.
    MakeLabel("Text", bubble->gameObject(), At(kCentre, {-20, 0}, {560, 40}), Say(text), 22, Color{0.2f, 0.12f, 0.08f, 1});
    MakeButton(closeOp, bubble->gameObject(), At({1, 0.5f}, {-26, 0}, {36, 36}), "ui.button_red", target, closeOp, "x");
    return bubble->gameObject();
}

// A card button whose mark is hidden until picked; a press sends the mark to `operation`.
GameObject* Card(GameObject* parent, size_t index, Vector2 at, Vector2 size, const char* face, GameObject* target,
                 const char* operation, std::vector<Ref<GameObject>>& marks) {
    // Made without a target because its call needs an argument: the mark, added below once it
    // exists.
    Button* card = MakeButton("Card" + std::to_string(index), parent, At(kCentre, at, size), face, nullptr, "");
    Image* mark = MakeImage(MarkName(index), card->gameObject(), At(kTopRight, {-16, -16}, {40, 40}), "mode.check",
                            Color::white());
    mark->gameObject()->SetActive(false);
    card->onClick.AddCall(target, operation, mark->gameObject());
    // Cards have to be made in index order, so that a mark's place in this list agrees with the
    // number in its name.
    marks.push_back(mark->gameObject());
    return card->gameObject();
}

// A standing figure of the enemy's own rig: legs, body, arm and head, each sprite at its rig size.
void Portrait(GameObject* card, const EnemyData& enemy) {
    constexpr float kScale = 64;  // canvas units per world unit
    GameObject* box = MakeRect("Portrait", card, At(kCentre, {0, 14}, {90, 100}));
    const gfx::ArtRegistry& registry = gfx::ArtRegistry::Ensure(Runtime::Current());
    const auto part = [&](const char* name, const std::string& art, Vector2 at, Vector2 size) {
        // A rig without one of the parts is drawn without it instead of showing an empty image.
        if (!registry.Find(art)) return;
        Image* image = MakeImage(name, box, At(kCentre, at, size * kScale), nullptr, enemy.tint);
        // The sprite is asked for in world units while the rectangle is in canvas units, 64 times
        // as large.
        image->sprite = ArtSprite(art, size);
    };
    const std::string& rig = enemy.rig;
    // The line where legs and body meet. Parts are placed by their centres, so legs go half their
    // height below it and the body half its height above, and they join whatever the sizes: a leg
    // 0.5 units tall would be 32 on the canvas, centred at -18. The order of the calls is the
    // drawing order, from the back leg to the head.
    const float hipY = -2;
    part("LegBack", rig + ".leg_right", {5, hipY - art::kLegSize.y * kScale * 0.5f}, art::kLegSize);
    part("Leg", rig + ".leg_left", {-5, hipY - art::kLegSize.y * kScale * 0.5f}, art::kLegSize);
    part("Body", rig + ".body", {0, hipY + art::kBodySize.y * kScale * 0.5f}, art::kBodySize);
    part("Arm", rig + ".arm", {-8, hipY + 20}, art::kArmSize);
    part("Head", rig + ".head", {0, hipY + art::kBodySize.y * kScale + 10}, art::kHeadSize);
}

// "[Enemy] M12 Kamikaze Bomber" reads "Kamikaze Bomber": the bracket and the roster code go.
std::string ShortName(const std::string& name) {
    // With no bracket the whole name is kept.
    const size_t close = name.find("] ");
    std::string s = close == std::string::npos ? name : name.substr(close + 2);
    const size_t space = s.find(' ');
    // A code is an M, digits only, then the space. In "M12 Kamikaze Bomber" the first non-digit
    // after the M is the space at 3, so the code goes; in "Mini Warrior" it is the i at 1, so the
    // name stays. The minimum of 2 keeps an M with no digits behind it from counting. An empty
    // string has no space and stops the test before s[0] is read.
    const bool code = space != std::string::npos && space >= 2 && s[0] == 'M' &&
                      s.find_first_not_of("0123456789", 1) == space;
    return code ? s.substr(space + 1) : s;
}

// A roster code ("E4_2", "BOSS 7 (24)", "WITCH") means nothing to the player: a boss goes by the
// name its banner shows, other coded kinds by their look. Numbered robots keep their number,
// which tells them apart.
// The roster's plain names, as the cards show them in each language; numbered robots keep their number.
constexpr AttackerName kPlainNames[] = {
    {"Archerman", {"Archerman", "Arqueiro"}},
    {"Barbarian", {"Barbarian", "Bárbaro"}},
    {"Basic Skeleton", {"Basic Skeleton", "Esqueleto"}},
    {"Evil Mage", {"Evil Mage", "Mago Maligno"}},
    {"Giant hand", {"Giant Hand", "Mão Gigante"}},
    {"Heavy Warrior", {"Heavy Warrior", "Guerreiro Pesado"}},
    {"Kamikaze Bomber", {"Kamikaze Bomber", "Homem-Bomba"}},
    {"Marksmen", {"Marksmen", "Atiradores"}},
    {"Mini Warrior", {"Mini Warrior", "Mini Guerreiro"}},
    {"Peasant", {"Peasant", "Camponês"}},
};
constexpr Phrase kRobot{"Robot", "Robô"};

// Looks for an exact match first. For robots only the word is translated: substr(5) keeps the
// space and number, so "Robot 10" becomes "Robô 10". A name that fits neither comes back
// unchanged.
std::string PlainName(const std::string& shown) {
    for (const AttackerName& row : kPlainNames)
        if (row.key == shown) return Say(row.name);
    if (shown.rfind("Robot ", 0) == 0) return Say(kRobot) + shown.substr(5);
    return shown;
}

std::string CardName(const std::string& name, const EnemyData* enemy) {
    // Asked with the full roster name, before anything is cut from it.
    if (const Phrase* boss = BossName(name)) return Say(*boss);
    std::string shown = ShortName(name);
    if (shown.rfind("BOSS ", 0) == 0) {  // "BOSS M5 Nightmare Rider" reads "Nightmare Rider"
        // The added bracket gives ShortName something to cut off, so that it then tests "M5
        // Nightmare Rider" for a code. "BOSS 11" has none: the rest equals what went in, and the
        // name stays whole for the test below.
        const std::string rest = ShortName("] " + shown.substr(5));
        if (rest != shown.substr(5)) shown = rest;
    }
    // A digit, an underscore, an opening parenthesis or the lack of any small letter marks a code:
    // "E4_2" and "Pig 1" by the digit, "WITCH" by its capitals. The lambda takes an unsigned char
    // because islower is undefined for negative values.
    const bool code = shown.find_first_of("0123456789_(") != std::string::npos ||
                      std::none_of(shown.begin(), shown.end(), [](unsigned char c) { return std::islower(c); });
    if (!code || !enemy) return PlainName(shown);
    const Phrase* kind = KindName(enemy->rig);
    // "Robot 10" also counts as a code; when its rig has no kind name it falls through to
    // PlainName, which keeps the number.
    return kind ? Say(*kind) : PlainName(shown);
}

// The selection dialog is the level's opening: no banner shows behind it, and the HUD keeps the
// mode's title (the story's "LEVEL n" would name whatever story level was played last).
void DressOpening(MenuManager& menu, const std::string& title) {
    if (GameObject* banner = menu.StartUI.get()) banner->SetActive(false);
    menu.StartUI = nullptr;
    UI_UI* hud = menu.uiControl.get();
    if (!hud) return;
    if (Text* name = hud->levelName.get()) name->text = title;
    // Dropping the reference after writing is what protects the title: the label stays on screen,
    // but the HUD can no longer reach it to write over it.
    hud->levelName = nullptr;
}

// "EPIC 3" for 505, "LEGENDARY 2" for 515, "EPIC SIEGE" and "LAST LEGEND" for the special ones.
std::string ModeTitle(int level) {
    // The two special levels are tested first because they also lie in the ranges below, where 511
    // would read as number 6 and 521 as number 5. For 505 the sum is (505 - 501) / 2 + 1 = 3.
    if (level == 511) return Say(phrase::kEpicSpecialTitle);
    if (level == 521) return Say(phrase::kLegendarySpecialTitle);
    if (IsEpicLevel(level)) return Say(kEpicMode) + " " + std::to_string((level - 501) / 2 + 1);
    return Say(kLegendaryMode) + " " + std::to_string((level - 513) / 2 + 1);
}

// --- epic levels

void BuildEpicDialog(const Scene& scene, int level) {
    LevelEnemyManager* spawner = FindInScene<LevelEnemyManager>(scene);
    MenuManager* menu = FindInScene<MenuManager>(scene);
    if (!spawner || !menu) return;
    const std::vector<std::string>& choices = EpicChoices(level);
    // Replaces the spawner's own list with the level's choices, in the order of the cards, so
    // entry i and card i are the same enemy.
    spawner->objEnemies.clear();
    for (const std::string& name : choices) spawner->objEnemies.push_back(FindPrefab(name));
    // The pool is optional; a scene without one still gets its dialog.
    if (auto* pool = FindInScene<SpawnSystemHelper>(scene)) AddEnemyPool(*pool, choices);

    GameObject* canvas = GameObject::Create("SelectToEpicGame");
    canvas->AddComponent<Canvas>()->sortingOrder = kDialogOrder;
    auto* select = canvas->AddComponent<SelectToEpicGame>();
    select->levelEnemyManager = spawner;
    select->objLevelManager = spawner->gameObject();
    select->objButtonPause = menu->objButtonPause;
    select->LoadingUI = menu->LoadingUI;

    GameObject* dialog = Screen(canvas, "objEnemySelectedDialog");
    GameObject* panel = Panel(dialog, {1080, 620}, phrase::kEpicChoose);
    select->textPointToEpicGame = PointsCounter(panel);
    const EnemyRoster& roster = ShippedRoster();
    for (size_t i = 0; i < choices.size(); ++i) {
        // Four cards to a row, 250 apart: card 0 is at x -375, card 3 at 375 and card 5 at -125 in
        // the lower row. There are two rows only, so a ninth choice would land on top of the
        // fifth.
        const Vector2 at{-375.0f + 250.0f * static_cast<float>(i % 4), i < 4 ? 95.0f : -95.0f};
        GameObject* card = Card(panel, i, at, {200, 170}, "mode.card_epic", canvas, "SetButtonEnemyEpicMode",
                                select->objImageSelected);
        const EnemyData* enemy = roster.FindEnemy(choices[i]);
        // A choice unknown to the roster still gets its card, without a figure and with a name
        // made from its roster name alone.
        if (enemy) Portrait(card, *enemy);
        MakeLabel("Name", card, At(kBottom, {0, 22}, {190, 26}), CardName(choices[i], enemy), 18, kCream);
        // Filled in the same order as the marks, so one index serves both lists.
        select->textEnemyCounts.push_back(MakeLabel("Count", card, At(kTopLeft, {34, -24}, {60, 30}), "", 24, kGold));
    }
    MakeButton("LoadToMenu", panel, At(kBottomLeft, {110, 55}, {170, 60}), "ui.button_red", canvas, "LoadToMenu",
               Say(content::phrase::kBack));
    MakeButton("GoResetSelectEnemy", panel, At(kBottom, {-110, 55}, {190, 60}), "ui.button_blue", canvas,
               "GoResetSelectEnemy", Say(phrase::kReset));
    Button* ok = MakeButton("GoEnemyEpicMode", panel, At(kBottom, {110, 55}, {190, 60}), "ui.button_green", canvas,
                            "GoEnemyEpicMode", Say(content::phrase::kOk));
    select->buttonOk = ok;
    select->spriteToOkOn = ok->GetComponent<Image>()->sprite;
    // Only this image's sprite is stored; the 1 x 1 image itself stays in the panel.
    select->spriteToOkOff = MakeImage("OkOff", panel, At(kCentre, {0, 0}, {1, 1}), "ui.button", kOkOff)->sprite;
    select->objTutorialEpic = Hint(panel, "objTutorialEpic", phrase::kEpicHint, canvas, "CloseTutorialEpic");
    select->objEnemySelectedDialog = dialog;
    dialog->SetActive(false);
    select->objInfoDialog = InfoDialog(canvas, phrase::kEpicTitle, phrase::kEpicInfo, canvas);

    // Done after the spawner has been handed to the select component, whose objLevelManager keeps
    // the reference needed to switch it on again.
    spawner->gameObject()->SetActive(false);  // woken by OK
    // The attackers win by breaking the walls themselves: no gray wall to strengthen first.
    if (Image* bar = menu->myImageLifeBar.get()) bar->color = menu->myColorLifeBar;
    if (Image* gray = menu->imageIncreaseLifeGray.get()) gray->SetEnabled(false);
    if (GameObject* stronger = menu->objButtonStrongerCastle.get()) stronger->SetActive(false);
    if (GameObject* pause = menu->objButtonPause.get()) pause->SetActive(false);
    RewireResults(*menu, "LoadEpicMap", phrase::kMap);
    DressOpening(*menu, ModeTitle(level));
    // Losing here means the castle held out, so the fail screen's usual message is replaced.
    if (GameObject* message = FindChild(menu->FailUI.get(), "Message"))
        if (auto* label = message->GetComponent<Text>()) label->text = Say(phrase::kCastleHeld);
}

// --- legendary levels

struct Item {
    const char* icon;
    Phrase caption;
};

// The position ties everything together: entry i is shown on card i with the price kCosts[i], so
// the order must follow that table. An entry too many does not compile, but one too few would
// leave a null icon at the end.
const std::array<Item, SelectToLegendaryGame::kItems> kItems{{
    {"ui.icon_bomb", help::kBomb},
    {"ui.icon_castle", help::kCastleLife},
    {"ui.icon_slow", phrase::kItemSlow},
    {"ui.icon_shield", phrase::kItemShield},
    {"ui.icon_archer", help::kArchers},
    {"mode.icon_poison", help::kPoison},
    {"mode.icon_fire", phrase::kItemFire},
    {"ui.icon_bolt", phrase::kItemBolt},
    {"mode.icon_weapons", phrase::kItemWeapons},
    {"mode.icon_cannon", help::kCannons},
}};

// What the legendary items switch on starts hidden: the bomb booster, the castle-strengthening
// button (the real life behind the wall), the crossbows and the cannons.
void HideForPurchase(ArcherManager& archers, MenuManager& menu) {
    // The first two references are filled in here, while the weapons and cannons must already be
    // set by the time this runs. The loop goes over pointers to the references and skips the empty
    // ones.
    archers.objButtonBoost = FindChild(menu.gameObject(), "BoosterBomb");
    archers.objButtonLife = menu.objButtonStrongerCastle;
    for (const Ref<GameObject>* obj : {&archers.objButtonBoost, &archers.objButtonLife, &archers.objWeapons,
                                       &archers.objCannons})
        if (GameObject* g = obj->get()) g->SetActive(false);
}

void BuildLegendaryDialog(const Scene& scene, int level) {
    LevelEnemyManager* spawner = FindInScene<LevelEnemyManager>(scene);
    MenuManager* menu = FindInScene<MenuManager>(scene);
    ArcherManager* archers = FindInScene<ArcherManager>(scene);
    if (!spawner || !menu || !archers) return;
    // Runs only after all three components are found, so a level that gets no dialog does not lose
    // its boosters.
    HideForPurchase(*archers, *menu);

    GameObject* canvas = GameObject::Create("SelectToLegendaryGame");
    canvas->AddComponent<Canvas>()->sortingOrder = kDialogOrder;
    auto* select = canvas->AddComponent<SelectToLegendaryGame>();
    select->levelEnemyManager = spawner;
    select->objLevelManager = spawner->gameObject();
    select->objButtonPause = menu->objButtonPause;
    select->LoadingUI = menu->LoadingUI;
    if (GameObject* stronger = menu->objButtonStrongerCastle.get()) {
        select->buttonStronger = stronger->GetComponent<Button>();
        // A second lock beside the hidden object: showing the object again does not make the
        // button work until this component is enabled too.
        if (Button* b = select->buttonStronger.get()) b->SetEnabled(false);
    }

    GameObject* dialog = Screen(canvas, "objItemSelectedDialog");
    GameObject* panel = Panel(dialog, {1120, 620}, phrase::kLegendaryChoose);
    select->textPointToLegendaryGame = PointsCounter(panel);
    for (size_t i = 0; i < kItems.size(); ++i) {
        // Five cards to a row, 210 apart, so 180 wide cards leave gaps of 30. Card 7 is the third
        // of the lower row, at x 0 and y -95.
        const Vector2 at{-420.0f + 210.0f * static_cast<float>(i % 5), i < 5 ? 95.0f : -95.0f};
        GameObject* card = Card(panel, i, at, {180, 170}, "mode.card_legendary", canvas, "SetButtonItemLegendaryMode",
                                select->objImageSelected);
        MakeImage("Icon", card, At(kCentre, {0, 22}, {86, 86}), kItems[i].icon, Color::white());
        MakeLabel("Name", card, At(kBottom, {0, 40}, {170, 24}), Say(kItems[i].caption), 19, kCream);
        GameObject* cost = MakeRect("Cost", card, At(kBottom, {0, 16}, {120, 24}));
        MakeImage("Gem", cost, At({0, 0.5f}, {22, 0}, {22, 22}), "mode.points", Color::white());
        // The price is read from the game's own table, so the card cannot disagree with it.
        MakeLabel("Text", cost, At({0, 0.5f}, {74, 0}, {80, 24}),
                  std::to_string(SelectToLegendaryGame::kCosts[i]), 20, kGold);
    }
    MakeButton("LoadToMenu", panel, At(kBottomLeft, {110, 55}, {170, 60}), "ui.button_red", canvas, "LoadToMenu",
               Say(content::phrase::kBack));
    MakeButton("GoResetSelectItem", panel, At(kBottom, {-110, 55}, {190, 60}), "ui.button_blue", canvas,
               "GoResetSelectItem", Say(phrase::kReset));
    MakeButton("GoItemLegendaryMode", panel, At(kBottom, {110, 55}, {190, 60}), "ui.button_green", canvas,
               "GoItemLegendaryMode", Say(phrase::kStart));
    select->objTutorialLegendary =
        Hint(panel, "objTutorialLegendary", phrase::kLegendaryHint, canvas, "CloseTutorialLegendary");
    select->objItemSelectedDialog = dialog;
    if (auto* items = FindInScene<BoostItemUI>(scene)) items->objMenuLegendary = dialog;  // no item panel over it
    dialog->SetActive(false);
    select->objInfoDialog = InfoDialog(canvas, phrase::kLegendaryTitle, phrase::kLegendaryInfo, canvas);

    // The spawner's enemy list is left as it was built, since items are chosen here and not
    // enemies; the spawner is only put to sleep, with its reference kept in objLevelManager.
    spawner->gameObject()->SetActive(false);
    if (GameObject* pause = menu->objButtonPause.get()) pause->SetActive(false);
    RewireResults(*menu, "LoadLegendaryMap", phrase::kMap);
    DressOpening(*menu, ModeTitle(level));
}

// The finale goes on to the story's ending in the home scene; the final level back home.
void BuildFinalReturns(const Scene& scene, int level) {
    MenuManager* menu = FindInScene<MenuManager>(scene);
    if (!menu) return;
    // Only the victory row changes here, and only its next button. The fail row keeps its buttons
    // as they are.
    if (level == 201) {
        for (GameObject* row : {menu->objVictoryButtons.get()})
            if (GameObject* next = FindChild(row, "ButtonNext")) {
                // Takes the operation's name as Repoint does, but the button's caption stays.
                next->name = "LoadMainMenuFromFinalMode";
                if (auto* b = next->GetComponent<Button>()) {
                    b->onClick.calls.clear();
                    b->onClick.AddCall(menu->gameObject(), "LoadMainMenuFromFinalMode");
                }
            }
        return;
    }
    RewireResults(*menu, "LoadMainMenuFromInfernalMode", content::phrase::kHome);
}

}  // namespace

// The special levels 511 and 521 are included, each as the last of its range. The two ranges do
// not overlap, so a level belongs to one mode at most.
bool IsEpicLevel(int level) { return IsOddIn(level, 501, 511); }
bool IsLegendaryLevel(int level) { return IsOddIn(level, 513, 521); }

const std::vector<std::string>& EpicChoices(int level) {
    // These strings are keys, used as they stand to find the prefab, the roster entry and the
    // pool's enemies, so the spelling has to match the roster exactly. Each level lists eight, as
    // many as the dialog's grid holds.
    static const std::map<int, std::vector<std::string>> kChoices = {
        {501, {"[Enemy] M1 Basic Skeleton", "[Enemy] M6 Peasant", "[Enemy] Mini Warrior", "[Enemy] M15 Archerman",
               "[Enemy] M2 Barbarian", "[Enemy] M12 Kamikaze Bomber", "[BOSS] BOSS 1", "[BOSS] BOSS M5 Nightmare Rider"}},
        {503, {"[Enemy] Mini Warrior", "[Enemy] M15 Archerman", "[Enemy] M7 Evil Mage", "[Enemy] M2 Barbarian",
               "[Enemy] M6 Peasant", "[Enemy] M3 Heavy Warrior", "[BOSS] BOSS 2", "[BOSS] BOSS M10 The Grim Reaper"}},
        {505, {"[Enemy] M13 Marksmen", "[Enemy] M2 Barbarian", "[Enemy] M3 Heavy Warrior", "[Enemy] Pig 1",
               "[Enemy] M6 Peasant", "[Enemy] E4_2", "[BOSS] BOSS 1", "[Enemy] Robot 10"}},
        {507, {"[Enemy] M1 Basic Skeleton", "[Enemy] E2 (22)", "[Enemy] M6 Peasant", "[Enemy] Giant hand",
               "[Enemy] Mini Warrior", "[Enemy] Robot 6", "[BOSS] BOSS 3", "[BOSS] BOSS M9 Undead Summoner"}},
        {509, {"[Enemy] Mini Warrior", "[Enemy] M6 Peasant", "[Enemy] Robot 4", "[Enemy] Throw Bomber_2",
               "[Enemy] M1 Basic Skeleton", "[Enemy] Robot 10", "[BOSS] BOSS 6", "[BOSS] BOSS M11 The Skeleton King"}},
        {511, {"[Enemy] Mini Warrior", "[Enemy] M3 Heavy Warrior", "[BOSS] BOSS 11", "[Enemy] E4_2", "[BOSS] BOSS 22",
               "[BOSS] BOSS M17", "[BOSS] BOSS 7 (24)", "[BOSS] WITCH"}},
    };
    // Lets an unknown level return a reference that stays valid, to a list with nothing in it.
    static const std::vector<std::string> kNone;
    auto it = kChoices.find(level);
    return it == kChoices.end() ? kNone : it->second;
}

// The index comes first: card 3 gives "3_Selected".
std::string MarkName(size_t index) { return std::to_string(index) + "_Selected"; }

// Returns the work instead of doing it, because the scene arrives only when the step is called.
// Each lambda copies the level number, as the parameter is gone by then. Levels that belong to
// none of these groups get an empty list.
std::vector<SceneStep> ModeLevelSteps(int level) {
    if (IsEpicLevel(level)) return {[level](Scene& scene) { BuildEpicDialog(scene, level); }};
    if (IsLegendaryLevel(level)) return {[level](Scene& scene) { BuildLegendaryDialog(scene, level); }};
    if (level == 201 || level == 202) return {[level](Scene& scene) { BuildFinalReturns(scene, level); }};
    return {};
}

}  // namespace bowhold::content::modes
