/*
 * Sells enemies for points and writes them into the spawner's last wave. A press reaches
 * SetButtonEnemyEpicMode, which charges through SelectionCards::Buy, appends the enemy to
 * listEnemySpawned and copies that list into the wave's slots in order of purchase.
 * SetEnemySettings then fills count and timing from kVariants, whose row is picked by flags in
 * PlayerPrefs. Update unlocks OK when the points reach 0. GoResetSelectEnemy puts points, marks,
 * list and slots back together, since the next pick depends on all four.
 */
#include "game/front_end/SelectToEpicGame.h"

#include <array>
#include <optional>
#include <string>

#include "engine/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EnemyWave.h"
#include "game/core/LevelEnemyManager.h"
#include "game/front_end/SelectionCards.h"
#include "game/level_ui/SceneLoading.h"

namespace bowhold {

namespace {

// One enemy's entry in a variant. An empty wait or rate leaves the spawn's own value alone: {7, 1}
// is 7 enemies with wait 1, while {1, {}, 1} is one enemy with rate 1 and its wait untouched.
struct Cell {
    constexpr Cell(int n) : count(n) {}  // NOLINT: the table reads best as bare counts
    constexpr Cell(int n, std::optional<float> w, std::optional<float> r = std::nullopt) : count(n), wait(w), rate(r) {}
    int count;
    std::optional<float> wait, rate;
};
using Row = std::array<Cell, 8>;

struct Variant {
    const char* flag;  // null: the row of every other epic level
    Row cells;
};

// Checked in this order; the first flag that is 1 wins.
const std::array<Variant, 5> kVariants{{
    {"isLevel511", {{{23}, {3}, {1, {}, 1}, {3}, {1, {}, 1}, {1, {}, 1}, {1, {}, 1}, {1, {}, 1}}}},
    {"isLevel507", {{{7}, {7}, {7}, {4}, {7}, {4}, {1}, {1}}}},
    {"isLevel505", {{{5}, {5}, {2}, {2}, {5}, {2}, {2}, {4}}}},
    {"isLevel501", {{{7, 1}, {7, 1}, {13, 1}, {7, 1}, {7, 1}, {5, 1}, {1, 1, 1}, {1, 1, 1}}}},
    {nullptr, {{{9}, {7}, {7}, {7}, {9}, {3}, {1}, {1}}}},
}};

const Variant& CurrentVariant() {
    // The row without a flag matches unconditionally, so it has to stay last; a row placed after
    // it would never be reached.
    for (const Variant& v : kVariants)
        if (!v.flag || PlayerPrefs::GetInt(v.flag, 0) == 1) return v;
    return kVariants.back();
}

// The digit a mark's name begins with, when a "_" follows it.
std::optional<size_t> PrefixIndex(std::string_view name) {
    // The limit is 7 because a Row has eight cells. A name starting 3_ gives 3, while 8_ and 12_
    // give nothing.
    if (name.size() < 2 || name[1] != '_' || name[0] < '0' || name[0] > '7') return std::nullopt;
    return static_cast<size_t>(name[0] - '0');
}

void Show(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* g = obj.get()) g->SetActive(shown);
}

}  // namespace

void SelectToEpicGame::ApplyVariant(std::string_view markName, EnemySpawn& spawn) {
    // The test below compares flag pointers, not text, which works because variant is itself an
    // element of kVariants. Entry 0 must therefore stay the 511 row.
    const Variant& variant = CurrentVariant();
    std::optional<size_t> column = PrefixIndex(markName);
    // On 511 every enemy but the first, second and fourth is a single one, whatever its name.
    if (variant.flag == kVariants[0].flag && column != size_t{0} && column != size_t{1} && column != size_t{3})
        column = 2;
    if (!column) return;
    const Cell& cell = variant.cells[*column];
    spawn.numberEnemy = cell.count;
    if (cell.wait) spawn.wait = *cell.wait;
    if (cell.rate) spawn.rate = *cell.rate;
}

void SelectToEpicGame::Awake() {
    Bind("SetButtonEnemyEpicMode", [this](GameObject* mark) { SetButtonEnemyEpicMode(mark); });
    Bind("GoResetSelectEnemy", [this] { GoResetSelectEnemy(); });
    Bind("GoEnemyEpicMode", [this] { GoEnemyEpicMode(); });
    Bind("CloseToDialogInfo", [this] { CloseToDialogInfo(); });
    Bind("CloseTutorialEpic", [this] { CloseTutorialEpic(); });
    Bind("LoadToMenu", [this] { LoadToMenu(); });
    // The picks go into the waves the spawner will run, so they must be there before the first pick.
    if (LevelEnemyManager* spawner = levelEnemyManager.get()) spawner->TakeLevelWaves();
}

