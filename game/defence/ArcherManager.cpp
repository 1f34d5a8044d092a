/*
 * Steers the player's side frame by frame: Update runs the arrow power bar, then the archer volley
 * or the tired state, then the weapon volley in the idle modes, and the swipes last. These steps
 * share the frame's mouse press and the game's time scale, which several of them both test and
 * set. Much of the state sits in PlayerPrefs integers, where a missing key reads as 0. The menu,
 * the fortress and the boosters are looked up at each use and may be absent.
 */
#include "game/defence/ArcherManager.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UISystem.h"
#include "game/core/GlobalValue.h"
#include "game/defence/LevelCompletion.h"
#include "game/defence/LevelSetup.h"
#include "game/defence/Player_Archer.h"
#include "game/defence/Player_Cannon.h"
#include "game/defence/SpecialBoosters.h"
#include "game/core/SwipeGesture.h"
#include "game/defence/TheFortrest.h"
#include "game/level_ui/MenuManager.h"
#include "game/services/SoundManager.h"

namespace bowhold {

ArcherManager* ArcherManager::Instance = nullptr;

namespace {

constexpr float kStartSoundVolume = 0.9f;
constexpr float kMaxLifeGray = 2000;
constexpr int kShotsPerArcherToTire = 10;
constexpr int kTapsPerArcher = 4;

int Pref(std::string_view key) { return PlayerPrefs::GetInt(key, 0); }
bool GameEnded() { return Pref("isGameEnd") != 0; }
// The tiredness lesson belongs to the story from level 5 on; a mode level never stops for it.
bool TiredLessonHere(int level) { return level >= 5 && Pref("isLevelHistoryMode") == 1; }

void Show(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* g = obj.get()) g->SetActive(shown);
}

// List order is priority: a later unit is asked just when those before it are busy or hidden. An
// empty row, or one with nobody ready, gives null, which callers must check.
template <class Unit>
Unit* FirstReady(const std::vector<Ref<Unit>>& units) {
    for (const Ref<Unit>& ref : units)
        if (Unit* u = ref.get(); u && u->isAvailable && u->gameObject()->activeInHierarchy()) return u;
    return nullptr;
}

// part / whole in [0, 1]; an empty row of archers counts as full.
float Fraction(int64_t part, int64_t whole) {
    if (whole <= 0) return 1;
    return Mathf::Clamp01(static_cast<float>(part) / static_cast<float>(whole));
}

void MoveToward(Slider* slider, float target, float factor) {
    if (slider) slider->SetValue(Mathf::Lerp(slider->value(), target, factor));
}

void PlayOpen(Slider* slider) {
    if (!slider) return;
    if (auto* anim = slider->GetComponent<Animator>()) anim->Play("Open");
}

void Tint(Image* image, Color color) {
    if (image) image->color = color;
}

// From the start of its cycle, even while still playing.
void Restart(ParticleSystem* particles) {
    if (!particles) return;
    particles->Stop();
    particles->Play();
}

void PlayStartSound() {
    if (SoundManager* sound = SoundManager::Instance) SoundManager::PlaySfx(sound->beginSoundInMainMenu, kStartSoundVolume);
}

}  // namespace

// Starting from no bonus, the cap is reached on the last tap CountArrowPowerTap counts: 2 archers
// get 8 taps of 6, so 48 against 46; 3 get 12 taps of 4, also 48; 4 get 16 of 3; 5 get 20 of 2,
// exactly 40. Change these numbers together with kTapsPerArcher, or the bonus may fall short.
// Other archer counts get a zero step.
ArcherManager::ArrowPowerStep ArcherManager::ArrowPowerFor(int availableArchers) {
    switch (availableArchers) {
        case 2: return {6, 46};
        case 3: return {4, 46};
        case 4: return {3, 46};
        case 5: return {2, 40};
        default: return {};
    }
}

// Others read Instance while the scene is created, before any Start.
void ArcherManager::Awake() { Instance = this; }

void ArcherManager::OnDestroy() {
    // Another manager may already have taken Instance, and clearing it then would leave that one
    // unreachable.
    if (Instance == this) Instance = nullptr;
}

// Only a scene named by a level number is set up: any other (a test bench, a tutorial) keeps its
// units and flags as they are.
void ArcherManager::Start() {
    Instance = this;
    nameLevel = runtime().ActiveSceneName();
    if (!LevelSetup::ParseLevel(nameLevel, currentLevel)) return;
    LevelSetup::Apply(*this);
}

