/*
 * Takes each mode level from the home scene to a finished report. The constructor fills the
 * preference store, which the levels share, and Play walks ModeOrder, handing each entry to
 * PlayMode. PlayMode loads the home scene, writes the launcher's flags and loads the level, in
 * that order, then looks at what stands in the scene. An epic dialog gets its cards picked and the
 * battle is only watched; a legendary dialog gets its items bought, and the level then goes to the
 * plausible player like a level without a dialog. Failures come back as a note in the report.
 */
#include "tools/campaign/ModePlayer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "content/Content.h"
#include "content/enemies/EnemyData.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/core/LevelEnemyManager.h"
#include "game/defence/TheFortrest.h"
#include "game/front_end/GameModeRules.h"
#include "game/front_end/SelectToEpicGame.h"
#include "game/front_end/SelectToLegendaryGame.h"
#include "tools/campaign/CampaignRun.h"

namespace bowhold::campaign {

namespace {

constexpr int kModesOpen = GameModeRules::kLegendaryGate;  // every mode button opens at this level reached
constexpr int kDialogFrames = 90;  // the opening banner has gone and the dialog is up
// Whole division, so a remainder below 300 adds no further pick.
constexpr int kPicks = SelectToEpicGame::kBudget / 300;
constexpr size_t kLifeItem = 1;  // the castle's real life, behind the strengthening button

bool Shown(GameObject* obj) { return obj && obj->activeInHierarchy(); }

// A ranged enemy is rated by its bullet alone, its own damage being ignored. Bullet damage 10 with
// 2 volleys, 1 extra muzzle and a rate of 2 gives 10 * 2 * 2 / 2 = 20. A bullet the roster doesn't
// know counts as 0, and the floor of 0.1 keeps a zero rate from dividing by zero.
double DamagePerSecond(const content::EnemyData& e) {
    double hit = e.damage;
    if (e.attack == ATTACKTYPE::RANGE) {
        const content::BulletData* bullet = content::ShippedRoster().FindBullet(e.bullet);
        hit = (bullet ? bullet->damage : 0) * std::max(e.volleys, 1) * (1 + std::max(e.muzzles, 0));
    }
    return hit / std::max(e.rate, 0.1f);
}

// The number an epic card shows, "x5".
int CardCount(const Ref<Text>& text) {
    const Text* t = text.get();
    // Anything shorter than a prefix and one digit counts as no enemies, which ranks the card
    // last.
    if (!t || t->text.size() < 2) return 0;
    return std::atoi(t->text.c_str() + 1);
}

}  // namespace

const std::vector<ModeLevel>& ModeOrder() {
    static const std::vector<ModeLevel> order = {
        {501, "LoadSceneEpicMode"},      {503, "LoadSceneEpicMode"},      {505, "LoadSceneEpicMode"},
        {507, "LoadSceneEpicMode"},      {509, "LoadSceneEpicMode"},      {511, "LoadSceneEpicMode"},
        {513, "LoadSceneLegendaryMode"}, {515, "LoadSceneLegendaryMode"}, {517, "LoadSceneLegendaryMode"},
        {519, "LoadSceneLegendaryMode"}, {521, "LoadSceneLegendaryMode"}, {202, "LoadSceneInfernalMode"},
    };
    return order;
}

double ArmyStrength(const std::string& enemy, int count) {
    const content::EnemyData* e = content::ShippedRoster().FindEnemy(enemy);
    if (!e || count <= 0) return 0;
    // The root is taken for one enemy and the count multiplied outside it, so numbers weigh in
    // linearly. Five enemies with health 100 and 4 damage per second give 5 * sqrt(400) = 100, the
    // same as ten with health 25.
    return count * std::sqrt(e->health * DamagePerSecond(*e));
}

std::vector<size_t> LegendaryPurchases(int budget) {
    const auto& costs = SelectToLegendaryGame::kCosts;
    std::vector<size_t> order(costs.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // The life item goes ahead whatever it costs, the rest follow from dearest to cheapest, and
    // equal prices keep their index order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if ((a == kLifeItem) != (b == kLifeItem)) return a == kLifeItem;
        return costs[a] > costs[b];
    });
    std::vector<size_t> bought;
    for (size_t item : order) {
        // An item that is too dear is passed over rather than ending the loop, since a cheaper one
        // may still fit. With made-up costs 300, 200, 500, 100 and a budget of 600, item 1 leaves
        // 400, item 2 is passed over, item 0 leaves 100 and item 3 takes the rest: 1, 0, 3.
        if (costs[item] > budget) continue;
        budget -= costs[item];
        bought.push_back(item);
    }
    return bought;
}

