/*
 * Offers five special powers during a level and runs their effects. Update offers life when the
 * fortress is down to half health, and archer as soon as it is unlocked; the others follow from
 * use, arrow after archer, slow after life and force after slow. Offer spends a special's flag and
 * starts ShowCo, which reveals the button and, if its tutorial is not done, freezes the game. Each
 * use goes through BeginUse, applies its effect and then calls Release, which ends the freeze.
 */
#include "game/level_ui/InLevelSpecials.h"

#include <algorithm>
#include <string>

#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalValue.h"
#include "game/defence/ArcherManager.h"
#include "game/defence/ArrowProjectile.h"
#include "game/defence/TheFortrest.h"
#include "game/level_ui/BoostItemUI.h"
#include "game/level_ui/MenuManager.h"
#include "game/services/SoundManager.h"

namespace bowhold {

// One special's row, with pointers to members so that shared code can reach the right fields of
// any instance.
struct InLevelSpecials::Entry {
    // Cleared by Offer, so each special is offered once per object.
    bool InLevelSpecials::*offer;
    Ref<GameObject> InLevelSpecials::*button;
    Ref<GameObject> InLevelSpecials::*pointer;
    // Kept so that a reveal still waiting can be stopped when life takes the slot.
    RoutineHandle InLevelSpecials::*routine;
    // 0 until the special is first used with its tutorial pending; Release then stores 1.
    const char* tutorialKey;
    int from;  // LevelPass
    bool closesItemPanel;
};

namespace {

void Show(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* g = obj.get()) g->SetActive(shown);
}

int Pref(const char* key) { return PlayerPrefs::GetInt(key, 0); }

// Fills to the current maximum without raising it, and updates the bar only if there is a menu.
void FillFortress() {
    TheFortrest* fortress = TheFortrest::Instance;
    if (!fortress) return;
    fortress->currentHealth = fortress->maxHealth;
    if (MenuManager* menu = MenuManager::Instance) menu->UpdateHealthbar(fortress->currentHealth, fortress->maxHealth);
}

// Takes a pointer to member, so the field is read only once the manager is known to exist.
void ShowOnField(Ref<GameObject> ArcherManager::*effect) {
    if (ArcherManager* archers = ArcherManager::Instance) Show(archers->*effect, true);
}

}  // namespace

const InLevelSpecials::Entry& InLevelSpecials::EntryOf(Special s) {
    using L = InLevelSpecials;
    static const Entry kEntries[] = {
        {&L::isEnableSpecialLife, &L::objSpecialLife, &L::objTutoralUseSpecialLife, &L::MyWaitToShowSpecialLife,
         "TutoralUseSpecialLife", kLifeFrom, true},
        {&L::isEnableSpecialArcher, &L::objSpecialArcher, &L::objTutoralUseSpecialArcher,
         &L::MyWaitToShowSpecialArcher, "TutoralUseSpecialArcher", kArcherFrom, true},
        {&L::isEnableSpecialArow, &L::objSpecialArow, &L::objTutoralUseSpecialArow, &L::MyWaitToShowSpecialArow,
         "TutoralUseSpecialArow", kArowFrom, false},
        {&L::isEnableSpecialSlow, &L::objSpecialSlow, &L::objTutoralUseSpecialSlow, &L::MyWaitToShowSpecialSlow,
         "TutoralUseSpecialSlow", kSlowFrom, false},
        {&L::isEnableSpecialForce, &L::objSpecialForce, &L::objTutoralUseSpecialForce, &L::MyWaitToShowSpecialForce,
         "TutoralUseSpecialForce", kForceFrom, false},
    };
    // Indexed by the enum's value, so the rows above must stay in the order of Special.
    return kEntries[static_cast<int>(s)];
}

