/*
 * Lets the player spend owned arrow items and times their effects. A table describes each item's
 * widgets, stock functions and effect, so one Use and one Countdown serve all four. BoostItem
 * opens the panel and slows the game; Use takes one from the stock, disables the rival buttons,
 * sets the archer, closes the panel and starts the countdown, which undoes the effect and enables
 * the buttons again. The panel's open state is kept in its animator's "show" flag, and closing
 * restores normal speed only when that flag is set.
 */
#include "game/level_ui/BoostItemUI.h"

#include <initializer_list>

#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalValue.h"
#include "game/defence/ArcherManager.h"
#include "game/services/SoundManager.h"

namespace bowhold {

// One item's widgets, stock and effect. `slotmates` are the items whose buttons its use disables
// and its end enables again.
struct BoostItemUI::Slot {
    // Pointers to members, applied to the panel with this->*, so the shared table holds no widgets
    // of its own.
    Ref<Text> BoostItemUI::*remain;
    Ref<Button> BoostItemUI::*button;
    Ref<GameObject> BoostItemUI::*icon;
    Ref<Text> BoostItemUI::*timer;
    int BoostItemUI::*duration;
    float BoostItemUI::*counter;
    int (*stock)();
    void (*setStock)(int);
    bool arrowCount;  // the arrow-count slot, else the ability slot
    ARCHER_FIRE_ARROWS arrows;
    ARCHER_ABILITY ability;
    // Double disables only itself, which leaves triple free to take over from it; the other three
    // disable both items of their slot.
    std::initializer_list<Item> disables;
    std::initializer_list<Item> slotmates;
};

namespace {

void Show(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* g = obj.get()) g->SetActive(shown);
}

// Asks for visibility in the hierarchy, so a menu under a hidden parent does not count as shown.
bool Shown(const Ref<GameObject>& obj) {
    const GameObject* g = obj.get();
    return g && g->activeInHierarchy();
}

void SetText(const Ref<Text>& label, int value) {
    if (Text* t = label.get()) t->text = std::to_string(value);
}

void ResetTaps() {
    if (ArcherManager* archers = ArcherManager::Instance) archers->clickCount = 0;
}

}  // namespace

// The item's enum value is the row index, so the rows must keep the order Double, Triple, Poison,
// Freeze.
const BoostItemUI::Slot& BoostItemUI::SlotOf(Item item) {
    using I = Item;
    static const Slot kSlots[] = {
        {&BoostItemUI::DA_remainTxt, &BoostItemUI::DA_Button, &BoostItemUI::DA_Icon, &BoostItemUI::DA_timerTxt,
         &BoostItemUI::DA_Time, &BoostItemUI::DA_TimeCounter, GlobalValue::ItemDoubleArrow,
         GlobalValue::SetItemDoubleArrow, true, ARCHER_FIRE_ARROWS::DOUBLE, ARCHER_ABILITY::NONE, {I::Double},
         {I::Double}},
        {&BoostItemUI::TA_remainTxt, &BoostItemUI::TA_Button, &BoostItemUI::TA_Icon, &BoostItemUI::TA_timerTxt,
         &BoostItemUI::TA_Time, &BoostItemUI::TA_TimeCounter, GlobalValue::ItemTripleArrow,
         GlobalValue::SetItemTripleArrow, true, ARCHER_FIRE_ARROWS::TRIPLE, ARCHER_ABILITY::NONE,
         {I::Triple, I::Double}, {I::Triple, I::Double}},
        {&BoostItemUI::PA_remainTxt, &BoostItemUI::PA_Button, &BoostItemUI::PA_Icon, &BoostItemUI::PA_timerTxt,
         &BoostItemUI::PA_Time, &BoostItemUI::PA_TimeCounter, GlobalValue::ItemPoison, GlobalValue::SetItemPoison,
         false, ARCHER_FIRE_ARROWS::ONE, ARCHER_ABILITY::POSION, {I::Poison, I::Freeze}, {I::Poison, I::Freeze}},
        {&BoostItemUI::FA_remainTxt, &BoostItemUI::FA_Button, &BoostItemUI::FA_Icon, &BoostItemUI::FA_timerTxt,
         &BoostItemUI::FA_Time, &BoostItemUI::FA_TimeCounter, GlobalValue::ItemFreeze, GlobalValue::SetItemFreeze,
         false, ARCHER_FIRE_ARROWS::ONE, ARCHER_ABILITY::FREEZE, {I::Freeze, I::Poison}, {I::Poison, I::Freeze}},
    };
    return kSlots[static_cast<int>(item)];
}

