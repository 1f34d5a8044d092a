/*
 * Sells the level's items for points and has ArcherManager switch them on. A press goes through
 * ItemIndex to a price in kCosts, then SelectionCards::Buy charges it and EnableOnly passes the
 * item on. The points left and the active state of the marks are the record kept here of what was
 * bought, so GoResetSelectItem restores both as well as disabling the items. GoItemLegendaryMode
 * does not look at the points, so play can begin with some unspent.
 */
#include "game/front_end/SelectToLegendaryGame.h"

#include <string>

#include "engine/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/LevelEnemyManager.h"
#include "game/defence/ArcherManager.h"
#include "game/front_end/SelectionCards.h"
#include "game/level_ui/SceneLoading.h"

namespace bowhold {

namespace {

void Show(const Ref<GameObject>& obj, bool shown) {
    if (GameObject* g = obj.get()) g->SetActive(shown);
}

// The ten item switches with only `item` true.
void EnableOnly(ArcherManager& archers, size_t item) {
    // The braces start all ten at false. The item must be below kItems, and ItemIndex returns
    // nothing outside that range.
    std::array<bool, SelectToLegendaryGame::kItems> on{};
    on[item] = true;
    archers.EnableItemsToLegendaryMode(on[0], on[1], on[2], on[3], on[4], on[5], on[6], on[7], on[8], on[9]);
}

}  // namespace

std::optional<size_t> SelectToLegendaryGame::ItemIndex(std::string_view markName) {
    return SelectionCards::IndexOf(markName, kItems);
}

void SelectToLegendaryGame::Awake() {
    Bind("SetButtonItemLegendaryMode", [this](GameObject* mark) { SetButtonItemLegendaryMode(mark); });
    Bind("GoResetSelectItem", [this] { GoResetSelectItem(); });
    Bind("GoItemLegendaryMode", [this] { GoItemLegendaryMode(); });
    Bind("CloseToDialogInfo", [this] { CloseToDialogInfo(); });
    Bind("CloseTutorialLegendary", [this] { CloseTutorialLegendary(); });
    Bind("LoadToMenu", [this] { LoadToMenu(); });
    if (LevelEnemyManager* spawner = levelEnemyManager.get()) spawner->TakeLevelWaves();
}

// After the level set-up, which raises "isLevel521".
void SelectToLegendaryGame::Start() {
    if (PlayerPrefs::GetInt("isLevel521", 0) == 1) pointToLegendaryGame = pointToLegendaryGameMaster;
    ShowPoints();
    Show(objTutorialLegendary, PlayerPrefs::GetInt("isTutorialLegendary", 0) != -1);
}

int SelectToLegendaryGame::Budget() const {
    // Reads the same flag as Start, so a reset on 521 gives 3500 again by default; any other level
    // gets 3000.
    return PlayerPrefs::GetInt("isLevel521", 0) == 1 ? pointToLegendaryGameMaster : kBudget;
}

void SelectToLegendaryGame::SetButtonItemLegendaryMode(GameObject* mark) {
    if (!mark) return;
    const std::optional<size_t> item = ItemIndex(mark->name);
    if (!item) return;
    const int cost = kCosts[*item];
    // Set before the purchase is decided, so it holds the price of the last item pressed even when
    // nothing is bought.
    pointitemToLegendaryGame = cost;
    ArcherManager* archers = ArcherManager::Instance;
    // The manager is checked before Buy so that no points go on an item that nothing can switch
    // on. Item 5 costs 850 and takes 3000 down to 2150; a second press finds its mark shown and is
    // refused.
    if (!archers || !SelectionCards::Buy(*mark, pointToLegendaryGame, cost)) return;
    ShowPoints();
    EnableOnly(*archers, *item);
}

void SelectToLegendaryGame::GoResetSelectItem() {
    pointToLegendaryGame = Budget();
    ShowPoints();
    // Buy refuses a card whose mark is shown, so hiding the marks makes the items buyable again.
    for (const Ref<GameObject>& mark : objImageSelected) Show(mark, false);
    if (ArcherManager* archers = ArcherManager::Instance)
        archers->DisableItemsToLegendaryMode(true, true, true, true, true, true, true, true, true, true);
}

void SelectToLegendaryGame::GoItemLegendaryMode() {
    PlayerPrefs::SetInt("isTutorialLegendary", -1);
    Show(objLevelManager, true);
    Show(objItemSelectedDialog, false);
    Show(objButtonPause, true);
    if (Button* stronger = buttonStronger.get()) stronger->SetEnabled(true);
}

void SelectToLegendaryGame::CloseToDialogInfo() {
    Show(objInfoDialog, false);
    Show(objItemSelectedDialog, true);
}

void SelectToLegendaryGame::CloseTutorialLegendary() {
    PlayerPrefs::SetInt("isTutorialLegendary", -1);
    Show(objTutorialLegendary, false);
}

void SelectToLegendaryGame::LoadToMenu() { StartRoutine(LoadToMenuCo()); }

Routine SelectToLegendaryGame::LoadToMenuCo() {
    Show(objItemSelectedDialog, false);
    co_await SceneLoading::LoadCo("Menu", LoadingUI, {}, {});
}

void SelectToLegendaryGame::ShowPoints() {
    if (Text* text = textPointToLegendaryGame.get()) text->text = std::to_string(pointToLegendaryGame);
}

}  // namespace bowhold