void InLevelSpecials::Awake() {
    Bind("UseSpecialLife", [this] { UseSpecialLife(); });
    Bind("UseSpecialArcher", [this] { UseSpecialArcher(); });
    Bind("UseSpecialArow", [this] { UseSpecialArow(); });
    Bind("UseSpecialSlow", [this] { UseSpecialSlow(); });
    Bind("UseSpecialForce", [this] { UseSpecialForce(); });
    // Everything starts hidden, whatever state the scene was saved in; ShowCo reveals a button
    // later.
    for (Special s : {Special::Life, Special::Archer, Special::Arow, Special::Slow, Special::Force}) {
        Show(this->*EntryOf(s).button, false);
        Show(this->*EntryOf(s).pointer, false);
    }
}

bool InLevelSpecials::Offerable(Special s) const {
    const Entry& e = EntryOf(s);
    return this->*e.offer && GlobalValue::LevelPass() >= e.from && Pref("isGameEnd") == 0 &&
           ArrowProjectile::UpgradesApply();
}

void InLevelSpecials::Update() {
    const TheFortrest* fortress = TheFortrest::Instance;
    // Exactly half counts: with a maximum of 1000 this starts at 500. Offer clears the flag, so
    // the block does not run again on later frames.
    if (fortress && fortress->currentHealth <= 0.5f * fortress->maxHealth && Offerable(Special::Life)) {
        // The life special takes over the slot of the archer and arrow specials.
        for (Special s : {Special::Archer, Special::Arow}) {
            // Stopping the routine matters as much as hiding the button, since a pending ShowCo
            // would bring it back.
            StopRoutine(this->*EntryOf(s).routine);
            Show(this->*EntryOf(s).button, false);
            Show(this->*EntryOf(s).pointer, false);
        }
        Offer(Special::Life);
    }
    if (Offerable(Special::Archer)) Offer(Special::Archer);
    ShowInForce("isSpecialSlow", slowEnds_, objSlowInForce, iconSlowInForce, textSlowInForce);
    ShowInForce("isSpecialForce", forceEnds_, objForceInForce, iconForceInForce, textForceInForce);
}

void InLevelSpecials::ShowInForce(const char* key, double end, const Ref<GameObject>& field,
                                  const Ref<GameObject>& icon, const Ref<Text>& label) {
    // The stored key decides whether the effect shows; the end time only feeds the label.
    const bool on = Pref(key) == 1 && Pref("isGameEnd") == 0;
    for (const Ref<GameObject>* obj : {&field, &icon})
        if (GameObject* g = obj->get(); g && g->activeSelf() != on) g->SetActive(on);
    if (Text* seconds = label.get(); seconds && on)
        seconds->text = std::to_string(static_cast<int>(std::max(end - Time::time(), 0.0)));
}

void InLevelSpecials::Offer(Special s) {
    const Entry& e = EntryOf(s);
    if (!Offerable(s)) return;
    // Cleared before the routine starts, or Update would start another one on the next frame.
    this->*e.offer = false;
    StopRoutine(this->*e.routine);
    this->*e.routine = StartRoutine(ShowCo(s));
}

// The button is shown before the tutorial check: a special whose tutorial was done long ago must
// still be there to be used, and a frozen tutorial must point at something the player can press.
Routine InLevelSpecials::ShowCo(Special s) {
    const Entry& e = EntryOf(s);
    // Life is needed at once, so it waits a single frame instead of two seconds.
    if (s == Special::Life) co_await NextFrame();
    else co_await WaitSeconds(kShowDelay);
    Show(this->*e.button, true);
    // The run may have ended during the wait, so it is asked again before the game is frozen.
    if (Pref(e.tutorialKey) != 0 || Pref("isGameEnd") != 0) co_return;
    if (e.closesItemPanel) {
        HidePanel();
        // This wait runs in game time, so it has to come before Freeze sets the time scale to 0.
        co_await WaitSeconds(kPanelCloseDelay);
        Show(this->*e.button, true);
    }
    Freeze(s);
}

void InLevelSpecials::HidePanel() {
    if (bowhold::BoostItemUI* items = BoostItemUI.get()) items->HideBoostPanel();
}

