#pragma once
// The legendary level's opening dialog: the player spends a budget of points on weapons and
// items, which the shooting controller switches on for the level. OK starts the waves at any time.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace bowhold {

class Button;
class LevelEnemyManager;
class Text;

class SelectToLegendaryGame : public Behaviour {
public:
    Ref<GameObject> objLevelManager, objButtonPause;
    Ref<Text> textPointToLegendaryGame;
    int pointToLegendaryGame = 3000;
    int pointToLegendaryGameMaster = 3500;  // the budget of level 521
    int pointitemToLegendaryGame = 1000;    // the cost of the item last pressed
    Ref<GameObject> LoadingUI, objItemSelectedDialog, objInfoDialog;
    // The item buttons' selected marks, named "<item index>_...".
    std::vector<Ref<GameObject>> objImageSelected;
    Ref<Button> buttonStronger;
    // The first-visit hint over the item buttons, shown until the mode has been entered once.
    Ref<GameObject> objTutorialLegendary;
    // The waves are the level's own; taken before the spawner is first shown.
    Ref<LevelEnemyManager> levelEnemyManager;

    static constexpr int kBudget = 3000;
    static constexpr size_t kItems = 10;
    // By item index: boost, life, slow, shield, archers, poison cloud, fire gun, electric gun,
    // weapons, cannon.
    static constexpr std::array<int, kItems> kCosts{300, 300, 450, 450, 350, 850, 850, 1050, 450, 450};

    void Awake() override;
    void Start() override;

    void SetButtonItemLegendaryMode(GameObject* mark);
    void GoResetSelectItem();
    void GoItemLegendaryMode();
    void CloseToDialogInfo();
    void CloseTutorialLegendary();
    void LoadToMenu();

    // The first item index whose "<index>_" the mark's name contains.
    static std::optional<size_t> ItemIndex(std::string_view markName);

private:
    int Budget() const;
    void ShowPoints();
    Routine LoadToMenuCo();
};

}  // namespace bowhold