// One press can serve several steps in a frame: an arrow power tap, one tap of the double tap and
// the start of a swipe each read it for themselves.
void ArcherManager::Update() {
    ArrowPowerImage();
    if (isCanIncreaseArrow) ArrowPowerTaps();
    ArchersAndTiredness();
    if (isGameMode100Idle || is50Idle) MyMainShootAuto(UseBoostAutomatic, true);
    const float scale = Time::timeScale();
    if (scale > 0 && !GameEnded()) SwipeDetection();
    // A release after a pause is not a swipe until a new press.
    if (!lockSwipeGesture && scale == 0) lockSwipeGesture = true;
}

int ArcherManager::ControlsLevelPass() const {
    return controlsLevelPass > 0 ? controlsLevelPass : GlobalValue::LevelPass();
}

// Archer 0 speaks for the whole row: when that slot is empty the answer is false, whatever the
// others track.
bool ArcherManager::ThereIsEnemy() const {
    if (archers.empty()) return false;
    const Player_Archer* first = archers.front().get();
    return first && first->ThereIsEnemy;
}

bool ArcherManager::PressOnField() const {
    const UISystem* ui = runtime().GetSystem<UISystem>();
    if (!ui || !ui->IsPointerOverUI()) return true;
    // The tiredness tutorial covers the field, and the double tap it asks for goes through it.
    const GameObject* tutorial = objTutorialToTired.get();
    if (!tutorial || !tutorial->activeInHierarchy()) return false;
    // Climbs from the widget under the pointer through its parents, so a press on a child of the
    // tutorial panel counts as one on the panel.
    for (const GameObject* g = ui->RaycastAt(runtime(), Input::mousePosition()); g; g = g->parentObject())
        if (g == tutorial) return true;
    return false;
}

// --- arrows

void ArcherManager::SetAbility(ARCHER_ABILITY _ability) {
    ability = _ability;
    SoundManager::PlaySfx(switchAbilitySound);
}

void ArcherManager::SetNumberArrow(ARCHER_FIRE_ARROWS _numberArrow) {
    numberArrow = _numberArrow;
    SoundManager::PlaySfx(switchArrowSound);
}

void ArcherManager::MyVictoryAnimArchers() {
    for (const Ref<Player_Archer>& ref : archers)
        if (Player_Archer* a = ref.get(); a && a->gameObject()->activeInHierarchy()) a->Victory();
}

void ArcherManager::MyFailAnimArchers() {
    for (const Ref<Player_Archer>& ref : archers)
        if (Player_Archer* a = ref.get(); a && a->gameObject()->activeInHierarchy()) a->Fail();
}

void ArcherManager::ISuccess() {
    if (Pref("isMinigameDodge") != 0) return;
    MyVictoryAnimArchers();
    LevelCompletion::Apply(currentLevel);
}

void ArcherManager::IGameOver() { MyFailAnimArchers(); }

// --- arrow power taps

void ArcherManager::ArrowPowerImage() {
    if (!isCanEnableIncreaseArrow || !ThereIsEnemy()) return;
    isCanEnableIncreaseArrow = false;
    if (Image* image = MyIncreaseArrowImage.get()) image->SetEnabled(true);
}

void ArcherManager::ArrowPowerTaps() {
    if (!Input::GetMouseButtonDown(0) || !PressOnField()) return;
    if (GameEnded() || !ThereIsEnemy() || Time::timeScale() < 1) return;
    const Slider* slider = MyIncreaseArrowSlider.get();
    if (!slider || !slider->gameObject()->activeInHierarchy()) return;
    CountArrowPowerTap();
}

// The member increaseArrow counts taps and drives the bar, while the "IncreaseArrow" key holds the
// bonus itself. With 2 archers 8 taps are counted, so the 2nd tap moves the bar toward 0.25.
void ArcherManager::CountArrowPowerTap() {
    ++increaseArrow;
    const int64_t taps = int64_t{kTapsPerArcher} * AvailableAchers;
    MoveToward(MyIncreaseArrowSlider.get(), Fraction(increaseArrow, taps), Time::deltaTime() * 100);
    if (increaseArrow >= taps) isCanIncreaseArrow = false;

    const ArrowPowerStep step = ArrowPowerFor(AvailableAchers);
    if (step.perTap == 0) return;
    const int64_t value = int64_t{Pref("IncreaseArrow")} + step.perTap;
    PlayerPrefs::SetInt("IncreaseArrow", static_cast<int>(std::min<int64_t>(value, INT32_MAX)));
    if (value < step.cap) return;
    // Replaces the sum just stored, so 48 becomes 45 and a full bonus is the same number whatever
    // the count of archers.
    PlayerPrefs::SetInt("IncreaseArrow", kArrowPowerFull);
    Tint(MyIncreaseArrowImage.get(), colorIncreaseArrowFull);
    PlayOpen(MyIncreaseArrowSlider.get());
    PlayStartSound();
}