ModeRun::ModeRun(Runtime& runtime, PlayerHabits habits, uint32_t seed)
    : runtime_(runtime), habits_(habits), player_(runtime, habits, seed) {
    CampaignOptions options;
    options.firstLevel = 1000;  // every story level counts as won, its coins spent in the shop
    options.habits = habits;
    options.seed = seed;
    CampaignRun story(runtime, options);
    story.PrimeEarlierLevels();
    // Runs after the story's priming so that the level reached set here is the one that stays.
    PrimeStore();
}

// A player who has seen the story's tutorials and finished it, with the modes open.
void ModeRun::PrimeStore() {
    GlobalValue::SetLevelPass(kModesOpen);
    for (const char* key : {"finishHistoryMode", "tutorialToTired", "IsTutorialToBomb", "IsTutorialExtraPower"})
        PlayerPrefs::SetInt(key, 1);
    runtime_.prefs().Flush();
}

std::vector<LevelReport> ModeRun::Play(const std::function<void(const LevelReport&)>& onLevel) {
    std::vector<LevelReport> reports;
    for (const ModeLevel& mode : ModeOrder()) {
        reports.push_back(PlayMode(mode));
        // The reference handed over is good only during the call, because the next push_back may
        // move the reports.
        if (onLevel) onLevel(reports.back());
    }
    runtime_.prefs().Flush();
    return reports;
}

LevelReport ModeRun::PlayMode(const ModeLevel& mode) {
    // Each level is started from the home scene, whose creation clears the last mode's flags; then
    // what the launcher does: its flags, then the scene by name. levelPlaying stays whatever the
    // last story level left.
    runtime_.LoadSceneNow("Menu");
    runtime_.RunFrames(kDialogFrames);
    GameModeRules::WriteLauncherFlags(mode.launcher);
    LevelReport failed;
    failed.level = mode.level;
    // A scene that can't be loaded still yields a report, so Play returns one entry for each entry
    // of ModeOrder, in the same order.
    if (!runtime_.LoadSceneNow(std::to_string(mode.level))) {
        failed.note = "no such scene";
        return failed;
    }
    runtime_.RunFrames(kDialogFrames);
    std::string choice;
    // The component found in the loaded scene decides how the level is played, not the launcher's
    // name.
    if (runtime_.FindObjectOfType<SelectToEpicGame>()) {
        if (!ChooseEpicArmy(choice)) {
            failed.note = "could not choose the attackers: " + choice;
            return failed;
        }
        LevelReport report = WatchEpic(mode.level);
        // The choice goes in front of what the watcher noted, as in "picks 4 2 0; 35 attackers".
        report.note = choice + (report.note.empty() ? "" : "; " + report.note);
        return report;
    }
    if (runtime_.FindObjectOfType<SelectToLegendaryGame>() && !BuyLegendaryItems(choice)) {
        failed.note = "could not buy the items";
        return failed;
    }
    LevelReport report = player_.PlayLoadedLevel(mode.level);
    if (!choice.empty()) report.note = choice + (report.note.empty() ? "" : "; " + report.note);
    return report;
}

void ModeRun::Tap(GameObject* widget) {
    const RectTransform* rect = widget ? widget->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    const Vector2 at = rect->GetScreenRect().center();
    // The press gets a frame of its own before the release, so the two don't arrive in the same
    // frame. A null widget or one without a rectangle has already returned without a word, which
    // is why callers check the outcome on screen.
    runtime_.input().QueuePress(at);
    runtime_.RunFrames(1);
    runtime_.input().QueueRelease(at);
    runtime_.RunFrames(2);
}