void BoostItemUI::Awake() {
    Bind("BoostItem", [this] { BoostItem(); });
    Bind("HideBoostPanel", [this] { HideBoostPanel(); });
    Bind("ActiveDoubleArror", [this] { ActiveDoubleArror(); });
    Bind("ActiveTripleArrow", [this] { ActiveTripleArrow(); });
    Bind("ActivePoisonArrow", [this] { ActivePoisonArrow(); });
    Bind("ActiveFrezzeArrow", [this] { ActiveFrezzeArrow(); });
}

void BoostItemUI::Start() {
    for (Item item : {Item::Double, Item::Triple, Item::Poison, Item::Freeze}) {
        const Slot& s = SlotOf(item);
        SetText(this->*s.remain, s.stock());
        // An item with no stock starts with its button disabled; EnableSlotButtons applies the
        // same rule when an effect ends.
        if (Button* b = (this->*s.button).get()) b->interactable = s.stock() > 0;
        Show(this->*s.icon, false);
    }
}

// The icons live in the container: their own switch says whether they run.
void BoostItemUI::Update() {
    // activeInHierarchy would not do here: it is false for every icon while the container is off,
    // so the container could never come back on.
    auto on = [](const Ref<GameObject>& icon) { return icon && icon->activeSelf(); };
    const bool any = on(DA_Icon) || on(TA_Icon) || on(PA_Icon) || on(FA_Icon);
    if (GameObject* icons = activeIcons.get(); icons && icons->activeSelf() != any) icons->SetActive(any);
    // The back key closes the open panel. The in-level menu, made before this panel, has already
    // passed on the key at this frame's quarter speed, so it does not pause as well.
    if (IsOpen() && (Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::B))) HideBoostPanel();
}

bool BoostItemUI::IsOpen() const {
    const Animator* anim = boostItemAnim.get();
    return anim && anim->GetBool("show");
}

void BoostItemUI::ShowPanel(bool shown) {
    if (Animator* anim = boostItemAnim.get()) {
        if (shown) anim->gameObject()->SetActive(true);
        // IsOpen reads this flag and not the object's visibility, so closing has to clear it as
        // well as hide the object.
        anim->SetBool("show", shown);
        if (!shown) anim->gameObject()->SetActive(false);
    }
    if (Animator* anim = boostButtonAnim.get()) anim->SetBool("on", shown);
}

void BoostItemUI::Tint(Color color) {
    for (const Ref<Image>* image : {&imagePause, &imagePotions, &imageShop1, &imageShop2})
        if (Image* i = image->get()) i->color = color;
}

void BoostItemUI::BoostItem() {
    ResetTaps();  // the tap was on the button
    // While one of these menus is visible the button does nothing, so the panel neither opens over
    // it nor changes its time scale.
    if (Shown(objMenuPause) || Shown(objMenuPotions) || Shown(objMenuExtra) || Shown(objMenuLegendary)) return;
    // Tested before the time scale, so an open panel can be closed even when the game stands
    // still.
    if (IsOpen()) {
        HideBoostPanel();
        return;
    }
    if (Time::timeScale() == 0) return;  // something else holds the game: opening would set it running
    Time::SetTimeScale(kPanelTimeScale);
    if (SoundManager* sound = SoundManager::Instance) sound->NotEnoughCoinSound();
    ShowPanel(true);
    Tint(myColorDisable);
    if (objTuorial) {
        Show(objTutorialImge, false);
        Show(objTuorial, false);
    }
}

