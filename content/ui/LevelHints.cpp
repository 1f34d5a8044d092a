/*
 * Adds the hints of the early levels: a strip of words, on the first of them also a tutorial card,
 * and a keeper for the bomb hint. BuildLevelHints checks the level, finds the help canvas and the
 * menu, and calls the three builders in turn. BuildLevelHelp has to run first, because the canvas,
 * the item pointer and several of the panels listed for the card come from it. Whatever else a
 * builder looks up in the scene may be absent, and then that part is left out.
 */
#include "content/ui/LevelHints.h"

#include "content/ui/HelpText.h"
#include "content/ui/HelpWidgets.h"
#include "content/ui/LevelHelpPanels.h"
#include "content/enemies/EnemyArt.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/defence/ArcherManager.h"
#include "game/defence/SpecialBoosters.h"
#include "game/level_ui/BoostItemUI.h"
#include "game/level_ui/CloseTutorial.h"
#include "game/level_ui/DisableDialog.h"
#include "game/level_ui/DisableTutorialBomb.h"
#include "game/level_ui/MenuManager.h"
#include "game/level_ui/Tutorial.h"

namespace bowhold::content {
namespace {

constexpr Color kDim{0, 0, 0, 0.55f};

// Gives the first match or null; each caller here tests the result before using it.
template <class T>
T* FindInScene(const Scene& scene) {
    for (GameObject* obj : scene.Objects())
        if (T* t = obj->GetComponent<T>()) return t;
    return nullptr;
}

// Searches by name because a scene holds more than one canvas, and a search by component could
// return the level flow's.
GameObject* HelpCanvas(const Scene& scene) {
    for (GameObject* obj : scene.Objects())
        if (obj->name == kLevelHelpCanvas) return obj;
    return nullptr;
}

// Levels 1 and 2 are where a fresh store starts ("LevelReached" is 2 then): their hints show to
// everyone. From level 3 on a hint is for the player who has not yet won its level.
void BuildDialog(GameObject* canvas, const Scene& scene, int level) {
    GameObject* dialog = MakeRect(kHintDialogName, canvas, HelpAt(kTop, {0, -196}, {780, 70}));
    auto* back = dialog->AddComponent<Image>();
    back->color = kHelpStrip;
    back->raycastTarget = false;  // the taps and swipes it asks for go through
    // Levels count from 1 and the table from 0, so level 1 reads kHints[0]. The range check in
    // BuildLevelHints keeps the index from going below zero.
    MakeLabel("Text", dialog, HelpAt(kCentre, {0, 0}, {750, 66}), Say(help::kHints[level - 1]), 24, kHelpGold);
    auto* hint = dialog->AddComponent<DisableDialog>();
    hint->myCurrentLevel = level;
    hint->isDisabledDialog = level > 2;
    if (level == kLastHintLevel) {
        // The arrow items arrive here: the pointer at their button follows the words and stays
        // until the player opens the panel.
        hint->isSpecialEnable = true;
        // The pointer was made by BuildLevelHelp; without a BoostItemUI in the scene the dialog
        // simply has none to follow it.
        if (const BoostItemUI* items = FindInScene<BoostItemUI>(scene)) hint->objItensDialog = items->objTuorial;
    }
}

void BuildCard(GameObject* canvas, MenuManager& menu, int level) {
    GameObject* card = MakeFill("objTutorial", canvas);
    MakeFill("Dim", card)->AddComponent<Image>()->color = kDim;
    GameObject* panel = MakeRect("Panel", card, HelpAt(kCentre, {0, 20}, {680, 360}));
    panel->AddComponent<Image>()->sprite = ArtSprite("ui.panel", {1, 1});
    MakeLabel("Title", panel, HelpAt(kTop, {0, -44}, {600, 50}), Say(help::kCardTitle), 38, kHelpGold);
    Text* words = MakeLabel("textTutorial", panel, HelpAt(kCentre, {0, 10}, {600, 150}), Say(help::kCards[level - 1]),
                            26, kHelpCream);
    auto* group = card->AddComponent<CanvasGroup>();
    // Tutorial sits on an object of its own, outside the card, so hiding the card does not switch
    // off the component that must show it again.
    auto* tutorial = GameObject::Create(kTutorialObject)->AddComponent<Tutorial>();
    MakeButton("HideTutorial", panel, HelpAt(kBottom, {0, 52}, {220, 62}), "ui.button_green",
                            tutorial->gameObject(), "HideTutorial", Say(help::kGotIt));
    GameObject* nudge = MakePointer("CloseTutorial", panel, HelpAt(kBottom, {170, 52}, {56, 56}), "ui.pointer_right",
                                    "", {});
    // This is the place that counts, replacing the x of 170 given above. The button is 220 wide
    // about the centre, so -170 puts the pointer to its left, pointing right at it.
    RectTransform::Of(*nudge)->anchoredPosition = {-170, 52};
    // Made active in its own right, so it appears together with the card, which is hidden as a
    // whole below.
    nudge->SetActive(true);
    nudge->AddComponent<CloseTutorial>();
    card->SetActive(false);
    tutorial->canvasG = group;
    tutorial->textTutorial = words;
    tutorial->objTutorial = card;
    // Opens the card again on demand, beside the level's title.
    Button* again = MakeButton("objButtonImpulse", menu.UI.get(), HelpAt(kTop, {250, -24}, {44, 44}), "ui.button_blue",
                               tutorial->gameObject(), "ShowTutorial", "?");
    again->gameObject()->SetActive(false);
    tutorial->objButtonImpulse = again->gameObject();
    menu.objTutorial = card;
    menu.objTutorialImage = panel;
    // Unset references are skipped. The list is filled once, here, so a panel given to the menu
    // later will not be in it.
    for (const Ref<GameObject>* other : {&menu.objPotionsPanel, &menu.objExtraPanel1, &menu.objExtraPanel2,
                                         &menu.objTutoralUseSpecialLife, &menu.objTutorialStronger,
                                         &menu.objDialogTutorialLifeGray})
        if (*other) tutorial->objOtherPanels.push_back(*other);
    if (const ArcherManager* archers = FindInScene<ArcherManager>(*card->scene()); archers && archers->objTutorialToTired)
        tutorial->objOtherPanels.push_back(archers->objTutorialToTired);
    // BoostItemUI holds its panel only through the animator, so the panel's object is taken from
    // there.
    if (const BoostItemUI* items = FindInScene<BoostItemUI>(*card->scene()))
        if (const Animator* panelAnim = items->boostItemAnim.get())
            tutorial->objOtherPanels.emplace_back(panelAnim->gameObject());
}

// The boosters show and hide the bomb hint; a holder of its own lets the keeper hide it on top.
void BuildBombKeeper(GameObject* root, const Scene& scene, MenuManager& menu) {
    SpecialBoosters* boosters = FindInScene<SpecialBoosters>(scene);
    GameObject* hint = boosters ? boosters->objTutorialBomb.get() : nullptr;
    if (!hint) return;
    // The holder goes under the hint's present parent, so it must be made before the hint is moved
    // into it. Passing false keeps the hint's local layout, now measured against the holder.
    GameObject* holder = MakeFill("TutorialBombHolder", hint->transform().parent()->gameObject());
    hint->transform().SetParent(&holder->transform(), false);
    // The keeper lives under the hints' root and not on the holder, so it keeps running while the
    // holder is hidden.
    auto* keeper = GameObject::Create("DisableTutorialBomb", root)->AddComponent<DisableTutorialBomb>();
    keeper->objTutorialBomb = holder;
    keeper->objMenuPase = menu.PauseUI;
}

}  // namespace

void BuildLevelHints(int level) {
    // Levels outside the range get nothing, not even the root object. The check also guards the
    // table lookups, which use level - 1.
    if (level < 1 || level > kLastHintLevel) return;
    // Made before the lookups because the scene they search is reached through it; it later
    // becomes the parent of the bomb keeper.
    GameObject* root = GameObject::Create("LevelHints");
    const Scene& scene = *root->scene();
    GameObject* canvas = HelpCanvas(scene);
    MenuManager* menu = FindInScene<MenuManager>(scene);
    if (!canvas || !menu) return;
    BuildDialog(canvas, scene, level);
    if (level <= kLastCardLevel) BuildCard(canvas, *menu, level);
    BuildBombKeeper(root, scene, *menu);
}

}  // namespace bowhold::content
