/*
 * Builds the help widgets and hands them to three components, BoostItemUI, InLevelShop and
 * InLevelSpecials, that hold references to one another's objects. BuildLevelHelp runs the job: it
 * makes a canvas, looks up the menu and its HUD, then adds each component and lets the helpers
 * fill its fields. A click sends an operation, by name, to the object that holds the component.
 * Order matters, because later steps copy references that earlier ones set. The repeated parts
 * come from tables that are walked by index next to lists of fields, so a table and its fields
 * must keep the same order.
 */
#include "content/ui/LevelHelpPanels.h"

#include <string>

#include "content/enemies/EnemyArt.h"
#include "content/ui/HelpText.h"
#include "content/ui/HelpWidgets.h"
#include "content/ui/InLevelShopPanels.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/defence/ArcherManager.h"
#include "game/level_ui/BoostItemUI.h"
#include "game/level_ui/InLevelShop.h"
#include "game/level_ui/InLevelSpecials.h"
#include "game/level_ui/MenuManager.h"

namespace bowhold::content {
namespace {

constexpr int kHelpOrder = 15;  // over the HUD and the result screens, under the pause panel
// Row n of the column sits at y = -116 - 72n, so row 0 is at -116 and row 3 at -332. With buttons
// 64 high, a step of 72 leaves 8 between neighbours.
constexpr float kColumnX = -44, kColumnTop = -116, kColumnStep = 72;
constexpr Vector2 kColumnButton{64, 64};
constexpr Vector2 kCardSize{124, 120};

// Returns the first match in the scene's object order, or null when no object has the component,
// so callers have to check the result.
template <class T>
T* FindInScene(const Scene& scene) {
    for (GameObject* obj : scene.Objects())
        if (T* t = obj->GetComponent<T>()) return t;
    return nullptr;
}

// The HUD's right column, under the pause button.
Button* ColumnButton(const char* name, GameObject* hud, int row, const char* art, GameObject* target,
                     const char* operation, MessageArg arg = {}) {
    const Place place = HelpAt(kTopRight, {kColumnX, kColumnTop - kColumnStep * static_cast<float>(row)}, kColumnButton);
    Button* button = MakeButton(name, hud, place, art, nullptr, "");
    // The arg travels with the call: the potions and shop entries pass true, while the item button
    // leaves it at the default.
    button->onClick.AddCall(target, operation, std::move(arg));
    return button;
}

// What tells one arrow item from another. The panel card and the active icon are both built from
// the same entry, and the operation is sent to BoostItemUI's object when the card's button is
// clicked.
struct ItemLook {
    const char* prefix;  // of the fields: DA, TA, PA, FA
    const char* icon;
    Phrase name;
    const char* operation;
};

// The index is shared with FieldsOf, which has to list the items in the same order.
// BuildActiveIcons also relies on it: entries 0 and 1 take the first place, 2 and 3 the second.
// The operations are looked up by their text, so their spelling must match the receiver's exactly.
const ItemLook kItems[] = {
    {"DA", "ui.item_double", help::kDouble, "ActiveDoubleArror"},
    {"TA", "ui.item_triple", help::kTriple, "ActiveTripleArrow"},
    {"PA", "ui.item_poison", help::kPoison, "ActivePoisonArrow"},
    {"FA", "ui.item_freeze", help::kFreeze, "ActiveFrezzeArrow"},
};

// Points at the members of one BoostItemUI, so writing through a pointer wires the component
// itself. Use it only while that component lives.
struct ItemFields {
    Ref<Text>* remain;
    Ref<Button>* button;
    Ref<GameObject>* icon;
    Ref<Text>* timer;
};

// Maps an item's index to its four fields, so that the loops below can treat the items alike.
// Callers pass 0 to 3; the default case stands for 3.
ItemFields FieldsOf(BoostItemUI& ui, int i) {
    switch (i) {
        case 0: return {&ui.DA_remainTxt, &ui.DA_Button, &ui.DA_Icon, &ui.DA_timerTxt};
        case 1: return {&ui.TA_remainTxt, &ui.TA_Button, &ui.TA_Icon, &ui.TA_timerTxt};
        case 2: return {&ui.PA_remainTxt, &ui.PA_Button, &ui.PA_Icon, &ui.PA_timerTxt};
        default: return {&ui.FA_remainTxt, &ui.FA_Button, &ui.FA_Icon, &ui.FA_timerTxt};
    }
}

// Joins the two parts into an object name, for example "DA" and "_Card" into "DA_Card".
std::string Field(const char* prefix, const char* rest) { return std::string(prefix) + rest; }

// The panel pops out of its button, to the left of the HUD's column.
void BuildItemPanel(GameObject* canvas, BoostItemUI& ui) {
    GameObject* panel = MakeRect(kBoostItemPanel, canvas, HelpAt(kTopRight, {-88, kColumnTop - 44}, {580, 172}, {1, 0.5f}));
    panel->AddComponent<Image>()->sprite = ArtSprite("ui.panel", {1, 1});
    MakeLabel("Title", panel, HelpAt(kTop, {0, -22}, {520, 30}), Say(help::kArrowItems), 22, kHelpGold);
    // The cards' x runs -201, -67, 67, 201: a step of 134 with cards 124 wide leaves 10 between
    // them, even on both sides of the panel's centre.
    for (int i = 0; i < 4; ++i) {
        const ItemLook& look = kItems[i];
        const ItemFields f = FieldsOf(ui, i);
        // The icon is the button's face, so a spent or blocked item fades.
        GameObject* card = MakeRect(Field(look.prefix, "_Card"), panel,
                                    HelpAt(kCentre, {-201 + 134.0f * static_cast<float>(i), -14}, kCardSize));
        Button* button = MakeButton(Field(look.prefix, "_Button"), card, HelpAt(kTop, {0, -44}, {88, 88}), look.icon,
                                    ui.gameObject(), look.operation);
        MakeLabel("Name", card, HelpAt(kBottom, {0, 14}, {124, 26}), Say(look.name), 18, kHelpCream);
        // The count hangs on the button rather than on the card, so it moves with the icon. The
        // "0" is only a starting text.
        Text* remain = MakeLabel(Field(look.prefix, "_remainTxt"), button->gameObject(),
                                 HelpAt(kTopRight, {-4, -6}, {40, 30}), "0", 22, kHelpGold);
        *f.remain = remain;
        *f.button = button;
    }
    // BoostItemUI keeps the animator, not the panel, so other code gets to the panel through the
    // animator's object, as the tutorial card's builder does.
    ui.boostItemAnim = AddToggleAnim(*panel, "show", false);
    panel->SetActive(false);
}

// The items in force, with their seconds left, under the HUD's bars: the arrow-count items share
// the first place and the ability items the second, as they share their slots.
void BuildActiveIcons(GameObject* hud, BoostItemUI& ui) {
    GameObject* row = MakeRect("activeIcons", hud, HelpAt(kTopLeft, {300, -110}, {140, 60}, {0, 0.5f}));
    for (int i = 0; i < 4; ++i) {
        const ItemFields f = FieldsOf(ui, i);
        // Double and triple both land at x = 30, poison and freeze both at x = 100. Two icons in
        // one place would cover each other, so only one of each pair should be shown at a time.
        const float x = 30 + (i < 2 ? 0.0f : 70.0f);
        Image* icon = MakeImage(Field(kItems[i].prefix, "_Icon"), row, HelpAt({0, 0.5f}, {x, 0}, {56, 56}),
                                kItems[i].icon, Color::white());
        *f.icon = icon->gameObject();
        *f.timer = MakeLabel(Field(kItems[i].prefix, "_timerTxt"), icon->gameObject(),
                             HelpAt(kBottomRight, {-6, 6}, {40, 26}), "", 20, Color::white());
        // The icon and its row both start inactive, so showing an item means switching on the row
        // as well as the icon.
        icon->gameObject()->SetActive(false);
    }
    ui.activeIcons = row;
    row->SetActive(false);
}

// Hidden: the level that brings the arrow items in shows it (the hints of the early levels), and
// opening the panel spends it.
void BuildItemsHint(GameObject* canvas, BoostItemUI& ui) {
    GameObject* hint = MakePointer("objTuorial", canvas, HelpAt(kTopRight, {-120, kColumnTop}, {64, 64}),
                                   "ui.pointer_right", Say(help::kArrowItemsHint), {-150, 0});
    // Depends on the order in which MakePointer adds its children: the last is taken as the words
    // and widened here, the first is kept below as the image. A child added at either end would
    // break this.
    if (GameObject* words = hint->transform().children().back()->gameObject())
        RectTransform::Of(*words)->sizeDelta = {220, 44};
    ui.objTuorial = hint;
    ui.objTutorialImge = hint->transform().children().front()->gameObject();
}

// One special's button and the pointer that explains it. name and pointer become object names,
// words is the pointer's text, and operation is sent to the menu's object on a click.
struct SpecialLook {
    const char* name;
    const char* pointer;
    const char* icon;
    const char* operation;
    Phrase words;
};

// Keep this order in step with the buttons and pointers lists in BuildSpecials, or a button would
// be stored in another special's field.
const SpecialLook kSpecials[] = {
    {"objSpecialLife", "objTutoralUseSpecialLife", "ui.special_life", "UseSpecialLife", help::kUseSpecialLife},
    {"objSpecialArcher", "objTutoralUseSpecialArcher", "ui.special_archer", "UseSpecialArcher",
     help::kUseSpecialArcher},
    {"objSpecialArow", "objTutoralUseSpecialArow", "ui.special_arow", "UseSpecialArow", help::kUseSpecialArow},
    {"objSpecialSlow", "objTutoralUseSpecialSlow", "ui.special_slow", "UseSpecialSlow", help::kUseSpecialSlow},
    {"objSpecialForce", "objTutoralUseSpecialForce", "ui.special_force", "UseSpecialForce", help::kUseSpecialForce},
};

// A row along the bottom, between the arrow rain's corner and the boosters.
void BuildSpecials(GameObject* hud, GameObject* canvas, MenuManager& menu, InLevelSpecials& specials) {
    // The two lists hold the addresses of the component's fields, entry by entry in the order of
    // kSpecials, so that one loop can fill them all.
    Ref<GameObject>* buttons[] = {&specials.objSpecialLife, &specials.objSpecialArcher, &specials.objSpecialArow,
                                  &specials.objSpecialSlow, &specials.objSpecialForce};
    Ref<GameObject>* pointers[] = {&specials.objTutoralUseSpecialLife, &specials.objTutoralUseSpecialArcher,
                                   &specials.objTutoralUseSpecialArow, &specials.objTutoralUseSpecialSlow,
                                   &specials.objTutoralUseSpecialForce};
    for (int i = 0; i < 5; ++i) {
        const SpecialLook& look = kSpecials[i];
        // x runs 200, 286, 372, 458, 544. Buttons 76 wide at a step of 86 leave 10 between them,
        // and each pointer goes 92 above its button, at y = 158.
        const Vector2 at{200 + 86.0f * static_cast<float>(i), 66};
        Button* button =
            MakeButton(look.name, hud, HelpAt(kBottomLeft, at, {76, 76}), look.icon, menu.gameObject(), look.operation);
        AddToggleAnim(*button->gameObject(), "on", true)->SetBool("on", true);
        // Each button starts hidden, with its animator's bool already set, so whoever shows it
        // only has to activate the object.
        button->gameObject()->SetActive(false);
        *buttons[i] = button->gameObject();
        *pointers[i] = MakePointer(look.pointer, canvas, HelpAt(kBottomLeft, at + Vector2{0, 92}, {64, 64}),
                                   "ui.pointer_down", Say(look.words), {170, 70});
    }
    // The menu needs its own reference to this pointer: the tutorial card's builder reads it from
    // the menu when it gathers the other panels.
    menu.objTutoralUseSpecialLife = specials.objTutoralUseSpecialLife;
}

// A look that stays on the field while a special holds, pulsing where the special's own burst shows.
GameObject* FieldLook(const char* name, const Ref<GameObject>& burst, const char* art) {
    // Without a burst there is no place to put the look, so the caller's field ends up null.
    const GameObject* at = burst.get();
    if (!at) return nullptr;
    GameObject* obj = GameObject::Create(name);
    // The position is copied once, at build time; the look does not follow the burst if that moves
    // later.
    obj->transform().SetPosition(at->transform().position());
    auto* sprite = obj->AddComponent<SpriteRenderer>();
    sprite->sprite = ArtSprite(art, {15, 1.4f}, {0.5f, 0});
    const SpriteRenderer* burstSprite = at->GetComponent<SpriteRenderer>();
    // Takes the burst's sorting order so that both sit at the same depth on the field, or 0 when
    // the burst has no sprite.
    sprite->sortingOrder = burstSprite ? burstSprite->sortingOrder : 0;
    AddToggleAnim(*obj, "on", true)->SetBool("on", true);
    obj->SetActive(false);
    return obj;
}

// The specials in force, with their seconds left, beside the arrow items'.
void BuildInForce(GameObject* hud, InLevelSpecials& specials, const ArcherManager* archers) {
    // The arrow items' row starts at x = 300 and is 140 wide, so it ends at 440 and this one
    // begins 10 further on.
    GameObject* row = MakeRect("SpecialsInForce", hud, HelpAt(kTopLeft, {450, -110}, {140, 60}, {0, 0.5f}));
    // Ties a special's icon to the two fields of the component that the loop fills, its object and
    // its seconds label.
    struct Look {
        const char* name;
        const char* icon;
        Ref<GameObject>* obj;
        Ref<Text>* label;
    };
    const Look looks[] = {{"iconSlowInForce", "ui.special_slow", &specials.iconSlowInForce, &specials.textSlowInForce},
                          {"iconForceInForce", "ui.special_force", &specials.iconForceInForce,
                           &specials.textForceInForce}};
    for (int i = 0; i < 2; ++i) {
        Image* icon = MakeImage(looks[i].name, row, HelpAt({0, 0.5f}, {30 + 70.0f * static_cast<float>(i), 0}, {56, 56}),
                                looks[i].icon, Color::white());
        *looks[i].label = MakeLabel("Seconds", icon->gameObject(), HelpAt(kBottomRight, {-6, 6}, {40, 26}), "", 20);
        *looks[i].obj = icon->gameObject();
        // Only the icons are hidden here; the row stays active, so each icon can be shown by
        // itself.
        icon->gameObject()->SetActive(false);
    }
    // The icons work without an ArcherManager, but the field looks take their places from its
    // bursts, so they are left unset.
    if (!archers) return;
    specials.objSlowInForce = FieldLook("SlowInForce", archers->objSuperSpecialSlow, "fx.slow_field");
    specials.objForceInForce = FieldLook("ForceInForce", archers->objSuperSpecialForce, "fx.force_field");
}

}  // namespace

LevelHelp BuildLevelHelp() {
    LevelHelp out;
    GameObject* canvas = GameObject::Create(kLevelHelpCanvas);
    canvas->AddComponent<Canvas>()->sortingOrder = kHelpOrder;
    out.canvas = canvas;
    MenuManager* menu = FindInScene<MenuManager>(*canvas->scene());
    // With no menu or HUD to complete, the result carries the canvas alone and its other pointers
    // stay null; callers have to check them.
    if (!menu || !menu->UI) return out;
    GameObject* hud = menu->UI.get();

    // The component gets an object of its own on the help canvas, and the HUD button below sends
    // its click there. The shop and the specials go on the menu's object instead, because their
    // buttons send to that.
    auto* items = MakeFill(kBoostItemObject, canvas)->AddComponent<BoostItemUI>();
    out.items = items;
    out.itemsButton = ColumnButton(kBoostButton, hud, 0, "ui.icon_items", items->gameObject(), "BoostItem");
    items->boostButtonAnim = AddToggleAnim(*out.itemsButton->gameObject(), "on", true);
    BuildItemPanel(canvas, *items);
    BuildActiveIcons(hud, *items);
    BuildItemsHint(canvas, *items);
    items->objMenuPause = menu->PauseUI;

    auto* shop = menu->gameObject()->AddComponent<InLevelShop>();
    out.shop = shop;
    Button* potions = ColumnButton("buttonPotions", hud, 1, "ui.icon_potions", menu->gameObject(), "OpenPotionsPanel", true);
    Button* shop1 = ColumnButton("buttonShop1", hud, 2, "ui.icon_shop1", menu->gameObject(), "OpenExtraPanel1", true);
    Button* shop2 = ColumnButton("buttonShop2", hud, 3, "ui.icon_shop2", menu->gameObject(), "OpenExtraPanel2", true);
    // The shop and the menu share the same entry buttons. Further down BoostItemUI gets their
    // images and InLevelSpecials the buttons themselves, so replacing one means updating all four
    // holders.
    shop->objButtonPotions = menu->objButtonPotions = potions->gameObject();
    shop->objButtonShop1 = menu->objButtonShop1 = shop1->gameObject();
    shop->objButtonShop2 = menu->objButtonShop2 = shop2->gameObject();
    shop->objMenuPause = menu->PauseUI;
    BuildInLevelShopPanels(canvas, *menu, *shop);
    // Read only after BuildInLevelShopPanels, which is handed the shop to complete; copied
    // earlier, these references could still be empty.
    items->objMenuPotions = shop->objPotionsPanel;
    items->objMenuExtra = shop->objExtraPanel1;
    // The three entries start hidden, while the arrow-item button is left as it was made.
    for (Button* b : {potions, shop1, shop2}) b->gameObject()->SetActive(false);
    items->imagePotions = potions->GetComponent<Image>();
    items->imageShop1 = shop1->GetComponent<Image>();
    items->imageShop2 = shop2->GetComponent<Image>();
    // A menu may have no pause button object, and then imagePause stays unset.
    if (GameObject* pause = menu->objButtonPause.get()) items->imagePause = pause->GetComponent<Image>();

    auto* specials = menu->gameObject()->AddComponent<InLevelSpecials>();
    out.specials = specials;
    BuildSpecials(hud, canvas, *menu, *specials);
    BuildInForce(hud, *specials, FindInScene<ArcherManager>(*canvas->scene()));
    specials->buttonPause = menu->buttonPause;
    specials->buttonBoost = out.itemsButton;
    specials->buttonPotions = potions;
    specials->buttonShop1 = shop1;
    specials->buttonShop2 = shop2;
    specials->BoostItemUI = items;
    return out;
}

}  // namespace bowhold::content
