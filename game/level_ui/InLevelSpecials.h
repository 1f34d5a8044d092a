#pragma once
// The five one-shot specials of a level run (life, archer, arrow, slow, force). They unlock with
// story progress, appear one after another, and the first time ever each one freezes the game
// with a pointer at its button until it is used. The slow and force specials stay in force for
// 30 s. They reach the rest of the game through store keys and the fortress's health. Lives on the
// in-level menu's object; every widget is optional.

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace bowhold {

class BoostItemUI;
class Button;
class Text;

class InLevelSpecials : public Behaviour {
public:
    // Story progress from which each special is offered.
    static constexpr int kLifeFrom = 130, kArcherFrom = 150, kArowFrom = 160, kSlowFrom = 178, kForceFrom = 190;
    static constexpr float kShowDelay = 2, kPanelCloseDelay = 0.25f;  // game time
    static constexpr float kForceOfferDelay = 2, kSpecialSeconds = 30;

    bool isEnableSpecialLife = true, isEnableSpecialArcher = true, isEnableSpecialArow = true;
    bool isEnableSpecialSlow = true, isEnableSpecialForce = true;
    Ref<GameObject> objSpecialLife, objSpecialArcher, objSpecialArow, objSpecialSlow, objSpecialForce;
    Ref<GameObject> objTutoralUseSpecialLife, objTutoralUseSpecialArcher, objTutoralUseSpecialArow;
    Ref<GameObject> objTutoralUseSpecialSlow, objTutoralUseSpecialForce;
    RoutineHandle MyWaitToShowSpecialLife, MyWaitToShowSpecialArcher, MyWaitToShowSpecialArow;
    RoutineHandle MyWaitToShowSpecialSlow, MyWaitToShowSpecialForce;
    Ref<Button> buttonPause, buttonBoost, buttonPotions, buttonShop1, buttonShop2;
    Ref<bowhold::BoostItemUI> BoostItemUI;
    // While the slow and force specials are in force: a lasting look on the battlefield and a HUD
    // icon whose label counts the seconds left. Each optional.
    Ref<GameObject> objSlowInForce, objForceInForce;
    Ref<GameObject> iconSlowInForce, iconForceInForce;
    Ref<Text> textSlowInForce, textForceInForce;

    void Awake() override;
    void Update() override;

    void UseSpecialLife();
    void UseSpecialArcher();
    void UseSpecialArow();
    void UseSpecialSlow();
    void UseSpecialForce();

private:
    enum class Special { Life, Archer, Arow, Slow, Force };
    struct Entry;
    static const Entry& EntryOf(Special s);

    bool Offerable(Special s) const;
    void Offer(Special s);
    void HidePanel();
    void Freeze(Special s);
    void Release(Special s);
    bool BeginUse(Special s);
    void SetButtons(bool enabled);
    Routine ShowCo(Special s);
    Routine SlowTimerCo();
    Routine ForceTimerCo();
    void ShowInForce(const char* key, double end, const Ref<GameObject>& field, const Ref<GameObject>& icon,
                     const Ref<Text>& label);

    double slowEnds_ = 0, forceEnds_ = 0;  // game time
};

}  // namespace bowhold
