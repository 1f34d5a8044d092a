/*
 * Turns weapon volleys into booster charge, spends full gauges and times the effects they start. A
 * volley goes from FillSpecialBoosters to FillGauge, which on a full gauge calls Full and, if
 * allowed, AutoUse; button presses reach the same UseBooster methods by name. Using the shield,
 * slow, damage or archer booster empties its gauge and raises a use flag on the ArcherManager, and
 * all but the archer also set a PlayerPrefs key. Update turns a raised flag into an off-timer,
 * whose end clears the key or restores the cooldown. The bomb has neither flag nor timer.
 */
#include "game/defence/SpecialBoosters.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GlobalValue.h"
#include "game/core/LevelEnemyManager.h"
#include "game/defence/ArcherManager.h"
#include "game/defence/TheFortrest.h"
#include "game/level_ui/MenuManager.h"
#include "game/services/SoundManager.h"

namespace bowhold {

SpecialBoosters* SpecialBoosters::Instance = nullptr;

namespace {

using B = SpecialBoosters::Booster;
using SB = SpecialBoosters;

// Holds pointers to members instead of values, so one row describes a booster and the same filling
// and spending code serves all five.
struct Gauge {
    Ref<Image> SB::*image;
    Ref<Animator> SB::*anim;
    bool SB::*autoUse;
    Ref<Button> SB::*button;
    // Multiplied by the value and kFillRate: a volley of value 10 lifts the skill gauge by 10 *
    // 0.8 * 0.03 = 0.24, so the fifth such volley fills it, while the slow gauge gains 0.12.
    float share;          // of the volley's value
    int (*equipped)();    // null: always fills; else only while equipped and loading is allowed
};

// In filling order, indexed by Booster.
constexpr std::array<Gauge, 5> kGauges{{
    {&SB::imageBoosterSkill, &SB::animBoosterSkill, &SB::isPlaySpecialBosterSkill, &SB::buttonSpecialBoostBomb, 0.8f,
     nullptr},
    {&SB::imageBoosterShield, &SB::animBoosterShield, &SB::isPlaySpecialBosterShield, &SB::buttonSpecialBoostShield,
     0.8f, &GlobalValue::SpecialShieldUse},
    {&SB::imageBoosterSlow, &SB::animBoosterSlow, &SB::isPlaySpecialBosterSlow, &SB::buttonSpecialBoostStun, 0.4f,
     &GlobalValue::SpecialSlowUse},
    {&SB::imageBoosterDamage, &SB::animBoosterDamage, &SB::isPlaySpecialBosterDamage, &SB::buttonSpecialBoostDamage,
     0.5f, &GlobalValue::SpecialDamageUse},
    {&SB::imageBoosterArcher, &SB::animBoosterArcher, &SB::isPlaySpecialBosterArcher, &SB::buttonSpecialBoostArcher, 2,
     nullptr},
}};

// The timed effects: the key that is on while it lasts (none for the archer booster).
struct Effect {
    B booster;
    const char* key;
    // Raised by a use and lowered by OffTimers when it starts the timer, so a raised flag means a
    // use still waiting for its timer, not a running effect.
    bool ArcherManager::*useFlag;
    RoutineHandle SB::*handle;
    float seconds;
};

constexpr std::array<Effect, 4> kEffects{{
    {B::Shield, "isShieldBoosterEnabled", &ArcherManager::isUseBoostShield, &SB::myWaitToBoosterShield,
     SB::kShieldSeconds},
    {B::Slow, "isSlowBoosterEnabled", &ArcherManager::isUseBoostSlow, &SB::myWaitToBoosterSlow, SB::kSlowSeconds},
    {B::Damage, "isDamageBoosterEnabled", &ArcherManager::isUseBoostDamage, &SB::myWaitToBoosterDamage,
     SB::kDamageSeconds},
    {B::Archer, nullptr, &ArcherManager::isUseBoostArcher, &SB::myWaitToBoosterArcher, SB::kArcherSeconds},
}};

// The strings must match the names bound in the constructor. The archer button has no row, as that
// gauge is used through AutoUse.
constexpr std::array<std::pair<Ref<Button> SB::*, const char*>, 4> kWiring{{
    {&SB::buttonSpecialBoostBomb, "UseBoosterSkill"},
    {&SB::buttonSpecialBoostDamage, "UseBoosterDamage"},
    {&SB::buttonSpecialBoostShield, "UseBoosterShield"},
    {&SB::buttonSpecialBoostStun, "UseBoosterSlow"},
}};

// Indexes by enum value, so a new or moved Booster needs its row at the same position in kGauges.
const Gauge& GaugeOf(B b) { return kGauges[static_cast<size_t>(b)]; }

int Pref(std::string_view key, int fallback = 0) { return PlayerPrefs::GetInt(key, fallback); }
bool GameEnded() { return Pref("isGameEnd") != 0; }

void Show(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* g = obj.get()) g->SetActive(shown);
}

void PlayUseSound() {
    if (SoundManager* sound = SoundManager::Instance) SoundManager::PlaySfx(sound->BTsoundUseBoost, SB::kUseSoundVolume);
}

}  // namespace