// --- volleys and tiredness

void ArcherManager::ArchersAndTiredness() {
    if (ControlsLevelPass() < 4) {  // early levels: the archers never tire
        MyMainShoot();
        return;
    }
    const int count = Pref("countShootToTired");
    // Strictly more: two archers still shoot at a count of 20 and are tired from 21. Tired does
    // not call MyMainShoot, so the archers hold fire until the count drops, as the double tap
    // makes it do.
    if (count > int64_t{kShotsPerArcherToTire} * AvailableAchers) Tired();
    else Rested(count);
}

void ArcherManager::Tired() {
    Tint(MyTiredImage.get(), colorTired);
    // Taps go before the lesson check: the tap that ends the lesson writes tutorialToTired as 1,
    // so the check below does not bring the panel straight back.
    if (Input::GetMouseButtonDown(0) && PressOnField() && !GameEnded()) DoubleClickToTired();
    // Not over another panel that holds the game: its close would set the game running under this one.
    const GameObject* tutorial = objTutorialToTired.get();
    const bool held = Time::timeScale() == 0 && tutorial && !tutorial->activeSelf();
    if (Pref("tutorialToTired") == 0 && TiredLessonHere(currentLevel) && tutorial && !held) {
        Show(objTutorialToTired, true);
        Time::SetTimeScale(0);
    }
}

void ArcherManager::Rested(int count) {
    // The bar shows the strength left: two archers with a count of 5 give (20 - 5) / 20 = 0.75.
    const int64_t full = int64_t{kShotsPerArcherToTire} * AvailableAchers;
    MoveToward(MyTiredSlider.get(), Fraction(full - count, full), Time::deltaTime() * 10);
    Tint(MyTiredImage.get(), colorRested);
    MyMainShoot();
}

// The first ready archer gets the request; it counts as the volley even if the archer refuses.
void ArcherManager::MyMainShoot() {
    const double now = Time::time();
    if (!(now > static_cast<double>(lastTimeShootNormal) + shootRate)) return;
    // Slow motion silences the archers here, whereas the weapon volley goes on at any scale above
    // 0.
    if (GameEnded() || Pref("IsPlayNoAttack") != 0 || Time::timeScale() < 1) return;
    Player_Archer* archer = FirstReady(archers);
    // The volley time is left alone when nobody is ready, so the first archer to become ready can
    // fire without a further wait.
    if (!archer) return;
    archer->Shoot(forceShootManually, shootManuallyPoint, numberArrow, ability);
    lastTimeShootNormal = static_cast<float>(now);
}

// One unit of each kind may fire per volley; the boosters fill whether or not one did.
void ArcherManager::MyMainShootAuto(bool isAutomatic, bool isAutomaticBoostArcher) {
    const double now = Time::time();
    if (!(now > static_cast<double>(lastTimeShootAuto) + shootRate)) return;
    if (GameEnded() || Time::timeScale() <= 0) return;
    for (const auto* units : {&weapons, &cannons, &super_weapons})
        if (Player_Cannon* unit = FirstReady(*units))
            unit->Shoot(false, Vector2{}, ARCHER_FIRE_ARROWS::ONE, ARCHER_ABILITY::NONE);
    // Stamped even when no unit was ready, which keeps the booster filling below at the volley's
    // pace instead of once a frame.
    lastTimeShootAuto = static_cast<float>(now);
    // The default cooldownRate of 0.2 gives 1.0; a smaller one such as 0.15 gives 1.8.
    FillBoosters(cooldownRate >= 0.2f ? 1.0f : 1.8f, isAutomatic, isAutomaticBoostArcher);
}

// --- the double tap

void ArcherManager::DoubleClickToTired() {
    // The first tap raises the count to 1 and opens the window; a second tap before it closes
    // makes 2 and goes on to the cure.
    ++clickCount;
    // The lesson stops the game as well, but its key is still 0 then, so its taps get past this
    // test.
    if (Time::timeScale() == 0 && Pref("tutorialToTired") == 1) {  // a paused game
        clickCount = 0;
        return;
    }
    if (clickCount <= 1) {
        StartRoutine(DoubleClickCountDown());
        return;
    }
    clickCount = 0;
    PlayerPrefs::SetInt("countShootToTired", 0);
    Restart(particlesystemToTired.get());
    if (Slider* slider = MyTiredSlider.get()) {
        slider->SetValue(1);
        PlayOpen(slider);
    }
    PlayStartSound();
    if (Pref("tutorialToTired") == 0 && TiredLessonHere(currentLevel)) {
        Time::SetTimeScale(1);
        Show(objTutorialToTired, false);
        PlayerPrefs::SetInt("tutorialToTired", 1);
    }
}