// Only a panel that is open is closed: a special that clears the screen while the game is paused
// must not start it again.
void BoostItemUI::HideBoostPanel() {
    if (!IsOpen()) return;
    Time::SetTimeScale(1);
    PlayerPrefs::SetInt("isChangeSpeed", 1);
    ShowPanel(false);
    Tint(Color::white());
}

void BoostItemUI::EndOfRun() {
    HideBoostPanel();
    Show(objTuorial, false);
}

void BoostItemUI::ActiveDoubleArror() { Use(Item::Double); }
void BoostItemUI::ActiveTripleArrow() { Use(Item::Triple); }
void BoostItemUI::ActivePoisonArrow() { Use(Item::Poison); }
void BoostItemUI::ActiveFrezzeArrow() { Use(Item::Freeze); }

void BoostItemUI::Use(Item item) {
    const Slot& s = SlotOf(item);
    // What the button allows, also for a call that does not come through it.
    const Button* own = (this->*s.button).get();
    // A missing button does not block the item; only an empty stock or a disabled button does.
    // This also stops a second use while the item's countdown has its button disabled.
    if (s.stock() <= 0 || (own && !own->interactable)) return;
    ResetTaps();
    if (SoundManager* sound = SoundManager::Instance) sound->UseBoost();
    s.setStock(s.stock() - 1);
    // Reads the stock back after the write, so the label shows what is stored.
    SetText(this->*s.remain, s.stock());
    for (Item other : s.disables)
        if (Button* b = (this->*SlotOf(other).button).get()) b->interactable = false;
    if (ArcherManager* archers = ArcherManager::Instance) {
        // Arrow count and ability are set separately, so double arrows and poison can run at the
        // same time.
        if (s.arrowCount) archers->SetNumberArrow(s.arrows);
        else archers->SetAbility(s.ability);
    }
    HideBoostPanel();
    if (item == Item::Triple) {
        // A double countdown left running would end the triple effect early: with 3 of its 25
        // seconds left, it would set the archer back to one arrow after 3 of triple's 20 seconds
        // and enable the double button.
        StopRoutine(DoubleArrowTimerCoDo);
        DoubleArrowTimerCoDo = {};
    }
    const RoutineHandle handle = StartRoutine(Countdown(item));
    if (item == Item::Double) DoubleArrowTimerCoDo = handle;
}

// Judges each button by its own stock: after the last triple arrow its button stays disabled,
// while double comes back if any are left.
void BoostItemUI::EnableSlotButtons(Item item) {
    for (Item mate : SlotOf(item).slotmates) {
        const Slot& s = SlotOf(mate);
        if (Button* b = (this->*s.button).get()) b->interactable = s.stock() > 0;
    }
}

Routine BoostItemUI::Countdown(Item item) {
    const Slot& s = SlotOf(item);
    Show(this->*s.icon, true);
    // The stopped double countdown can no longer hide its own icon, so triple does it.
    if (item == Item::Triple) Show(DA_Icon, false);
    // A reference, so the public counter field follows the countdown frame by frame.
    float& counter = this->*s.counter;
    counter = static_cast<float>(this->*s.duration);
    SetText(this->*s.timer, static_cast<int>(counter));
    while (counter > 0) {
        co_await NextFrame();
        counter -= Time::deltaTime();
        // Fractions are cut off, so 24.98 shows as 24 and the whole last second as 0; the floor
        // keeps a negative remainder off the label.
        SetText(this->*s.timer, static_cast<int>(counter > 0 ? counter : 0));
    }
    Show(this->*s.icon, false);
    EnableSlotButtons(item);
    if (ArcherManager* archers = ArcherManager::Instance) {
        // Resets only this item's slot; an effect running in the other slot keeps going.
        if (s.arrowCount) archers->SetNumberArrow(ARCHER_FIRE_ARROWS::ONE);
        else archers->SetAbility(ARCHER_ABILITY::NONE);
    }
    if (item == Item::Double) DoubleArrowTimerCoDo = {};
}

}  // namespace bowhold