SpecialBoosters::SpecialBoosters() {
    Bind("UseBoosterSkill", [this] { UseBoosterSkill(); });
    Bind("UseBoosterShield", [this] { UseBoosterShield(); });
    Bind("UseBoosterSlow", [this] { UseBoosterSlow(); });
    Bind("UseBoosterDamage", [this] { UseBoosterDamage(); });
    Bind("UseBoosterArcher", [this] { UseBoosterArcher(); });
}

void SpecialBoosters::Awake() { Instance = this; }

void SpecialBoosters::Start() { WireButtons(); }

void SpecialBoosters::OnDestroy() {
    // Another instance may already have claimed the pointer in its Awake, so only the current
    // holder clears it.
    if (Instance == this) Instance = nullptr;
}

ArcherManager* SpecialBoosters::Manager() const { return manager ? manager.get() : ArcherManager::Instance; }

bool SpecialBoosters::Is25Idle() const {
    const ArcherManager* m = Manager();
    return m && m->is50Idle;
}

bool SpecialBoosters::CanUse() const {
    const ArcherManager* m = Manager();
    return m && m->ThereIsEnemy() && Time::timeScale() >= 1 && !GameEnded();
}

bool SpecialBoosters::Shown(Booster booster) const {
    const Image* image = (this->*GaugeOf(booster).image).get();
    return image && image->gameObject()->activeInHierarchy();
}

float SpecialBoosters::Level(Booster booster) const {
    const Image* image = (this->*GaugeOf(booster).image).get();
    return image ? image->fillAmount() : 0;
}

// --- level start

void SpecialBoosters::WireButtons() {
    // Start and ResetBoosters both come here, so a call already present is recognised by target
    // and operation; otherwise each level start would add another call per button.
    for (const auto& [member, operation] : kWiring) {
        Button* button = (this->*member).get();
        if (!button) continue;
        std::vector<UICall>& calls = button->onClick.calls;
        const bool wired = std::any_of(calls.begin(), calls.end(), [&](const UICall& c) {
            return c.target == gameObject() && c.operation == operation;
        });
        if (!wired) button->onClick.AddCall(gameObject(), operation);
    }
}

void SpecialBoosters::ResetBoosters() {
    WireButtons();
    if (Image* bomb = imageBoosterSkill.get()) bomb->SetFillAmount(0);
    // A run can end before an effect's timer clears its key; a shield key left on would make the
    // fortress ignore all damage in the next run.
    for (const char* key : {"isDamageBoosterEnabled", "isShieldBoosterEnabled", "isSlowBoosterEnabled"})
        PlayerPrefs::SetInt(key, 0);
}

// --- filling

void SpecialBoosters::FillSpecialBoosters(float value, bool isAutomatic, bool isAutomaticBoostArcher) {
    if (Pref("isMinigameDodge") != 0 || Pref("isDiscoveredLevel1") != 0) return;
    const LevelEnemyManager* spawner = LevelEnemyManager::Instance;
    if (!spawner || !spawner->isStartEnemySpawn) return;
    const ArcherManager* m = Manager();
    const bool canLoad = m && m->isCanLoadBooster;
    for (size_t i = 0; i < kGauges.size(); ++i) {
        const Gauge& g = kGauges[i];
        // Skill and archer have no test and always pass. Shield, slow and damage need their
        // setting at exactly 1 and the manager's loading switch on, so without a manager they stay
        // as they are.
        if (g.equipped && !(g.equipped() == 1 && canLoad)) continue;
        FillGauge(static_cast<Booster>(i), value * g.share, isAutomatic, isAutomaticBoostArcher);
    }
}

