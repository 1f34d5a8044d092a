/*
 * Drives the HUD's life bar, wave bar, coin count and life-steal legend. Health and wave reports
 * store a target ratio and rewrite their text at once, while Update eases both sliders towards
 * those targets every frame. The last health pair and the last life-steal factor are kept, so a
 * factor changed in PlayerPrefs can refresh the text without a new health report.
 */
#include "game/level_ui/UI_UI.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GlobalValue.h"
#include "game/core/LevelEnemyManager.h"

namespace bowhold {

namespace {

// These modes bring their own title.
constexpr const char* kOwnTitleModes[] = {"isDiscoveredLevel1", "isDiscoveredLevel2", "GameModeChallenge",
                                          "isPlayEpicGameMode", "isPlayLegendaryGameMode"};

// A ratio for a bar; a broken one (no maximum) shows as empty rather than poisoning the bar.
float BarRatio(float current, float max) {
    // 0/0 gives NaN and ends as 0; 30 of 120 gives 0.25, and 130 of 120 is held at 1.
    const float r = current / max;
    return std::isnan(r) ? 0.0f : Mathf::Clamp01(r);
}

void EaseTowards(Slider* bar, float target, float step) {
    // Closes a share of the remaining gap, not a fixed amount: from 1 towards 0.5 with step 0.1
    // the bar goes to 0.95, then 0.905.
    if (bar) bar->SetValue(Mathf::Lerp(bar->value(), target, step));
}

}  // namespace

void UI_UI::Start() {
    if (Image* fill = imageFillLife.get()) fill->sprite = spriteFillLife;
    healthValue = 1;
    enemyWaveValue = 0;
    if (Slider* bar = healthSlider.get()) bar->SetValue(1);
    if (Slider* bar = enemyWavePercentSlider.get()) bar->SetValue(0);
    // If health was reported before Start ran, hasHealth_ is already true and the numbers stay
    // visible.
    ShowHealthNumbers(hasHealth_);
    // One set flag leaves Start altogether, so the title has to remain the last thing it sets.
    for (const char* key : kOwnTitleModes)
        if (PlayerPrefs::GetInt(key, 0) != 0) return;
    if (Text* title = levelName.get()) title->text = levelTitle + std::to_string(GlobalValue::levelPlaying);
}

// The HUD is shown after the opening banner, possibly after this frame's Update.
void UI_UI::OnEnable() { RefreshLifeSteal(); }

void UI_UI::Update() {
    RefreshLifeSteal();
    // Before the first enemy the wave bar already says how many are coming.
    if (Text* label = enemyWaveText.get(); label && label->text.empty())
        if (const LevelEnemyManager* wave = LevelEnemyManager::Instance; wave && wave->totalEnemy > 0)
            UpdateEnemyWavePercent(static_cast<float>(wave->currentSpawn), static_cast<float>(wave->totalEnemy));
    const float step = lerpSpeed * Time::deltaTime();
    EaseTowards(healthSlider.get(), healthValue, step);
    EaseTowards(enemyWavePercentSlider.get(), enemyWaveValue, step);
    // Leaves the coin label untouched in this mode; anything added below would be skipped there
    // too.
    if (PlayerPrefs::GetInt("isMinigameDodge", 0) != 0) return;
    if (Text* coins = pointTxt.get(); coins && GameManager::Instance)
        coins->text = std::to_string(GameManager::Instance->CoinBattle);
}

void UI_UI::UpdateHealthbar(float currentHealth, float maxHealth) {
    healthValue = BarRatio(currentHealth, maxHealth);
    if (!hasHealth_) ShowHealthNumbers(true);
    hasHealth_ = true;
    lastCurrent_ = currentHealth;
    lastMax_ = maxHealth;
    const int steal = PlayerPrefs::GetInt("lifeStealX", 1);
    if (Text* label = health.get())
        label->text = FormatHealth(currentHealth) + "/" + FormatHealth(maxHealth) + "(" + std::to_string(steal) + "X)";
    if (Text* legend = lifeStealText.get(); legend && steal != shownLifeSteal_)
        legend->text = lifeStealCaption + std::to_string(steal) + "X";
    // Stored only after the comparison above, which would otherwise find no change and leave the
    // old legend standing.
    shownLifeSteal_ = steal;
}

void UI_UI::ShowHealthNumbers(bool show) {
    if (GameObject* plate = healthPlate.get()) plate->SetActive(show);
    if (Text* legend = lifeStealText.get()) legend->gameObject()->SetActive(show);
}

void UI_UI::RefreshLifeSteal() {
    const int steal = PlayerPrefs::GetInt("lifeStealX", 1);
    if (steal == shownLifeSteal_) return;
    // The health numbers carry the factor too, so the full redraw is needed; it also stores the
    // new factor.
    if (hasHealth_) return UpdateHealthbar(lastCurrent_, lastMax_);
    if (Text* legend = lifeStealText.get()) legend->text = lifeStealCaption + std::to_string(steal) + "X";
    shownLifeSteal_ = steal;
}

void UI_UI::UpdateEnemyWavePercent(float currentSpawn, float maxValue) {
    enemyWaveValue = BarRatio(currentSpawn, maxValue);
    if (Text* label = enemyWaveText.get())
        label->text = enemyWaveCaption + FormatHealth(std::max(currentSpawn, 0.0f)) + "/" + FormatHealth(maxValue);
}

std::string UI_UI::FormatHealth(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[32];
    // Seven significant digits without trailing zeros: 12.5 stays 12.5, while 12345678 becomes
    // 1.234568e+07 and then gets a capital E.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    std::string out = buf;
    for (char& c : out)
        if (c == 'e') c = 'E';
    return out;
}

}  // namespace bowhold