// Real time, so the window is the same when the tiredness tutorial holds the game at scale 0.
Routine ArcherManager::DoubleClickCountDown() {
    co_await WaitRealtime(doubleClickTreashHold);
    // After a completed double tap the count is already 0, and the test keeps this late countdown
    // from taking it to -1.
    if (clickCount > 0) --clickCount;
}

// --- swipes

void ArcherManager::SwipeDetection() {
    if (Input::GetMouseButtonDown(0)) {
        lockSwipeGesture = !PressOnField();  // dragging from a button is not a swipe
        firstClickPos = Input::mousePosition();
    }
    // The lock is decided at the press, so a drag that begins on the field and ends over a button
    // still counts.
    if (Input::GetMouseButtonUp(0) && !lockSwipeGesture) ReadSwipe();
}

void ArcherManager::ReadSwipe() {
    secondClickPos = Input::mousePosition();
    const Vector2 delta = secondClickPos - firstClickPos;
    // A drag of (120, 30) has a unit direction near (0.97, 0.24) and reads as Right; (100, -100)
    // gives about (0.71, -0.71), which fits neither direction and triggers no action.
    const SwipeGesture::Kind kind = SwipeGesture::Classify(delta, minSwipeLength);
    if (kind == SwipeGesture::Kind::None) return;
    currentSwipe = delta.normalized();
    if (kind == SwipeGesture::Kind::Right && !TryExtraPower()) SwipeWarning();
    if (kind == SwipeGesture::Kind::Down && !TryToggleSpeed()) SwipeWarning();
}

bool ArcherManager::TryExtraPower() {
    // The first test that fails sets the reason, so the order of these tests decides what the
    // warning can say.
    if (ControlsLevelPass() < 5) return Refuse(SwipeRefusal::ExtraPowerLocked);
    if (!isUseExtraPower) return Refuse(SwipeRefusal::ExtraPowerUsed);
    if (MenuManager::Instance && MenuManager::Instance->isRealLife()) return Refuse(SwipeRefusal::ExtraPowerAfterCastle);
    ExtraPower();
    return true;
}

bool ArcherManager::TryToggleSpeed() {
    const float scale = Time::timeScale();
    if (ControlsLevelPass() < 6) return Refuse(SwipeRefusal::SpeedLocked);
    for (const char* mode : {"isMinigameDodge", "isSwitchLevel", "isPremiumLevel", "isPlayEpicGameMode"})
        if (Pref(mode) != 0) return Refuse(SwipeRefusal::SpeedNotInThisMode);
    if (scale < 1) return Refuse(SwipeRefusal::SpeedSlowed);
    if (!ThereIsEnemy()) return Refuse(SwipeRefusal::SpeedNoEnemy);
    if (scale == 1) Time::SetTimeScale(GlobalValue::timeSpeedScale);
    else Time::SetTimeScale(1);
    PlayerPrefs::SetInt("isChangeSpeed", 1);
    return true;
}

// The fixed false lets a test record its reason and fail in one statement. A later successful
// swipe does not clear the reason.
bool ArcherManager::Refuse(SwipeRefusal why) {
    swipeRefusal = why;
    return false;
}

// Once per level run: the gray life grows by 10 per level passed, up to 2000, and is refilled.
void ArcherManager::ExtraPower() {
    const int pass = GlobalValue::LevelPass();
    if (pass <= 5 && Time::timeScale() < 1) Time::SetTimeScale(1);
    isUseExtraPower = false;
    PlayerPrefs::SetInt("isExtraPower", 1);
    Restart(particleSystemToLifeGray.get());
    PlayStartSound();
    MenuManager* menu = MenuManager::Instance;
    if (menu)
        if (Image* hint = menu->imageIncreaseLifeGray.get()) hint->SetEnabled(false);
    PlayerPrefs::SetInt("IsTutorialExtraPower", 1);
    TheFortrest* fortress = TheFortrest::Instance;
    if (!fortress) return;
    // With a gray maximum of 150 and 12 levels passed the new maximum is 270; from 1950 the sum
    // would be 2070 and stops at 2000.
    const float raised = std::min(fortress->maxLifeGray + 10.0f * static_cast<float>(pass), kMaxLifeGray);
    fortress->maxLifeGray = std::max(fortress->maxLifeGray, raised);  // the cap never takes life away
    fortress->currentLifeGray = fortress->maxLifeGray;
    if (menu) menu->UpdateHealthbar(fortress->currentLifeGray, fortress->maxLifeGray);
}