void SpecialBoosters::FillGauge(Booster booster, float amount, bool isAutomatic, bool isAutomaticBoostArcher) {
    const Gauge& g = GaugeOf(booster);
    Image* image = (this->*g.image).get();
    if (!image) return;
    // A gauge already at 1 does not grow but still goes on to Full and AutoUse, so a use refused
    // on one volley, say for lack of an enemy, is tried again on the next.
    if (image->fillAmount() < 1) {
        image->SetFillAmount(image->fillAmount() + amount * kFillRate);
        ButtonWhileFilling(booster);
    }
    if (image->fillAmount() < 1) return;
    Full(booster);
    // Despite its name, isAutomaticBoostArcher gates the automatic use of every gauge; AutoUse
    // then checks isAutomatic for all but the archer.
    if (this->*g.autoUse && isAutomaticBoostArcher) AutoUse(booster, isAutomatic);
}

// With the 25-idle setting a filling gauge's button shows, greyed; otherwise it is hidden.
void SpecialBoosters::ButtonWhileFilling(Booster booster) {
    Button* button = (this->*GaugeOf(booster).button).get();
    if (!button) return;
    if (booster == Booster::Archer) {
        button->interactable = true;
        button->SetEnabled(false);
    } else if (Is25Idle()) {
        button->interactable = false;
        button->SetEnabled(true);
    } else {
        button->SetEnabled(false);
    }
}

// Runs on every volley while the gauge stays full, so the button follows the current conditions.
// ButtonWhileFilling may just have disabled the button, so the 25-idle setting enables it again
// here.
void SpecialBoosters::Full(Booster booster) {
    const Gauge& g = GaugeOf(booster);
    Button* button = (this->*g.button).get();
    if (button && Is25Idle()) button->SetEnabled(true);
    const bool ready = ReadyToPress(booster);
    if (button && booster != Booster::Archer) button->interactable = ready;
    if (booster == Booster::Skill && ready && GlobalValue::LevelPass() <= 3 && Pref("IsTutorialToBomb") == 0)
        Show(objTutorialBomb, true);
    // Pins the level to exactly 1, as the last step can overshoot: 0.96 plus 0.24 is 1.2.
    if (Image* image = (this->*g.image).get()) image->SetFillAmount(1);
    if (Animator* anim = (this->*g.anim).get()) anim->SetEnabled(true);
}

// Decides only whether the button reacts; a press must still pass TryUse, which tests enemy, game
// speed, run state and level again. The shield can thus look pressable with no enemy around, and
// such a press spends nothing.
bool SpecialBoosters::ReadyToPress(Booster booster) const {
    switch (booster) {
        case Booster::Skill: return CanUse() && Pref("BigBallCanExplode") == 1;
        case Booster::Damage: return CanUse();
        case Booster::Shield: return Is25Idle();
        case Booster::Slow: return CanUse() && Shown(Booster::Slow);
        case Booster::Archer: return true;
    }
    return false;
}

// The shield waits for the first enemy attack of the run.
void SpecialBoosters::AutoUse(Booster booster, bool isAutomatic) {
    // Comes before the isAutomatic test, so the archer booster fires itself even when the other
    // gauges wait for a button.
    if (booster == Booster::Archer) {
        UseBoosterArcher();
        return;
    }
    if (!isAutomatic) return;
    switch (booster) {
        case Booster::Skill: UseBoosterSkill(); break;
        case Booster::Shield:
            if (Pref("useAutoShieldBoost") == 1) UseBoosterShield();
            break;
        case Booster::Slow: UseBoosterSlow(); break;
        case Booster::Damage: UseBoosterDamage(); break;
        case Booster::Archer: break;
    }
}

// --- using

bool SpecialBoosters::TryUse(Booster booster, bool extraCondition) {
    ArcherManager* m = Manager();
    if (!m) return false;
    // Reset before the checks, so a refused use clears the count too.
    m->clickCount = 0;
    if (!CanUse() || Level(booster) < 1 || !extraCondition) return false;
    Spend(booster);
    return true;
}

void SpecialBoosters::Spend(Booster booster) {
    const Gauge& g = GaugeOf(booster);
    if (Image* image = (this->*g.image).get()) image->SetFillAmount(0);
    if (Animator* anim = (this->*g.anim).get()) {
        anim->SetEnabled(false);
        anim->transform()->localScale = {1, 1, 1};  // the ready pulse may have stopped mid-way
    }
    this->*g.autoUse = true;
}

void SpecialBoosters::StartEffect(Booster booster) {
    ArcherManager* m = Manager();
    for (const Effect& e : kEffects) {
        if (e.booster != booster || !e.key) continue;
        if (m) m->*e.useFlag = true;
        PlayerPrefs::SetInt(e.key, 1);
    }
    PlayUseSound();
}

