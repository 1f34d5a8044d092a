#pragma once
// The in-play HUD: the fortress's health bar and numbers, the wave-progress bar, the level title
// and the coins earned. Display only: it reads other behaviours and changes nothing but its widgets.
// The bars ease towards the last reported values in game time, so they stand still while paused.

#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"

namespace bowhold {

class GameObject;
class Image;
class Slider;
class Text;

class UI_UI : public Behaviour {
public:
    Ref<Slider> healthSlider;
    Ref<Text> health;  // numbers under the health bar
    Ref<Slider> enemyWavePercentSlider;
    float healthValue = 1;     // target of the health bar, 0 to 1
    float enemyWaveValue = 0;  // target of the wave bar, 0 to 1
    float lerpSpeed = 1;
    Ref<Text> pointTxt;   // coins earned in the run
    Ref<Text> levelName;
    std::string levelTitle = "LEVEL ";  // put before the level number; the scene gives it in the player's language
    Ref<Image> imageFillLife;
    SpritePtr spriteFillLife;
    // What the bars count, spelt out for a new player: "ENEMIES 3/12" on the wave bar and
    // "LIFE STEAL 3X" beside the health numbers, whose "(3X)" is that multiplier.
    Ref<Text> enemyWaveText;
    std::string enemyWaveCaption = "ENEMIES ";
    Ref<Text> lifeStealText;
    std::string lifeStealCaption = "LIFE STEAL ";
    Ref<GameObject> healthPlate;  // the backing of the numbers; it and the legend show once there are numbers

    void Start() override;
    void OnEnable() override;
    void Update() override;

    void UpdateHealthbar(float currentHealth, float maxHealth);
    void UpdateEnemyWavePercent(float currentSpawn, float maxValue);

    // A health value as the bar's label writes it: no decimals for whole numbers.
    static std::string FormatHealth(float value);

private:
    // The multiplier can change after the health was last reported (a level's set-up, the magic
    // shop): the numbers are written again with it.
    void RefreshLifeSteal();
    void ShowHealthNumbers(bool show);
    int shownLifeSteal_ = -1;
    bool hasHealth_ = false;
    float lastCurrent_ = 0, lastMax_ = 0;
};

}  // namespace bowhold