void SelectToEpicGame::Start() {
    ShowPoints();
    // isCanToPlay is true while OK is still locked, so the button takes its opposite.
    SetOk(!isCanToPlay);
    Show(objTutorialEpic, PlayerPrefs::GetInt("isTutorialEpic", 0) != -1);
    // After the level set-up, which raised the variant's flag.
    for (size_t i = 0; i < textEnemyCounts.size() && i < objImageSelected.size(); ++i) {
        Text* text = textEnemyCounts[i].get();
        const GameObject* mark = objImageSelected[i].get();
        if (!text || !mark) continue;
        // A throwaway spawn goes through the same table as a real pick, so the label shows the
        // count that the pick will bring.
        EnemySpawn pick{2, nullptr, 0, 0};
        ApplyVariant(mark->name, pick);
        text->text = "x" + std::to_string(pick.numberEnemy);
    }
}

void SelectToEpicGame::Update() {
    // Clearing isCanToPlay makes this fire once per budget. The points must land exactly on 0: 900
    // at 300 a pick does so on the third, but a price of 400 would stop at 100 and leave OK
    // locked.
    if (isCanToPlay && pointToEpicGame == 0) {
        isCanToPlay = false;
        SetOk(true);
    }
}

// Points into the spawner's own waves, so writes through it change what will run. Fetch it anew
// rather than keeping it across a change to EnemyWaves.
std::vector<EnemySpawn>* SelectToEpicGame::LastWaveSpawns() const {
    LevelEnemyManager* spawner = levelEnemyManager.get();
    if (!spawner || spawner->EnemyWaves.empty()) return nullptr;
    return &spawner->EnemyWaves.back().enemySpawns;
}

void SelectToEpicGame::SetButtonEnemyEpicMode(GameObject* mark) {
    if (!mark || !SelectionCards::Buy(*mark, pointToEpicGame, pointenemyToEpicGame)) return;
    ShowPoints();
    if (LevelEnemyManager* spawner = levelEnemyManager.get())
        if (std::optional<size_t> a = SelectionCards::IndexOf(mark->name, spawner->objEnemies.size()))
            listEnemySpawned.push_back(spawner->objEnemies[*a]);
    std::vector<EnemySpawn>* slots = LastWaveSpawns();
    if (!slots) return;
    // A last wave with fewer slots than picks keeps the picks it has room for.
    for (size_t i = 0; i < listEnemySpawned.size() && i < slots->size(); ++i) {
        EnemySpawn& slot = (*slots)[i];
        slot.enemy = listEnemySpawned[i];
        // Only a slot without a count takes this mark's settings. Slots with a count from earlier
        // picks keep theirs, though the loop visits them again.
        if (slot.numberEnemy == 0) SetEnemySettings(mark, i);
    }
}

void SelectToEpicGame::SetEnemySettings(GameObject* mark, size_t index) {
    std::vector<EnemySpawn>* slots = LastWaveSpawns();
    if (!mark || !slots || index >= slots->size()) return;
    EnemySpawn& slot = (*slots)[index];
    // The defaults go in first because ApplyVariant may leave either alone: on 501 a mark starting
    // 2_ ends with 13 enemies, wait 1 and rate 0.
    slot.wait = 2;
    slot.rate = 0;
    ApplyVariant(mark->name, slot);
}

void SelectToEpicGame::GoResetSelectEnemy() {
    pointToEpicGame = kBudget;
    ShowPoints();
    SetOk(false);
    isCanToPlay = true;
    for (const Ref<GameObject>& mark : objImageSelected) Show(mark, false);
    // A count of 0 is what marks a slot as free, so the next picks can give it settings again.
    if (std::vector<EnemySpawn>* slots = LastWaveSpawns())
        for (EnemySpawn& slot : *slots) slot = {0, nullptr, 0, 0};
    listEnemySpawned.clear();
}

void SelectToEpicGame::GoEnemyEpicMode() {
    PlayerPrefs::SetInt("isTutorialEpic", -1);
    Show(objLevelManager, true);
    Show(objEnemySelectedDialog, false);
    Show(objButtonPause, true);
}

void SelectToEpicGame::CloseToDialogInfo() {
    Show(objInfoDialog, false);
    Show(objEnemySelectedDialog, true);
}

void SelectToEpicGame::CloseTutorialEpic() {
    PlayerPrefs::SetInt("isTutorialEpic", -1);
    Show(objTutorialEpic, false);
}

void SelectToEpicGame::LoadToMenu() { StartRoutine(LoadToMenuCo()); }

Routine SelectToEpicGame::LoadToMenuCo() {
    Show(objEnemySelectedDialog, false);
    co_await SceneLoading::LoadCo("Menu", LoadingUI, {}, {});
}

void SelectToEpicGame::ShowPoints() {
    if (Text* text = textPointToEpicGame.get()) text->text = std::to_string(pointToEpicGame);
}

void SelectToEpicGame::SetOk(bool on) {
    Button* ok = buttonOk.get();
    if (!ok) return;
    ok->interactable = on;
    if (Image* face = ok->GetComponent<Image>()) face->sprite = on ? spriteToOkOn : spriteToOkOff;
}

}  // namespace bowhold
