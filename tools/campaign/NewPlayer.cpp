/*
 * Plays story levels as someone who learns the controls from the game's own lessons. Each frame of
 * PlayLevel takes a fresh view, lets Observe note the lessons shown and count how long each need
 * has lasted, and lets Decide act on those counts when the hands are idle. What has been learned
 * outlives the level, while StartLevel clears the counters and the report, so a retry starts
 * wiser. PlayNewPlayerCampaign primes the store, runs the levels in order with retries, prints a
 * line for each attempt and can visit the shop after a win.
 */
#include "tools/campaign/NewPlayer.h"

#include "tools/campaign/UpgradeShopper.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "content/Content.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/defence/ArcherManager.h"
#include "game/defence/TheFortrest.h"
#include "game/level_ui/BoostItemUI.h"
#include "game/level_ui/DisableDialog.h"
#include "game/level_ui/MenuManager.h"

namespace bowhold::campaign {

namespace {

constexpr int kLastLevelOfTheRun = 10;  // where a new player's run stops unless told otherwise

// The level whose card or hint teaches each control.
constexpr int kTeachesStronger = 3, kTeachesTired = 4, kTeachesExtraPower = 6, kTeachesSpeed = 7;

// Searches depth first, the root itself included, and returns the first match. The root must not
// be null.
GameObject* FindChild(GameObject* root, const char* name) {
    if (root->name == name) return root;
    for (Transform* child : root->transform().children())
        if (GameObject* found = FindChild(child->gameObject(), name)) return found;
    return nullptr;
}

struct LessonName {
    Lesson lesson;
    const char* name;
};
// The order here is the order of the names in the printed line.
constexpr LessonName kLessonNames[] = {
    {kLessonCard, "card"},   {kLessonHint, "hint"},   {kLessonStronger, "stronger"}, {kLessonTired, "tired"},
    {kLessonGrayLife, "gray-life"}, {kLessonItems, "items"}, {kLessonSpeed, "speed"}, {kLessonSwipeWarning, "swipe-warning"},
};

}  // namespace

std::string LessonNames(unsigned lessons) {
    std::string names;
    // Lessons are bits, so any mix can be listed: the card and tired bits give "card tired", and
    // no bits give "-".
    for (const LessonName& l : kLessonNames)
        if (lessons & l.lesson) names += (names.empty() ? "" : " ") + std::string(l.name);
    return names.empty() ? "-" : names;
}

// What the player can see this frame, the quiver's panel included.
struct NewPlayer::View : FieldView {
    explicit View(const FieldView& seen) : FieldView(seen) {}
    BoostItemUI* items = nullptr;
};

NewPlayer::NewPlayer(Runtime& runtime, NewPlayerHabits habits, uint32_t seed)
    : runtime_(runtime), habits_(habits), random_(seed), hands_(runtime) {}

void NewPlayer::KnowLessonsBefore(int level) {
    // A level's own lesson is not yet known when the run starts there. Starting at 5, the player
    // knows strengthening (3) and tiredness (4) but not extra power (6) or speed (7).
    knowsStronger_ = level > kTeachesStronger;
    knowsTired_ = level > kTeachesTired;
    knowsExtraPower_ = level > kTeachesExtraPower;
    knowsSpeed_ = level > kTeachesSpeed;
}

NewPlayerReport NewPlayer::PlayLevel(int level) {
    // Set before the scene is loaded, so the level number is in place while the scene is created.
    GlobalValue::levelPlaying = level;
    runtime_.LoadSceneNow(std::to_string(level));
    // Comes after the load because it takes the level's starting time.
    StartLevel(level);
    View view = Look();
    while (!Ended(view)) {
        // Runs every frame, even while a gesture is still playing, so the counters measure frames
        // and not decisions.
        Observe(view);
        if (hands_.Idle()) Decide(view);
        hands_.PlayNext();
        runtime_.RunFrames(1);
        view = Look();
    }
    Finish(view);
    return result_;
}

void NewPlayer::StartLevel(int level) {
    result_ = NewPlayerReport{};
    result_.report.level = level;
    hands_.Clear();
    // All needs start from zero, so a shortage in the last attempt can't trigger a gesture in this
    // one. The knows flags are left alone on purpose of learning: they carry over to the next
    // level or attempt.
    pausedFrames_ = lessonFrames_ = lowGrayFrames_ = tiredFrames_ = halfGrayFrames_ = 0;
    triedSpeed_ = openedItems_ = false;
    startTime_ = runtime_.time().time;
    nextTapTime_ = 0;
}

NewPlayer::View NewPlayer::Look() const {
    View view(LookAtField(runtime_));
    view.items = runtime_.FindObjectOfType<BoostItemUI>();
    return view;
}

bool NewPlayer::Ended(const View& view) {
    LevelReport& r = result_.report;
    // Tests a win and a loss before the limits, so a battle decided on the last frame keeps its
    // result. Both limits leave the outcome at its default and explain themselves in the note; the
    // pause limit is 3600 frames in a row.
    if (view.manager && view.manager->State == GameState::Success) r.outcome = LevelOutcome::Success;
    else if (view.manager && view.manager->State == GameState::GameOver) r.outcome = LevelOutcome::GameOver;
    else if (LevelTime() > habits_.timeout) r.note = "still playing after the time limit";
    else if (pausedFrames_ > 60 * 60) r.note = "the game stayed paused";
    else return false;
    return true;
}

double NewPlayer::LevelTime() const { return runtime_.time().time - startTime_; }

// Notes what is on screen: the lessons shown, and how long each need has stood.
void NewPlayer::Observe(const View& view) {
    pausedFrames_ = view.timeScale == 0 ? pausedFrames_ + 1 : 0;
    unsigned& seen = result_.lessons;
    const int level = result_.report.level;
    if (view.menu) {
        if (Shown(view.menu->objTutorial.get())) seen |= kLessonCard;
        if (Shown(view.menu->objTutorialStronger.get())) seen |= kLessonStronger;
        if (Shown(view.menu->objDialogTutorialLifeGray.get())) seen |= kLessonGrayLife;
        if (Shown(view.menu->objSpeed.get())) seen |= kLessonSpeed;
        if (Shown(view.menu->objSwipeWarning.get())) seen |= kLessonSwipeWarning;
    }
    if (runtime_.FindObjectOfType<DisableDialog>()) seen |= kLessonHint;
    if (view.archers && Shown(view.archers->objTutorialToTired.get())) seen |= kLessonTired;
    if (view.items && Shown(view.items->objTuorial.get())) seen |= kLessonItems;
    // The flags are only ever raised here, so seeing a card on another level neither teaches nor
    // unteaches anything.
    if (seen & (kLessonCard | kLessonHint)) {  // read on the level that teaches it
        knowsStronger_ |= level == kTeachesStronger;
        knowsTired_ |= level == kTeachesTired;
        knowsExtraPower_ |= level == kTeachesExtraPower;
        knowsSpeed_ |= level == kTeachesSpeed;
    }
    // A negative time means not strengthened yet, so only the first sighting of real life is
    // recorded.
    if (view.realLife && result_.strengthenedAt < 0) result_.strengthenedAt = LevelTime();
    const bool strongerReady = view.menu && !view.realLife && Shown(view.menu->objButtonStrongerCastle.get());
    // Counts frames in a row and falls back to 0 as soon as the button goes, the gray life
    // recovers or the menu is missing. A short dip therefore doesn't set off a reaction.
    lowGrayFrames_ = strongerReady && view.grayShare < habits_.strengthenBelow ? lowGrayFrames_ + 1 : 0;
    // Tiredness is looked at only once four levels have been passed, and the shot count must
    // exceed the limit for the archers on hand.
    const bool tired = view.archers && GlobalValue::LevelPass() >= 4 &&
                       PlayerPrefs::GetInt("countShootToTired", 0) > kShotsPerArcherToTire * view.archers->AvailableAchers;
    tiredFrames_ = tired ? tiredFrames_ + 1 : 0;
    halfGrayFrames_ = !view.realLife && view.grayShare < habits_.extraPowerBelow ? halfGrayFrames_ + 1 : 0;
}

void NewPlayer::Decide(const View& view) {
    // The order is the priority: the first helper that returns true has used this turn. A lesson
    // still being read returns false, so the needs below it can be served meanwhile.
    if (AnswerLesson(view)) return;
    if (FollowItemsPointer(view)) return;
    if (StrengthenCastle(view)) return;
    if (WakeArchers(view)) return;
    if (UseExtraPower(view)) return;
    if (TrySpeed(view)) return;
    TapForArrowPower(view);
}

// --- what the player does

// A card or a lesson that holds the game is read, then done as it says.
bool NewPlayer::AnswerLesson(const View& view) {
    MenuManager* menu = view.menu;
    GameObject* card = menu ? menu->objTutorial.get() : nullptr;
    GameObject* stronger = menu ? menu->objTutorialStronger.get() : nullptr;
    GameObject* grayLife = menu ? menu->objDialogTutorialLifeGray.get() : nullptr;
    GameObject* tired = view.archers ? view.archers->objTutorialToTired.get() : nullptr;
    const bool any = Shown(card) || Shown(stronger) || Shown(grayLife) || Shown(tired);
    // Counted only on turns when the hands are idle, since Decide isn't called otherwise. With
    // readFrames at 60 the answer comes on the 61st such turn.
    lessonFrames_ = any ? lessonFrames_ + 1 : 0;
    if (!any || lessonFrames_ <= habits_.readFrames) return false;
    // If the lesson is still up after the answer, it must be read for the full time again before
    // the next try.
    lessonFrames_ = 0;
    if (Shown(card)) {
        if (GameObject* button = FindChild(card, kCardButton)) TapWidget(button);
    } else if (Shown(stronger)) {
        knowsStronger_ = true;
        TapWidget(menu->objButtonStrongerCastle.get());
    } else if (Shown(tired)) {
        knowsTired_ = true;
        // The lesson is obeyed by doing what it teaches, and the double tap is counted in the
        // report like one made unprompted.
        hands_.DoubleTap(hands_.FieldPoint(), 4);
        ++result_.report.doubleTaps;
    } else {
        knowsExtraPower_ = true;
        hands_.SwipeRight();
    }
    hands_.Wait(habits_.reactionFrames);
    return true;
}

// The quiver's pointer: open the panel, then take the first arrow item it offers.
bool NewPlayer::FollowItemsPointer(const View& view) {
    BoostItemUI* items = view.items;
    // Once the open panel has been dealt with, the pointer is ignored until the next attempt, and
    // nothing is tapped while the game is paused.
    if (!items || openedItems_ || view.timeScale == 0) return false;
    // This is the second of two turns: the first taps the quiver's button below, and a later one
    // finds the panel open. The first item that is visible and can be pressed is taken; with none,
    // the quiver's button is tapped again.
    if (items->IsOpen()) {
        openedItems_ = true;
        for (Button* button : {items->DA_Button.get(), items->TA_Button.get(), items->PA_Button.get(), items->FA_Button.get()})
            if (button && button->interactable && Shown(button->gameObject())) return TapWidget(button->gameObject());
        return TapWidget(items->boostButtonAnim ? items->boostButtonAnim->gameObject() : nullptr);
    }
    if (!Shown(items->objTuorial.get()) || !items->boostButtonAnim) return false;
    hands_.Wait(habits_.reactionFrames);
    return TapWidget(items->boostButtonAnim->gameObject());
}

bool NewPlayer::StrengthenCastle(const View& view) {
    // The count can be above the limit only if Observe found the menu and a visible button in this
    // same view, so the menu needs no check below.
    if (!knowsStronger_ || lowGrayFrames_ <= habits_.reactionFrames) return false;
    lowGrayFrames_ = 0;
    return TapWidget(view.menu->objButtonStrongerCastle.get());
}

bool NewPlayer::WakeArchers(const View&) {
    // Waits twice the usual reaction, so tiredness is noticed more slowly than a falling wall.
    if (!knowsTired_ || tiredFrames_ <= 2 * habits_.reactionFrames) return false;
    tiredFrames_ = 0;
    hands_.DoubleTap(hands_.FieldPoint(), 4);
    ++result_.report.doubleTaps;
    hands_.Wait(habits_.reactionFrames);
    return true;
}

bool NewPlayer::UseExtraPower(const View& view) {
    // Despite its name, isUseExtraPower is true while the power can still be used; Finish reads it
    // the other way round to report the use.
    if (!knowsExtraPower_ || !view.archers || !view.archers->isUseExtraPower) return false;
    if (halfGrayFrames_ <= habits_.reactionFrames || view.timeScale < 1) return false;
    halfGrayFrames_ = 0;
    hands_.SwipeRight();
    hands_.Wait(habits_.reactionFrames);
    return true;
}

// The level that teaches the speed swipe gets one, once enemies are in range.
bool NewPlayer::TrySpeed(const View& view) {
    // One swipe for each attempt at that level, as StartLevel clears triedSpeed_.
    if (!knowsSpeed_ || triedSpeed_ || result_.report.level != kTeachesSpeed) return false;
    if (!view.archers || !view.archers->ThereIsEnemy() || view.timeScale < 1) return false;
    triedSpeed_ = true;
    const Vector2 from = hands_.FieldPoint();
    // The swipe runs straight towards smaller y for half the usual length and stops at 10. With a
    // length of 300 from y = 100 it would reach -50, so it ends at 10.
    hands_.Swipe(from, {from.x, std::max(from.y - kSwipeLength / 2, 10.0f)});
    hands_.Wait(habits_.reactionFrames);
    return true;
}

bool NewPlayer::TapForArrowPower(const View& view) {
    ArcherManager* archers = view.archers;
    if (!archers || !archers->isCanIncreaseArrow || !archers->ThereIsEnemy() || view.timeScale < 1) return false;
    const double now = LevelTime();
    if (now < nextTapTime_) return false;
    std::uniform_real_distribution<double> pace(0.5, 1.5);
    // The pause varies from half to one and a half times tapEvery: a setting of 2 s gives 1 to 3 s
    // between taps.
    nextTapTime_ = now + habits_.tapEvery * pace(random_);
    hands_.Tap(hands_.FieldPoint());
    ++result_.report.arrowPowerTaps;
    return true;
}

// --- gestures, one input a frame

bool NewPlayer::TapWidget(GameObject* widget) {
    const RectTransform* rect = widget ? widget->GetComponent<RectTransform>() : nullptr;
    // A hidden or missing widget returns false, which lets Decide go on to the next need instead
    // of wasting the turn.
    if (!Shown(widget) || !rect) return false;
    hands_.Tap(rect->GetScreenRect().center());
    return true;
}

// The castle's upgrades are left out of the whole while it was not strengthened, unlike the
// plausible player's.
void NewPlayer::Finish(const View& view) {
    LevelReport& r = result_.report;
    r.gameTime = LevelTime();
    if (view.archers) r.usedExtraPower = !view.archers->isUseExtraPower;
    if (view.manager && r.outcome == LevelOutcome::Success) r.coinsWon = view.manager->CoinBattle;
    // Life is scored for a win only; other outcomes keep the report's defaults.
    if (!view.fortress || r.outcome != LevelOutcome::Success) return;
    ScoreLifeLeft(r, *view.fortress, view.realLife, view.fortress->maxHealth + kStrongerCastleBonus);
}

// --- the run

namespace {

void PrintLine(std::ostream& out, const NewPlayerReport& n) {
    const LevelReport& r = n.report;
    char real[16] = "  -  ";
    // A negative share stands for a castle without a recorded real life and is printed as a dash,
    // keeping the columns aligned.
    if (r.realLeft >= 0) std::snprintf(real, sizeof real, "%5.2f", r.realLeft);
    char line[200];
    std::snprintf(line, sizeof line, "level %3d  try %d  %-8s  time %6.1f  health %5.3f  gray %4.2f  real %s  taps %2d+%d%s  ",
                  r.level, n.attempt, OutcomeName(r.outcome), r.gameTime, r.healthLeft, r.grayLeft, real,
                  r.arrowPowerTaps, r.doubleTaps, r.usedExtraPower ? "  extra" : "");
    out << line;
    if (n.strengthenedAt >= 0) {
        std::snprintf(line, sizeof line, "castle at %.0f s  ", n.strengthenedAt);
        out << line;
    }
    // Lessons and note are streamed directly because their length has no bound and the line buffer
    // does. The flush shows each attempt as soon as it ends.
    out << "lessons: " << LessonNames(n.lessons) << (r.note.empty() ? "" : "  " + r.note) << '\n' << std::flush;
}

}  // namespace

int PlayNewPlayerCampaign(Runtime& runtime, const CampaignOptions& options, bool shops, std::ostream& out) {
    // Content and boot objects have to be in place before the first level scene is loaded.
    content::RegisterContent(runtime);
    content::CreateBootObjects();
    // A range covering everything is taken as no choice and cut to the default run. So 1 to 202
    // plays 1 to 10, 5 to 202 plays 5 to 70, and 5 to 20 is played as given.
    const bool wholeStory = options.firstLevel <= 1 && options.lastLevel >= 202;
    const int first = std::max(options.firstLevel, 1);
    const int last = wholeStory ? kLastLevelOfTheRun : std::min(options.lastLevel, 70);
    NewPlayerHabits habits;
    // Only the time limit is taken from the options' habits; the rest stay the new player's own.
    habits.timeout = options.habits.timeout;
    // The home scene's STORY button opens the map with the automatic boosters' setting.
    PlayerPrefs::SetInt("GameMode100Idle", 1);
    PlayerPrefs::SetInt("GameMode25Idle", 0);
    NewPlayer player(runtime, habits, options.seed);
    player.KnowLessonsBefore(first);
    // Starting at 5 marks at least level 4 as passed; the maximum keeps progress already in the
    // store from being lowered.
    if (first > 1) GlobalValue::SetLevelPass(std::max(GlobalValue::LevelPass(), first - 1));
    int notWon = 0;
    for (int level = first; level <= last; ++level) {
        bool won = false;
        // Retries use the same player, so lessons learned in a lost attempt help in the next.
        for (int attempt = 1; attempt <= habits.attempts && !won; ++attempt) {
            NewPlayerReport report = player.PlayLevel(level);
            report.attempt = attempt;
            PrintLine(out, report);
            won = report.report.outcome == LevelOutcome::Success;
        }
        if (won && shops) UpgradeShopper(runtime).SpendCoins();
        if (!won) {  // the map opens no further level
            // Counts this level and all after it: stuck on 7 of 10 gives 10 - 7 + 1 = 4. A run won
            // throughout returns 0.
            notWon = last - level + 1;
            break;
        }
    }
    runtime.prefs().Flush();
    return notWon;
}

}  // namespace bowhold::campaign
