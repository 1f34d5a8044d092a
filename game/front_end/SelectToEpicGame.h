#pragma once
// The epic level's opening dialog: the player spends a budget of points on attackers, each pick
// filling the next slot of the level's last wave with a count and timing that depend on the epic
// level played. OK, once the budget is spent, shows the wave spawner and the run begins.

#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Routine.h"
#include "engine/render/Sprite.h"

namespace bowhold {

class Button;
class Image;
class LevelEnemyManager;
class Text;
struct EnemySpawn;

class SelectToEpicGame : public Behaviour {
public:
    Ref<GameObject> objLevelManager;  // the spawner's object, hidden until OK
    Ref<GameObject> objButtonPause;
    Ref<Button> buttonOk;
    SpritePtr spriteToOkOn, spriteToOkOff;
    Ref<Text> textPointToEpicGame;
    int pointToEpicGame = 900;
    int pointenemyToEpicGame = 300;
    Ref<LevelEnemyManager> levelEnemyManager;
    Ref<GameObject> LoadingUI;
    Ref<GameObject> objEnemySelectedDialog;
    Ref<GameObject> objInfoDialog;
    // The enemy buttons' selected marks, named "<index in objEnemies>_...".
    std::vector<Ref<GameObject>> objImageSelected;
    std::vector<const Prefab*> listEnemySpawned;
    bool isCanToPlay = true;
    // The first-visit hint over the enemy buttons, shown until the mode has been entered once.
    Ref<GameObject> objTutorialEpic;
    // Beside each mark, by the same index: how many of that enemy a pick brings, as "x5".
    std::vector<Ref<Text>> textEnemyCounts;

    static constexpr int kBudget = 900;

    void Awake() override;
    void Start() override;
    void Update() override;

    void SetButtonEnemyEpicMode(GameObject* mark);
    void SetEnemySettings(GameObject* mark, size_t index);
    void GoResetSelectEnemy();
    void GoEnemyEpicMode();
    void CloseToDialogInfo();
    void CloseTutorialEpic();
    void LoadToMenu();

    // The count, wait and rate a pick of the enemy named by `markName` gets in the epic variant the
    // level's flags name; a prefix the variant does not list leaves `spawn` as it is.
    static void ApplyVariant(std::string_view markName, EnemySpawn& spawn);

private:
    std::vector<EnemySpawn>* LastWaveSpawns() const;
    void ShowPoints();
    void SetOk(bool on);
    Routine LoadToMenuCo();
};

}  // namespace bowhold