void SpecialBoosters::UseBoosterSlow() {
    if (!TryUse(Booster::Slow, Shown(Booster::Slow))) return;
    Show(objSlowlEffect, true);
    StartEffect(Booster::Slow);
    isOtherEffectBoosterSlow = true;
}

void SpecialBoosters::UseBoosterDamage() {
    if (!TryUse(Booster::Damage, true)) return;
    Show(objDamagelEffect, true);
    StartEffect(Booster::Damage);
}

void SpecialBoosters::UseBoosterShield() {
    if (!TryUse(Booster::Shield, Shown(Booster::Shield))) return;
    Show(objShiedlEffect, true);
    StartEffect(Booster::Shield);
}

void SpecialBoosters::UseBoosterSkill() {
    if (!TryUse(Booster::Skill, Pref("BigBallCanExplode") == 1)) return;
    // Cleared at launch, so no further bomb can be used until the key is 1 again; a gauge that
    // fills meanwhile stays full and waits.
    PlayerPrefs::SetInt("BigBallCanExplode", 0);
    Show(objBigBallCannon, true);
    if (GlobalValue::LevelPass() > 3) return;
    Show(objTutorialBomb, false);
    PlayerPrefs::SetInt("IsTutorialToBomb", 1);
}

// Needs no enemy: it only speeds the volleys' filling up.
void SpecialBoosters::UseBoosterArcher() {
    ArcherManager* m = Manager();
    // Repeats the checks instead of calling TryUse, because CanUse would demand an enemy;
    // clickCount is therefore left alone here.
    if (!m || Time::timeScale() < 1 || GameEnded() || !Shown(Booster::Archer) || Level(Booster::Archer) < 1) return;
    m->isUseBoostArcher = true;
    m->cooldownRate = kBoostedCooldownRate;
    Spend(Booster::Archer);
}

// --- effects running out

void SpecialBoosters::Update() {
    // While the game is paused or slowed no off-timer is started and no life is stolen; a raised
    // use flag waits for a later frame.
    if (GameEnded() || Time::timeScale() < 1) return;
    if (ArcherManager* m = Manager()) OffTimers(*m);
    LifeSteal();
}

// A new use restarts the effect's timer rather than adding another.
void SpecialBoosters::OffTimers(ArcherManager& m) {
    for (const Effect& e : kEffects) {
        if (!(this->*GaugeOf(e.booster).image) || !(m.*e.useFlag)) continue;
        const bool on = e.key ? Pref(e.key) == 1 : Shown(e.booster);
        if (!on) continue;
        // Lowered so that one use starts one timer; left up, it would restart the timer every
        // frame and the effect would not end.
        m.*e.useFlag = false;
        RoutineHandle& handle = this->*e.handle;
        // The old timer would cut the new use short: a slow used at 0 s and again at 2 s must end
        // at 5.5 s, not at 3.5 s.
        if (handle) StopRoutine(handle);
        handle = StartRoutine(OffTimer(e.booster, e.seconds));
    }
}

Routine SpecialBoosters::OffTimer(Booster booster, float seconds) {
    co_await WaitSeconds(seconds);
    EffectOff(booster);
}

void SpecialBoosters::EffectOff(Booster booster) {
    for (const Effect& e : kEffects)
        if (e.booster == booster && e.key) PlayerPrefs::SetInt(e.key, 0);
    if (booster == Booster::Slow) isOtherEffectBoosterSlow = false;
    if (booster == Booster::Archer)
        if (ArcherManager* m = Manager()) m->cooldownRate = kCooldownRate;
}

// Per frame, so the heal depends on the frame rate; it never takes life away.
void SpecialBoosters::LifeSteal() {
    if (!isOtherEffectBoosterSlow) return;
    MenuManager* menu = MenuManager::Instance;
    TheFortrest* fortress = TheFortrest::Instance;
    if (!menu || !fortress || !menu->isRealLife()) return;
    // With lifeStealX at 1 this is 3 health a frame: at 60 frames a second 180 a second, or about
    // 630 over the 3.5 seconds of one slow.
    const float heal = kLifeStealPerFrame * static_cast<float>(Pref("lifeStealX", 1));
    if (heal > 0 && fortress->currentHealth < fortress->maxHealth && fortress->CanBeHealed())
        fortress->currentHealth = std::min(fortress->currentHealth + heal, fortress->maxHealth);
    menu->UpdateHealthbar(fortress->currentHealth, fortress->maxHealth);
}

}  // namespace bowhold