void ArcherManager::SwipeWarning() {
    // True means free to warn. A refusal while a warning is running starts no second one, though
    // Refuse has already replaced the reason.
    if (!isWaitToSwipeWarning) return;
    isWaitToSwipeWarning = false;
    if (myWaitToSwipeWarning) StopRoutine(myWaitToSwipeWarning);
    myWaitToSwipeWarning = StartRoutine(SwipeWarningCo());
}

// The HUD shows the warning on 1 and hides it on 2.
Routine ArcherManager::SwipeWarningCo() {
    PlayerPrefs::SetInt("isSwipeWarning", 1);
    co_await WaitSeconds(1);
    PlayerPrefs::SetInt("isSwipeWarning", 2);
    isWaitToSwipeWarning = true;
}

// --- boosters

// The effects' keys start off even in a scene without boosters.
void ArcherManager::ResetBoosters() {
    if (SpecialBoosters* boosters = SpecialBoosters::Instance) {
        boosters->ResetBoosters();
        return;
    }
    for (const char* key : {"isDamageBoosterEnabled", "isShieldBoosterEnabled", "isSlowBoosterEnabled"})
        PlayerPrefs::SetInt(key, 0);
}

void ArcherManager::FillBoosters(float value, bool isAutomatic, bool isAutomaticBoostArcher) {
    if (SpecialBoosters* boosters = SpecialBoosters::Instance)
        boosters->FillSpecialBoosters(value, isAutomatic, isAutomaticBoostArcher);
}

// --- the legendary mode's items

void ArcherManager::LegendaryReset() {
    // The boost and life buttons, the weapons and the cannons are not touched here, nor is
    // isUseBoostDamage.
    for (const Ref<GameObject>* obj : {&objImageSlow, &objImageShield, &objImageTpm, &objPoisonCloud, &objGunFire,
                                       &objGunEletric})
        Show(*obj, false);
    isUseBoostSlow = isUseBoostShield = isUseBoostArcher = false;
}

// Only switches on: a false argument leaves its item as it is. Slow, shield and tmp also raise the
// booster flags that LegendaryReset clears.
void ArcherManager::EnableItemsToLegendaryMode(bool isBoost, bool isLife, bool isSlow, bool isShield, bool isTmp,
                                               bool isPoisonCloud, bool isGunFire, bool isGunEletric,
                                               bool isWeapons, bool isCannon) {
    const std::pair<bool, const Ref<GameObject>*> items[] = {
        {isSlow, &objImageSlow},         {isShield, &objImageShield}, {isTmp, &objImageTpm},
        {isBoost, &objButtonBoost},      {isLife, &objButtonLife},    {isPoisonCloud, &objPoisonCloud},
        {isGunFire, &objGunFire},        {isGunEletric, &objGunEletric}, {isWeapons, &objWeapons},
        {isCannon, &objCannons},
    };
    for (const auto& [on, obj] : items)
        if (on) Show(*obj, true);
    if (isSlow) isUseBoostSlow = true;
    if (isShield) isUseBoostShield = true;
    if (isTmp) isUseBoostArcher = true;
}

void ArcherManager::DisableItemsToLegendaryMode(bool isBoost, bool isLife, bool isSlow, bool isShield, bool isTmp,
                                                bool isPoisonCloud, bool isGunFire, bool isGunEletric,
                                                bool isWeapons, bool isCannon) {
    if (isSlow) Show(objImageSlow, false);
    if (isShield) Show(objImageShield, false);
    if (isTmp) Show(objImageTpm, false);
    // Runs whatever the arguments are, so the items it covers are hidden and their booster flags
    // cleared in any case; for boost, life, weapons and cannons the argument decides.
    LegendaryReset();
    const std::pair<bool, const Ref<GameObject>*> items[] = {
        {isBoost, &objButtonBoost}, {isLife, &objButtonLife},         {isPoisonCloud, &objPoisonCloud},
        {isGunFire, &objGunFire},   {isGunEletric, &objGunEletric},   {isWeapons, &objWeapons},
        {isCannon, &objCannons},
    };
    for (const auto& [on, obj] : items)
        if (on) Show(*obj, false);
}

}  // namespace bowhold
