#pragma once
// The in-level panel of the arrow items the player owns: double, triple, poison and freeze arrows.
// Opening it slows the game to a quarter; choosing an item spends one from the saved stock, switches
// the shooting control to it, closes the panel and runs the item's countdown in scaled time, after
// which the control goes back to one plain arrow. Double and triple share the arrow-count slot,
// poison and freeze the ability slot: one item of each slot runs at a time, and triple arrows take
// over from running double arrows. Every widget is optional.

#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "game/core/IListener.h"

namespace bowhold {

class Animator;
class Button;
class Image;
class Text;

class BoostItemUI : public Behaviour, public IListener {
public:
    static constexpr float kPanelTimeScale = 0.25f;

    Ref<Text> DA_remainTxt;
    Ref<Button> DA_Button;
    Ref<GameObject> DA_Icon;
    Ref<Text> DA_timerTxt;
    int DA_Time = 25;  // seconds
    float DA_TimeCounter = 0;

    Ref<Text> TA_remainTxt;
    Ref<Button> TA_Button;
    Ref<GameObject> TA_Icon;
    Ref<Text> TA_timerTxt;
    int TA_Time = 20;
    float TA_TimeCounter = 0;

    Ref<Text> PA_remainTxt;
    Ref<Button> PA_Button;
    Ref<GameObject> PA_Icon;
    Ref<Text> PA_timerTxt;
    int PA_Time = 35;
    float PA_TimeCounter = 0;

    Ref<Text> FA_remainTxt;
    Ref<Button> FA_Button;
    Ref<GameObject> FA_Icon;
    Ref<Text> FA_timerTxt;
    int FA_Time = 30;
    float FA_TimeCounter = 0;

    // The panel is drawn while its animator's object is shown: opening shows it and sets "show",
    // closing clears "show" and hides it.
    Ref<Animator> boostItemAnim;
    Ref<Animator> boostButtonAnim;  // bool "on" while the panel is open
    Ref<GameObject> activeIcons;
    Ref<GameObject> objTuorial, objTutorialImge;  // the first-use hint, spent when the panel opens
    Ref<GameObject> objMenuPause, objMenuPotions, objMenuExtra, objMenuLegendary;
    Ref<Image> imagePause, imagePotions, imageShop1, imageShop2;
    Color myColorDisable{0.45f, 0.45f, 0.45f, 1};
    RoutineHandle DoubleArrowTimerCoDo;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Opens or closes the panel.
    void BoostItem();
    void HideBoostPanel();
    bool IsOpen() const;

    void ActiveDoubleArror();
    void ActiveTripleArrow();
    void ActivePoisonArrow();
    void ActiveFrezzeArrow();

    // The panel and its hint do not outlive the run.
    void ISuccess() override { EndOfRun(); }
    void IGameOver() override { EndOfRun(); }

private:
    enum class Item { Double, Triple, Poison, Freeze };
    struct Slot;
    static const Slot& SlotOf(Item item);

    void Use(Item item);
    void EnableSlotButtons(Item item);
    void EndOfRun();
    void Tint(Color color);
    void ShowPanel(bool shown);
    Routine Countdown(Item item);
};

}  // namespace bowhold