// Freeze and Release must pair up, or the pause, boost, potion and shop buttons stay disabled.
void InLevelSpecials::SetButtons(bool enabled) {
    for (const Ref<Button>* b : {&buttonPause, &buttonBoost, &buttonPotions, &buttonShop1, &buttonShop2})
        if (Button* button = b->get()) button->SetEnabled(enabled);
}

// The item panel is closed first, so the frozen pointer is never under another panel.
void InLevelSpecials::Freeze(Special s) {
    HidePanel();
    Show(this->*EntryOf(s).pointer, true);
    SetButtons(false);
    Time::SetTimeScale(0);
}

void InLevelSpecials::Release(Special s) {
    const Entry& e = EntryOf(s);
    // With the tutorial already done there was no freeze to undo, so the time scale and buttons
    // are left alone.
    if (Pref(e.tutorialKey) != 0) return;
    Show(this->*e.pointer, false);
    Time::SetTimeScale(1);
    PlayerPrefs::SetInt(e.tutorialKey, 1);
    SetButtons(true);
}

// Only a special whose button is on screen can be used.
bool InLevelSpecials::BeginUse(Special s) {
    const GameObject* button = (this->*EntryOf(s).button).get();
    // A button that was never assigned does not block the use; only one that exists and is hidden
    // does. Hiding it below also stops a second press.
    if (button && !button->activeInHierarchy()) return false;
    if (ArcherManager* archers = ArcherManager::Instance) archers->clickCount = 0;
    Show(this->*EntryOf(s).button, false);
    if (SoundManager* sound = SoundManager::Instance) sound->UseBoost();
    return true;
}

void InLevelSpecials::UseSpecialLife() {
    if (!BeginUse(Special::Life)) return;
    FillFortress();
    Release(Special::Life);
    // Does nothing unless slow is unlocked as well, which takes more progress than life.
    Offer(Special::Slow);
}

void InLevelSpecials::UseSpecialArcher() {
    if (!BeginUse(Special::Archer)) return;
    PlayerPrefs::SetInt("isSpecialArcher", 1);
    Release(Special::Archer);
    // At progress 150 to 159 archer is available but arrow is not, so the chain ends here.
    Offer(Special::Arow);
}

void InLevelSpecials::UseSpecialArow() {
    if (!BeginUse(Special::Arow)) return;
    PlayerPrefs::SetInt("isSpecialArow", 1);
    Release(Special::Arow);
}

void InLevelSpecials::UseSpecialSlow() {
    if (!BeginUse(Special::Slow)) return;
    ShowOnField(&ArcherManager::objSuperSpecialSlow);
    PlayerPrefs::SetInt("isSpecialSlow", 1);
    // Used for the countdown label only; SlowTimerCo is what ends the effect.
    slowEnds_ = Time::time() + kSpecialSeconds;
    FillFortress();
    Release(Special::Slow);
    StartRoutine(SlowTimerCo());
}

void InLevelSpecials::UseSpecialForce() {
    if (!BeginUse(Special::Force)) return;
    ShowOnField(&ArcherManager::objSuperSpecialForce);
    PlayerPrefs::SetInt("isSpecialForce", 1);
    forceEnds_ = Time::time() + kSpecialSeconds;
    FillFortress();
    Release(Special::Force);
    StartRoutine(ForceTimerCo());
}

// Force is offered 2 seconds in, and ShowCo waits 2 more, so its button comes up about 4 seconds
// after slow is used. The second wait is 30 - 2 = 28 seconds, which keeps the whole effect at 30.
Routine InLevelSpecials::SlowTimerCo() {
    co_await WaitSeconds(kForceOfferDelay);
    Offer(Special::Force);
    co_await WaitSeconds(kSpecialSeconds - kForceOfferDelay);
    PlayerPrefs::SetInt("isSpecialSlow", 0);
}

Routine InLevelSpecials::ForceTimerCo() {
    co_await WaitSeconds(kSpecialSeconds);
    // ShowInForce sees the cleared key on its next call and hides the field effect and the icon.
    PlayerPrefs::SetInt("isSpecialForce", 0);
}

}  // namespace bowhold