// The info dialog's OK, then the three strongest cards, then OK once it lights up.
bool ModeRun::ChooseEpicArmy(std::string& picked) {
    SelectToEpicGame* select = runtime_.FindObjectOfType<SelectToEpicGame>();
    const auto* spawner = select ? select->levelEnemyManager.get() : nullptr;
    if (!select || !spawner) return false;
    if (GameObject* info = select->objInfoDialog.get(); Shown(info))
        Tap(GameObject::Find("CloseToDialogInfo"));
    std::vector<std::pair<double, size_t>> cards;
    // Marks and enemies are matched by index, so the loop ends with the shorter list; a slot
    // without an enemy is left out.
    for (size_t i = 0; i < select->objImageSelected.size() && i < spawner->objEnemies.size(); ++i) {
        const Prefab* enemy = spawner->objEnemies[i];
        const int count = i < select->textEnemyCounts.size() ? CardCount(select->textEnemyCounts[i]) : 0;
        if (enemy) cards.push_back({ArmyStrength(enemy->name, count), i});
    }
    // Strongest first; the stable sort leaves equally strong cards in their dialog order.
    std::stable_sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    picked = "picks";
    for (size_t n = 0; n < cards.size() && n < size_t{kPicks}; ++n) {
        GameObject* mark = select->objImageSelected[cards[n].second].get();
        // The mark is the child that shows a card as selected, so the tap goes to its parent. A
        // mark still hidden afterwards puts "?" behind the index in the note.
        Tap(mark ? mark->transform().parent()->gameObject() : nullptr);
        picked += " " + std::to_string(cards[n].second) + (Shown(mark) ? "" : "?");
    }
    const Button* ok = select->buttonOk.get();
    // An OK button that stays dark means the picks were not enough. The points left are added to
    // the note, which PlayMode puts in the failed report.
    if (!ok || !ok->interactable) {
        picked += " (" + std::to_string(select->pointToEpicGame) + " points left)";
        return false;
    }
    Tap(ok->gameObject());
    // Success is judged by the level manager having become active, not by the tap having been
    // sent.
    return Shown(select->objLevelManager.get());
}

bool ModeRun::BuyLegendaryItems(std::string& bought) {
    SelectToLegendaryGame* select = runtime_.FindObjectOfType<SelectToLegendaryGame>();
    if (!select) return false;
    if (GameObject* info = select->objInfoDialog.get(); Shown(info))
        Tap(GameObject::Find("CloseToDialogInfo"));
    bought = "items";
    // The whole purchase is planned from the points on hand before the first tap. An item whose
    // mark doesn't light up is left out of the note, and the buying goes on.
    for (size_t item : LegendaryPurchases(select->pointToLegendaryGame)) {
        if (item >= select->objImageSelected.size()) continue;
        GameObject* mark = select->objImageSelected[item].get();
        Tap(mark ? mark->transform().parent()->gameObject() : nullptr);
        if (Shown(mark)) bought += " " + std::to_string(item);
    }
    Tap(GameObject::Find("GoItemLegendaryMode"));
    return Shown(select->objLevelManager.get());
}

// The attackers need no help: the player watches them march until the castle falls or they run out.
LevelReport ModeRun::WatchEpic(int level) {
    LevelReport report;
    report.level = level;
    const double start = runtime_.time().time;
    // The manager is looked up afresh each frame, and a finished battle is tested before the time
    // limit, so a win on the last frame still counts. Running out of time leaves the report's
    // default outcome and adds a note.
    for (;;) {
        const GameManager* manager = runtime_.FindObjectOfType<GameManager>();
        if (manager && manager->State == GameState::Success) report.outcome = LevelOutcome::Success;
        else if (manager && manager->State == GameState::GameOver) report.outcome = LevelOutcome::GameOver;
        else if (runtime_.time().time - start > habits_.timeout) report.note = "still playing after the time limit";
        else {
            runtime_.RunFrames(1);
            continue;
        }
        break;
    }
    report.gameTime = runtime_.time().time - start;
    if (const auto* spawner = runtime_.FindObjectOfType<LevelEnemyManager>())
        report.note += (report.note.empty() ? "" : "; ") + std::to_string(spawner->totalEnemy) + " attackers";
    // The share is written only when there is a positive maximum to divide by; otherwise realLeft
    // keeps its default.
    if (const TheFortrest* fortress = runtime_.FindObjectOfType<TheFortrest>(); fortress && fortress->maxHealth > 0)
        report.realLeft = std::clamp(fortress->currentHealth / fortress->maxHealth, 0.0f, 1.0f);
    return report;
}

}  // namespace bowhold::campaign
